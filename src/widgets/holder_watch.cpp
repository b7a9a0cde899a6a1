#include "holder_watch.h"

#include "core/holder.h"

#include <QWidget>

HolderWatch::HolderWatch(Holder* holder, QWidget* page, std::function<void()> refresh)
    : QObject(page)
    , m_refresh(std::move(refresh))
{
    Q_ASSERT(page);
    if (holder)
        connect(holder, &Holder::changed, this, &HolderWatch::schedule);
}

void HolderWatch::schedule()
{
    if (m_pending)
        return;
    m_pending = true;
    // Queued with this watch as the context: the call is dropped if the page (and so the watch) goes.
    QMetaObject::invokeMethod(this, &HolderWatch::run, Qt::QueuedConnection);
}

void HolderWatch::run()
{
    m_pending = false;
    if (m_refresh)
        m_refresh();
}
