/*
 * Draws a tappable card row with a fixed 40-pixel picture, an expanding label and an arrow, laid
 * out inside a shadow margin; the painted card is inset by the same margin. The row's height
 * follows its width through heightFor: it starts from the height for a 360-pixel width and is
 * corrected on every resize. A tap is a left press followed by a left release inside the widget.
 */
#include "category_entry.h"

#include "widgets/card_frame.h"
#include "widgets/icons.h"
#include "widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

CategoryEntry::CategoryEntry(const QString& text, QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Until the first resize, the height assumes a width of 360: 360 / 4.4 is about 81.8,
    // truncated to 81.
    setFixedHeight(heightFor(360));

    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap(QStringLiteral(":/assets/images/test1.png"))
                           .scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setFixedSize(40, 40);
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("entryText"));
    label->setFont(theme::font(16, QFont::Medium));
    auto* arrow = new QLabel(this);
    arrow->setPixmap(Icons::pixmap(QStringLiteral("arrow_forward"), 22, theme::text()));

    // The shadow space keeps the contents inside the painted card, and the extra 14 pixels pad
    // them from its edges.
    const int inset = CardFrame::shadowSpace + 14;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(inset, CardFrame::shadowSpace, inset, CardFrame::shadowSpace);
    layout->setSpacing(14);
    layout->addWidget(picture);
    layout->addWidget(label, 1);
    layout->addWidget(arrow);
}

int CategoryEntry::heightFor(int width)
{
    // The height is never below 56: any width under about 246 gives 56, for example 200 / 4.4 ≈ 45
    // becomes 56.
    return std::max(56, int(width / widthPerHeight));
}

void CategoryEntry::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the height follows the width, so the layout settles after one more pass.
    if (const int height = heightFor(width()); height != maximumHeight())
        setFixedHeight(height);
}

void CategoryEntry::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    CardFrame::paint(painter,
                     QRectF(rect()).adjusted(CardFrame::shadowSpace, CardFrame::shadowSpace,
                                             -CardFrame::shadowSpace, -CardFrame::shadowSpace),
                     theme::radius::card, 2);
}

void CategoryEntry::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the tap, and any other button's press disarms a tap armed earlier.
    m_pressed = event->button() == Qt::LeftButton;
}

void CategoryEntry::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the widget's rect, or with another button, ends the press without a tap.
    const bool tap = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->pos());
    m_pressed = false;
    if (tap)
        emit tapped();
}
