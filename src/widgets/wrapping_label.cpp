/*
 * A QLabel whose size hints and painting take their lines from WrappedText at the text rectangle's
 * width; WrappedText also breaks words longer than a line and cuts at the line limit. Where the
 * prepared text equals the label's own text, QLabel lays it out and paints it itself. Otherwise
 * the prepared text is drawn through the style.
 */
#include "wrapping_label.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void WrappingLabel::setLineLimit(int lines)
{
    m_lineLimit = qMax(int(WrappedText::noLimit), lines);
    // A limit of 1 turns word wrap off, so the label keeps QLabel's one-line size hints and paints
    // a single line. Negative limits become noLimit.
    setWordWrap(m_lineLimit != 1);
    updateGeometry();
    update();
}

QSize WrappingLabel::extra() const
{
    const QMargins margins = contentsMargins();
    // Both the contents margins and margin(), which QLabel adds on each side, surround the text.
    return {margins.left() + margins.right() + 2 * margin(), margins.top() + margins.bottom() + 2 * margin()};
}

QRect WrappingLabel::textRect() const
{
    const int inset = margin();
    return contentsRect().adjusted(inset, inset, -inset, -inset);
}

WrappedText WrappingLabel::wrapped(int width) const
{
    return WrappedText(text(), font(), width, m_lineLimit);
}

QString WrappingLabel::shownText() const
{
    return wrapped(textRect().width()).shown();
}

bool WrappingLabel::isElided() const
{
    return wrapped(textRect().width()).isCut();
}

bool WrappingLabel::wraps() const
{
    return wordWrap() && !text().isEmpty(); // an empty label has no height for a width
}

int WrappingLabel::heightForWidth(int width) const
{
    if (!wraps())
        return QLabel::heightForWidth(width);
    // The text is wrapped at the width left inside the margins, and the result is never below the
    // minimum height.
    return qMax(minimumHeight(), wrapped(width - extra().width()).height() + extra().height());
}

QSize WrappingLabel::sizeHint() const
{
    QSize hint = QLabel::sizeHint();
    if (!wraps())
        return hint;
    // A word longer than the width a label tries first (80 average characters) need not widen it.
    hint.setWidth(qMin(hint.width(), qMin(fontMetrics().averageCharWidth() * 80, maximumWidth())));
    hint.setHeight(heightForWidth(hint.width()));
    return hint;
}

QSize WrappingLabel::minimumSizeHint() const
{
    const QSize full = QLabel::minimumSizeHint();
    // The minimum width is one ellipsis plus the margins, so the label can narrow until its text
    // is cut.
    const int ellipsis = fontMetrics().horizontalAdvance(QChar(0x2026)) + extra().width();
    return {qMin(full.width(), ellipsis), full.height()};
}

void WrappingLabel::paintEvent(QPaintEvent* event)
{
    const WrappedText lines = wrapped(textRect().width());
    if (lines.text() == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                      (wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
    style()->drawItemText(&painter, textRect(), flags, option.palette, isEnabled(), lines.text(),
                          foregroundRole());
}
