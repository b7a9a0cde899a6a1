#pragma once

#include "form_fields.h"
#include "load_generation.h"

#include <QCoroTask>
#include <QJsonValue>
#include <QObject>
#include <QString>

#include <functional>

// One load of a state holder, the same for every loader: post the request (kind A), drop the reply when
// the holder is gone or a newer load of it started meanwhile, otherwise hand the decoded reply to
// `apply`. Any failure (no reply, a body that is not JSON, a DecodeError thrown by `apply`) is logged
// once as "API Error: " with the reason, shown as the load-failed message, and handed to `fail`.
class HolderLoad {
public:
    using Apply = std::function<void(const QJsonValue& reply)>;
    using Fail = std::function<void(const QString& reason)>;

    static QCoro::Task<> run(QObject* holder, const LoadGeneration& loads, int generation, QString endpoint,
                             FormFields fields, Apply apply, Fail fail);
};
