#include "cross_thread_post_hold.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

// How long a held call waits for release() before it goes on by itself.
constexpr std::chrono::seconds longestHold{5};

struct HoldState {
    std::mutex mutex;
    std::condition_variable released;
    bool armed = false;
    bool open = false;
    int held = 0;
};

HoldState& state()
{
    static HoldState shared;
    return shared;
}

bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void holdWhileArmed()
{
    if (onGuiThread())
        return;
    HoldState& s = state();
    std::unique_lock lock(s.mutex);
    if (!s.armed || s.open)
        return;
    ++s.held;
    s.released.wait_for(lock, longestHold, [&s] { return s.open; });
}

} // namespace

CrossThreadPostHold::CrossThreadPostHold()
{
    HoldState& s = state();
    const std::lock_guard lock(s.mutex);
    s.armed = true;
    s.open = false;
    s.held = 0;
}

CrossThreadPostHold::~CrossThreadPostHold()
{
    release();
    HoldState& s = state();
    const std::lock_guard lock(s.mutex);
    s.armed = false;
}

int CrossThreadPostHold::held() const
{
    HoldState& s = state();
    const std::lock_guard lock(s.mutex);
    return s.held;
}

void CrossThreadPostHold::release()
{
    HoldState& s = state();
    {
        const std::lock_guard lock(s.mutex);
        s.open = true;
    }
    s.released.notify_all();
}

// The toolkit's own function, called from the inline templates of QMetaObject::invokeMethod (and so from
// QFuture::then with a context) in our code. This definition in the executable takes the place of the
// library's for those calls; after the hold it calls the library's.
bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type,
                                   void* ret)
{
    using Real = bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*);
    static const auto real = reinterpret_cast<Real>(dlsym(
        RTLD_NEXT,
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv"));
    if (!real) {
        std::fprintf(stderr, "the toolkit's QMetaObject::invokeMethodImpl was not found\n");
        std::abort();
    }
    holdWhileArmed();
    return real(object, slot, type, ret);
}
