/*
 * Renders named SVG icons from the resources as tinted pixmaps and caches each one by name, size,
 * colour and screen ratio. icon() wraps that pixmap in a QIcon, which stays empty when nothing
 * could be drawn.
 */
#include "icons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

QPixmap Icons::pixmap(const QString& name, int size, const QColor& color)
{
    if (size <= 0)
        return {};
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The ratio is part of the key, so a pixmap drawn for one pixel density is not reused at
    // another. The colour is written as eight hex digits, so alpha counts too.
    const QString key = QStringLiteral("quorvia-icon:%1:%2:%3:%4")
                            .arg(name)
                            .arg(size)
                            .arg(color.rgba(), 8, 16, QLatin1Char('0'))
                            .arg(ratio);
    QPixmap result;
    if (QPixmapCache::find(key, &result))
        return result;

    QSvgRenderer renderer(QStringLiteral(":/assets/icons/%1.svg").arg(name));
    if (!renderer.isValid())
        return {};
    const QRectF area(0, 0, size, size);
    // The backing is in device pixels and the drawing in logical ones: size 24 at ratio 2 gives a
    // 48×48 pixmap painted into a 24×24 area.
    result = QPixmap(qRound(size * ratio), qRound(size * ratio));
    result.setDevicePixelRatio(ratio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, area);
    // The picture's own colour is only its shape: keep its coverage, take the asked colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(area, color);
    painter.end();
    QPixmapCache::insert(key, result);
    return result;
}

QIcon Icons::icon(const QString& name, int size, const QColor& color)
{
    QIcon result;
    const QPixmap picture = pixmap(name, size, color);
    if (!picture.isNull())
        result.addPixmap(picture);
    return result;
}
