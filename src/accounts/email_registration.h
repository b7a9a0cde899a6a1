#pragma once

#include "core/web_outcome.h"

#include <QCoroTask>
#include <QString>

// The "/register" request of both registration pages, with the device's fields after the typed ones.
class EmailRegistration {
public:
    // The five texts exactly as typed.
    struct Typed {
        QString email;
        QString password;
        QString firstName;
        QString lastName;
        QString mobile;
    };

    static QCoro::Task<WebOutcome> post(Typed typed);
};
