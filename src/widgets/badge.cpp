#include "badge.h"

#include "theme.h"

#include <QFontMetrics>
#include <QPainter>

Badge::Badge(QWidget* parent)
    : QWidget(parent)
{
    setFont(theme::font(fontPixels, QFont::Medium));
    // The badge only shows the count; taps go to whatever it sits on.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(Badge::sizeHint());
    hide();
}

void Badge::setCount(int count)
{
    m_count = count;
    setFixedSize(sizeHint());
    setVisible(count != 0);
    update();
}

QSize Badge::sizeHint() const
{
    // A few pixels of red on each side of the digits keep a long number inside the circle.
    const int textWidth = QFontMetrics(font()).horizontalAdvance(text());
    const int diameter = std::max(minimumDiameter, textWidth + 6);
    return {diameter, diameter};
}

void Badge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill());
    const int diameter = std::min(width(), height());
    const QRectF circle((width() - diameter) / 2.0, (height() - diameter) / 2.0, diameter, diameter);
    painter.drawEllipse(circle);
    painter.setPen(Qt::white);
    painter.drawText(circle, Qt::AlignCenter, text());
}
