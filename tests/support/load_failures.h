#pragma once

#include "http_server.h"

#include <QString>

class TestApp;

// The ways a holder load can fail, for the holders' failure tables.
class LoadFailures {
public:
    // An address on loopback where nothing listens.
    static QString refusingBaseUrl();
    // Makes every request to path fail from now on: "refused" (nothing listens), "dropped" (the connection
    // closes), "time-out" (no answer), "html" (a 502 error page), any other name answers with reply, as
    // the standing answer of path.
    static void breakFrom(TestApp& app, const QString& path, const QString& failure, HttpResponse reply);
};
