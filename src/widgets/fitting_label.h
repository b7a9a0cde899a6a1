#pragma once

#include <QFont>
#include <QLabel>

// One line of plain text whose font shrinks, down to a floor, until the text fits the width the label is
// given; with room to spare it keeps its base font. Cards use it for lines that must stay whole.
class FittingLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr int smallestPixelSize = 6;

    explicit FittingLabel(const QString& text = {}, QWidget* parent = nullptr);

    void setText(const QString& text);
    // The font at full size (a theme font); the label shrinks only its pixel size.
    void setBaseFont(const QFont& font);
    QFont baseFont() const { return m_base; }
    // The pixel size the text is drawn with at the label's present width.
    int fittedPixelSize() const { return font().pixelSize(); }

    // The size of the text at the base font; the label may be squeezed far below it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QFont m_base;
};
