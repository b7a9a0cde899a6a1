/*
 * Produces three symbols as pixmaps of a given size and colour. The forward arrow is the shared
 * back-arrow icon mirrored. The category and filter symbols are painted on a transparent square
 * from canvas(), at positions given as fractions of the size.
 */
#include "course_symbols.h"

#include "widgets/icons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace {

// Holds size times the device pixel ratio in pixels per side but paints in logical units: size 24
// at ratio 2 holds 48 by 48 pixels, and drawing coordinates still run from 0 to 24.
QPixmap canvas(int size)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap CourseSymbols::forwardArrow(int size, const QColor& color)
{
    return Icons::pixmap(QStringLiteral("arrow_back"), size, color).transformed(QTransform().scale(-1, 1));
}

QPixmap CourseSymbols::category(int size, const QColor& color)
{
    QPixmap pixmap = canvas(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const qreal s = size;
    QPainterPath triangle;
    triangle.moveTo(s * 0.5, s * 0.08);
    triangle.lineTo(s * 0.78, s * 0.46);
    triangle.lineTo(s * 0.22, s * 0.46);
    triangle.closeSubpath();
    painter.drawPath(triangle);
    painter.drawEllipse(QRectF(s * 0.1, s * 0.55, s * 0.36, s * 0.36));
    painter.drawRect(QRectF(s * 0.56, s * 0.56, s * 0.34, s * 0.34));
    return pixmap;
}

QPixmap CourseSymbols::filter(int size, const QColor& color)
{
    QPixmap pixmap = canvas(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke grows with the size but never drops below 1.5: size 24 gives 2.4, and any size
    // below 15 gives 1.5.
    painter.setPen(QPen(color, qMax(1.5, size / 10.0), Qt::SolidLine, Qt::RoundCap));
    const qreal s = size;
    painter.drawLine(QPointF(s * 0.15, s * 0.3), QPointF(s * 0.85, s * 0.3));
    painter.drawLine(QPointF(s * 0.28, s * 0.5), QPointF(s * 0.72, s * 0.5));
    painter.drawLine(QPointF(s * 0.41, s * 0.7), QPointF(s * 0.59, s * 0.7));
    return pixmap;
}
