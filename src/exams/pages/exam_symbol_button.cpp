/*
 * Paints a pause or grid symbol in a square of the given size, centred vertically, followed by the
 * optional text in the same colour. paintSymbol is static and draws into any painter and box.
 */
#include "exam_symbol_button.h"

#include <QPainter>

ExamSymbolButton::ExamSymbolButton(Symbol symbol, int size, const QColor& colour, QWidget* parent)
    : QAbstractButton(parent)
    , m_symbol(symbol)
    , m_size(size)
    , m_colour(colour)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

QSize ExamSymbolButton::sizeHint() const
{
    // Example: a size of 24 and a text 40 pixels wide give 24 + 4 + 40 = 68; the height is the
    // larger of the size and the font's line height.
    int width = m_size;
    if (!text().isEmpty())
        width += gap + fontMetrics().horizontalAdvance(text());
    return {width, qMax(m_size, fontMetrics().height())};
}

void ExamSymbolButton::paintSymbol(QPainter& painter, Symbol symbol, const QRectF& box, const QColor& colour)
{
    // The painter comes from the caller, so saving and restoring hands it back with its own pen,
    // brush and hints.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const qreal s = box.width();
    if (symbol == Symbol::Pause) {
        // Two upright bars, as the usual pause sign.
        const qreal barWidth = s * 0.22;
        const qreal barHeight = s * 0.6;
        const qreal top = box.top() + (s - barHeight) / 2;
        painter.drawRoundedRect(QRectF(box.left() + s * 0.24, top, barWidth, barHeight), 1, 1);
        painter.drawRoundedRect(QRectF(box.left() + s * 0.54, top, barWidth, barHeight), 1, 1);
    } else {
        // Three rows of three squares.
        const qreal cell = s * 0.22;
        const qreal step = s * 0.3;
        // The grid spans 2 × 0.3 + 0.22 = 0.82 of the box, so it starts 0.09 in from each side; a
        // 20-pixel box gives cells of 4.4 at steps of 6, starting 1.8 in.
        const qreal start = box.left() + (s - (2 * step + cell)) / 2;
        const qreal startY = box.top() + (s - (2 * step + cell)) / 2;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                painter.drawRect(QRectF(start + column * step, startY + row * step, cell, cell));
    }
    painter.restore();
}

void ExamSymbolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal top = (height() - m_size) / 2.0;
    paintSymbol(painter, m_symbol, QRectF(0, top, m_size, m_size), m_colour);
    if (text().isEmpty())
        return;
    painter.setPen(m_colour);
    painter.setFont(font());
    painter.drawText(QRect(m_size + gap, 0, width() - m_size - gap, height()),
                     Qt::AlignVCenter | Qt::AlignLeft, text());
}
