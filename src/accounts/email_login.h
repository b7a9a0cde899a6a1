#pragma once

#include "core/web_outcome.h"

#include <QCoroTask>
#include <QString>

// The "/login" request of both login pages, with the device's fields after the typed ones.
class EmailLogin {
public:
    static QCoro::Task<WebOutcome> post(QString email, QString password);
};
