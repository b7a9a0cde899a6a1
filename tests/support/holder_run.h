#pragma once

#include "support/test_app.h"

#include <QSignalSpy>

#include <chrono>

// A fresh client around the holders one test looks at: each of them registered, requests that time
// out after timeout, and a spy on every message the holders show.
template<class... Holders> struct HolderRun {
    explicit HolderRun(std::chrono::milliseconds timeout = WebService::defaultTimeout)
        : app(timeout)
    {
        (app.registry.add<Holders>(), ...);
    }
    template<class H> H& holder() { return app.registry.get<H>(); }

    TestApp app;
    QSignalSpy shown{&app.messages, &RecordingMessages::shown};
};
