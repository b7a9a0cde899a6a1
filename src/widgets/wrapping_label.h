#pragma once

#include "wrapped_text.h"

#include <QLabel>

// A label of plain text whose lines also break inside a word that is longer than a line, so that it
// asks for no more width than an ellipsis and is as high as its lines at the width it is given; an
// ordinary text is laid out and painted exactly as a word-wrapped QLabel does it. With a line limit, a
// text that needs more lines is cut, its last line ending with an ellipsis (one line keeps the text on
// one line, its line breaks shown as blanks); text() and so the accessible name keep the whole text.
// Markup in the text is shown as typed.
class WrappingLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappingLabel(const QString& text = {}, QWidget* parent = nullptr);

    // WrappedText::noLimit unless set.
    void setLineLimit(int lines);
    int lineLimit() const { return m_lineLimit; }

    // The beginning of the text that is painted at the label's present width, ending with the ellipsis
    // where the text is cut.
    QString shownText() const;
    bool isElided() const;

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool wraps() const;
    WrappedText wrapped(int width) const;
    QRect textRect() const;
    QSize extra() const;

    int m_lineLimit = WrappedText::noLimit;
};
