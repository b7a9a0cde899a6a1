#pragma once

#include <QLabel>

// One line of plain text that asks for no more width than it is given: what does not fit is cut with an
// ellipsis when painted, while text() (and so the accessible name) keeps the whole text. Markup in the
// text is shown as typed.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text = {}, QWidget* parent = nullptr);

    // The text as painted at the label's present width.
    QString shownText() const;
    bool isElided() const { return shownText() != oneLine(); }

    // As narrow as the ellipsis; the text's own width stays the preferred one.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The text with its line breaks turned into blanks, as one line shows it.
    QString oneLine() const;
    QRect textRect() const;
};
