/*
 * Installs an application-wide event filter when constructed. It fires the callback once, on the
 * first paint of a matching object, and removes the filter then and again on destruction while the
 * application exists.
 */
#include "first_paint_marker.h"

#include <QCoreApplication>
#include <QEvent>

FirstPaintMarker::FirstPaintMarker(Match match, std::function<void()> onFirstPaint, QObject* parent)
    : QObject(parent)
    , m_match(std::move(match))
    , m_onFirstPaint(std::move(onFirstPaint))
{
    qApp->installEventFilter(this);
}

FirstPaintMarker::~FirstPaintMarker()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool FirstPaintMarker::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_seen && event->type() == QEvent::Paint && m_match(watched)) {
        m_seen = true;
        qApp->removeEventFilter(this);
        m_onFirstPaint();
    }
    return false;
}
