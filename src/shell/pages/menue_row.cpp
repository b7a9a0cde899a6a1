/*
 * Builds one tappable menu row from an optional icon, a spacer whose width is set from outside, an
 * elastic label and an optional drop-down arrow, and paints the row's background by state. A
 * caller sizes the label in three steps: fixedWidth gives the width of everything but the label,
 * fittingLabelSize finds a pixel size that fits what is left, and setLabelPixelSize applies it. A
 * left-button press and release, both inside the row and right of its indent, emit tapped. Hover
 * and highlight change only the fill painted behind the child widgets.
 */
#include "menue_row.h"

#include "widgets/labels.h"
#include "widgets/theme.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

MenueRow::MenueRow(const QString& label, const Look& look, QWidget* parent)
    : QWidget(parent)
    , m_look(look)
{
    setObjectName(label);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);

    auto* layout = new QHBoxLayout(this);
    // The indent goes into the left margin so the children start after it; paintEvent leaves the
    // same band unpainted and insideRow leaves it out of taps.
    layout->setContentsMargins(m_look.indent + sideMargin, 0, sideMargin, 0);
    layout->setSpacing(0);
    if (!m_look.icon.isEmpty()) {
        layout->addWidget(Labels::icon(m_look.icon, m_look.iconSize, m_look.iconColour, this));
        // The gap widget exists only when there is an icon, so setIconGap and iconGap check for
        // null and a text-only row reports a gap of 0.
        m_gap = new QWidget(this);
        m_gap->setFixedSize(0, 0);
        layout->addWidget(m_gap);
    }
    m_label = Labels::make(label, theme::font(labelSize), m_look.labelColour, this);
    // A long label gives way rather than widening the fixed column.
    m_label->setMinimumWidth(0);
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Pins the height to one line of the current font; setLabelPixelSize renews this after each
    // font change.
    m_label->setMinimumHeight(m_label->sizeHint().height());
    layout->addWidget(m_label, 1);
    if (m_look.dropDown)
        layout->addWidget(
            Labels::icon(QStringLiteral("arrow_drop_down"), dropDownSize, m_look.iconColour, this));
}

QString MenueRow::label() const
{
    return m_label->text();
}

void MenueRow::setHighlighted(bool highlighted)
{
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

void MenueRow::setIconGap(int gap)
{
    if (m_gap)
        m_gap->setFixedWidth(qMax(0, gap));
}

int MenueRow::iconGap() const
{
    return m_gap ? m_gap->width() : 0;
}

QRect MenueRow::labelGeometry() const
{
    return m_label->geometry();
}

int MenueRow::fixedWidth() const
{
    // Example: indent 16, icon 24, gap 8 and a drop-down arrow give 16 + 20 + 24 + 8 + 24 = 92
    // pixels taken by everything but the label.
    int width = m_look.indent + 2 * sideMargin;
    if (!m_look.icon.isEmpty())
        width += m_look.iconSize + iconGap();
    if (m_look.dropDown)
        width += dropDownSize;
    return width;
}

int MenueRow::fittingLabelSize(int size, int room) const
{
    QFont font = m_label->font();
    // Steps down one pixel at a time and stops at the first size whose text advance fits room, or
    // at minimumLabelSize, which is returned even if the text still overflows. Example: size 19
    // with text that first fits at 15 returns 15; a start of 12 or less is returned without
    // measuring.
    for (; size > minimumLabelSize; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(m_label->text()) <= room)
            break;
    }
    return size;
}

void MenueRow::setLabelPixelSize(int size)
{
    QFont font = m_label->font();
    // An unchanged size skips the font reset and the relayout it would cause.
    if (font.pixelSize() == size)
        return;
    font.setPixelSize(size);
    m_label->setFont(font);
    m_label->setMinimumHeight(m_label->sizeHint().height());
}

int MenueRow::labelPixelSize() const
{
    return m_label->font().pixelSize();
}

void MenueRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Only the part right of the indent is filled; highlight wins over hover, and a plain row is
    // white.
    const QRect area = rect().adjusted(m_look.indent, 0, 0, 0);
    QColor fill = Qt::white;
    if (m_highlighted)
        fill = theme::lightGrey();
    else if (m_hovered)
        fill = theme::menuHover();
    painter.fillRect(area, fill);
}

bool MenueRow::insideRow(const QPointF& position) const
{
    return position.x() >= m_look.indent && rect().contains(position.toPoint());
}

void MenueRow::mousePressEvent(QMouseEvent* event)
{
    // A press outside the row or with another button clears m_pressed, so the release that follows
    // cannot count as a tap.
    m_pressed = event->button() == Qt::LeftButton && insideRow(event->position());
    event->accept();
}

void MenueRow::mouseReleaseEvent(QMouseEvent* event)
{
    // A tap needs the left button pressed and released inside the row; m_pressed is cleared on
    // every release, so one press gives at most one tap.
    const bool tap = m_pressed && event->button() == Qt::LeftButton && insideRow(event->position());
    m_pressed = false;
    event->accept();
    // The tap may end the page that holds this row; nothing touches the row after it.
    if (tap)
        emit tapped();
}

void MenueRow::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void MenueRow::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}
