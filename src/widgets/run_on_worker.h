#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent>

#include <type_traits>
#include <utility>

// Runs work on a worker thread of pool (the global one unless given) and hands its result to done on
// receiver's (the GUI) thread, always on a later turn of the event loop. The result travels through a
// QFutureWatcher that is a child of receiver, so it dies with receiver on the GUI thread: when receiver is
// deleted first, done never runs and nothing on the worker touches receiver. (QFuture::then(receiver, ...)
// would read receiver on the worker and queue a call to it, a use after free when it is deleted in between.)
// work must hold copies of what it reads; done may use receiver freely.
template<typename Work, typename Done>
void runOnWorker(QThreadPool* pool, QObject* receiver, Work work, Done done)
{
    using Result = std::invoke_result_t<Work>;
    static_assert(!std::is_void_v<Result>, "the work gives a result for done");
    auto* watcher = new QFutureWatcher<Result>(receiver);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, done = std::move(done)]() mutable {
                         watcher->deleteLater();
                         // A task cancelled before it ran finishes with no result.
                         if (watcher->future().resultCount() > 0)
                             done(watcher->result());
                     });
    watcher->setFuture(QtConcurrent::run(pool, std::move(work)));
}

// The same on the global pool.
template<typename Work, typename Done> void runOnWorker(QObject* receiver, Work work, Done done)
{
    runOnWorker(QThreadPool::globalInstance(), receiver, std::move(work), std::move(done));
}
