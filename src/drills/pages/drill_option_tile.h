#pragma once

#include <QAbstractButton>

#include <functional>

class WrappedText;

// One option of a drill question: its text centred on a tile of height 120 and radius 8, in the lines
// the tile holds, a word longer than a line broken inside it and the last line ending with an ellipsis
// when the text needs more.
// Its mark follows the answer taken: the tapped tile green (right) or red (wrong), the right option
// outlined in green after a wrong answer. A tile takes a press only while the question is open, so a
// tap on an answered, paused or timed-out question shows no pressed state.
class DrillOptionTile : public QAbstractButton {
    Q_OBJECT
public:
    enum class Mark { None, TappedRight, TappedWrong, RightOption };

    explicit DrillOptionTile(QWidget* parent = nullptr);

    // Asked at each press: whether the tile takes it.
    void setTapGuard(std::function<bool()> canTap) { m_canTap = std::move(canTap); }
    // Sets the text and the mark; repaints only when either changes.
    void setOption(const QString& text, Mark mark);
    Mark mark() const { return m_mark; }
    // The beginning of the text that the tile shows at its present size, ending with the ellipsis
    // where the text is cut.
    QString shownText() const;

    // The fill, the text colour and the border of the mark.
    QColor fill() const;
    QColor textColour() const;
    qreal borderWidth() const;
    QColor borderColour() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool canTap() const { return !m_canTap || m_canTap(); }
    QRect textRect() const;
    WrappedText shownLines() const;

    std::function<bool()> m_canTap;
    Mark m_mark = Mark::None;
};
