/*
 * Draws one answer tile and decides whether it takes a press. The mark set through setOption picks
 * the fill, text colour and border together; paintEvent draws them, shades the fill while pressed,
 * and paints the text wrapped into the inner rect. Mouse and key presses reach QAbstractButton
 * only when the tap guard allows, so clicked() fires only for a counted tap.
 */
#include "drill_option_tile.h"

#include "drill_look.h"

#include "widgets/wrapped_text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Horizontal gap between the border room and the text.
constexpr int textInset = 8;
// Room for the widest border, so that the text keeps its place whatever the mark.
constexpr int borderRoom = 1;

} // namespace

DrillOptionTile::DrillOptionTile(QWidget* parent)
    : QAbstractButton(parent)
{
    setFixedHeight(drills::look::tileHeight);
    setFont(theme::font(18, QFont::Medium));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void DrillOptionTile::setOption(const QString& label, Mark mark)
{
    // Both must match to skip; a new mark with the same label still repaints.
    if (label == text() && mark == m_mark)
        return;
    setText(label);
    m_mark = mark;
    update();
}

QColor DrillOptionTile::fill() const
{
    switch (m_mark) {
    case Mark::TappedRight:
        return drills::look::green();
    case Mark::TappedWrong:
        return drills::look::red();
    default:
        return Qt::white;
    }
}

QColor DrillOptionTile::textColour() const
{
    return m_mark == Mark::TappedRight || m_mark == Mark::TappedWrong ? QColor(Qt::white)
                                                                      : drills::look::tileText();
}

qreal DrillOptionTile::borderWidth() const
{
    // Only marks outlined in green get the 2.0 border; every other mark gets a 0.1 hairline, and
    // borderColour() tells the two apart by this width.
    return m_mark == Mark::TappedRight || m_mark == Mark::RightOption ? 2.0 : 0.1;
}

QColor DrillOptionTile::borderColour() const
{
    return borderWidth() > 1 ? drills::look::green() : drills::look::tileHairline();
}

QSize DrillOptionTile::sizeHint() const
{
    return {200, drills::look::tileHeight};
}

QSize DrillOptionTile::minimumSizeHint() const
{
    return {0, drills::look::tileHeight};
}

void DrillOptionTile::mousePressEvent(QMouseEvent* event)
{
    // Accepting without passing the event on keeps the button out of its down state, so no pressed
    // shade is drawn and clicked() is never emitted.
    if (!canTap()) {
        event->accept();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void DrillOptionTile::keyPressEvent(QKeyEvent* event)
{
    if (!canTap()) {
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void DrillOptionTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Insetting by half the pen width keeps the stroke inside the widget: a 2.0 border is drawn on
    // a box 1 px in from each edge.
    const qreal inset = borderWidth() / 2;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(borderColour(), borderWidth()));
    painter.setBrush(fill());
    painter.drawRoundedRect(box, drills::look::tileRadius, drills::look::tileRadius);
    if (isDown()) {
        painter.setPen(Qt::NoPen);
        // Black at alpha 16 of 255 lightly darkens the fill while pressed.
        painter.setBrush(QColor(0, 0, 0, 16));
        painter.drawRoundedRect(box, drills::look::tileRadius, drills::look::tileRadius);
    }
    painter.setPen(textColour());
    shownLines().paint(painter, textRect(), Qt::AlignCenter);
}

QRect DrillOptionTile::textRect() const
{
    // The text keeps 9 px (8 + 1) at each side and 1 px top and bottom, whatever the current
    // border.
    const int side = textInset + borderRoom;
    return rect().adjusted(side, borderRoom, -side, -borderRoom);
}

// The text in as many lines as the tile holds, the last ending with an ellipsis when it needs more.
WrappedText DrillOptionTile::shownLines() const
{
    const QRect room = textRect();
    // Recomputed from the current size and font on each call, so paintEvent and shownText() agree.
    return WrappedText(text(), font(), room.width(), WrappedText::linesIn(font(), room.height()));
}

QString DrillOptionTile::shownText() const
{
    return shownLines().shown();
}
