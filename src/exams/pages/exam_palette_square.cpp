/*
 * Paints a palette button as a filled circle in its answer state's colour, with its number from 1
 * in white. The AnsweredMarked state adds a mark at the lower right. setState repaints only on a
 * change. paintMark is static so a legend badge can draw the same mark.
 */
#include "exam_palette_square.h"

#include "widgets/icons.h"
#include "widgets/theme.h"

#include <QPainter>

namespace {
constexpr int checkSize = 15;
constexpr int dotSize = 10;
} // namespace

ExamPaletteSquare::ExamPaletteSquare(int position, ExamSet set, QWidget* parent)
    : QAbstractButton(parent)
    , m_position(position)
    , m_set(set)
{
    setObjectName(QStringLiteral("paletteSquare%1").arg(position + 1));
    setText(QString::number(position + 1));
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFont(theme::font(13, QFont::Bold));
}

void ExamPaletteSquare::setState(AnswerState state)
{
    if (state == m_state)
        return;
    m_state = state;
    update();
}

void ExamPaletteSquare::paintMark(QPainter& painter, const QRectF& box, ExamSet set)
{
    if (set == ExamSet::Desktop) {
        // The check is placed 2 beyond the box's lower-right corner: in a 35 square it starts at
        // 22, 22.
        const QRectF at(box.right() - checkSize + 2, box.bottom() - checkSize + 2, checkSize, checkSize);
        painter.drawPixmap(at.toRect(),
                           Icons::pixmap(QStringLiteral("check"), checkSize, theme::exam::answered()));
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::exam::answered());
    painter.drawEllipse(QRectF(box.right() - dotSize, box.bottom() - dotSize, dotSize, dotSize));
}

void ExamPaletteSquare::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour());
    // Inset by 1 so the antialiased circle is not cut at the widget's edge. The number is still
    // centred in the full rect.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.drawEllipse(box);
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
    if (m_state == AnswerState::AnsweredMarked)
        paintMark(painter, QRectF(rect()), m_set);
}
