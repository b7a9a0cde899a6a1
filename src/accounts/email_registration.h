#pragma once

#include "account_request.h"

#include <QCoroTask>
#include <QString>

// The "/register" request of both registration pages, with the device's fields after the typed ones.
class EmailRegistration {
public:
    static QCoro::Task<AccountOutcome> post(QString email, QString password, QString firstName,
                                            QString lastName, QString mobile);
};
