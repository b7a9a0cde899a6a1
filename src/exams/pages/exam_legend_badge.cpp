/*
 * Paints a fixed-size counted circle. setCount stores the number and schedules a repaint, and
 * paintEvent draws the circle, the count and, when asked, the mark drawn by the palette squares.
 */
#include "exam_legend_badge.h"

#include "exam_palette_square.h"

#include "widgets/theme.h"

#include <QPainter>

ExamLegendBadge::ExamLegendBadge(const QColor& colour, bool withMark, ExamSet set, QWidget* parent)
    : QWidget(parent)
    , m_colour(colour)
    , m_withMark(withMark)
    , m_set(set)
{
    setFixedSize(diameter, diameter);
    setFont(theme::font(13, QFont::Bold));
}

void ExamLegendBadge::setCount(int count)
{
    if (count == m_count)
        return;
    m_count = count;
    update();
}

void ExamLegendBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colour);
    // Insetting by half a pixel keeps the antialiased edge inside the widget instead of clipped.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, QString::number(m_count));
    if (m_withMark)
        ExamPaletteSquare::paintMark(painter, QRectF(rect()), m_set);
}
