/*
 * Loads the dashboard record from "/index" with fields read from the current session and keeps the
 * latest copy, with a loading flag for watchers. Each load takes a new generation from m_load and
 * passes it to m_load.run along with the success and failure callbacks. Both callbacks clear the
 * flag and notify. reloadIfFailed and dropStudentData work on the same HolderLoad state.
 */
#include "home_screen_provider.h"

#include "core/log.h"
#include "core/log_redaction.h"
#include "core/session.h"
#include "core/web_service.h"

#include <QJsonObject>

namespace {

// Read from the session at each call, so every load sends the current ids and tokens.
FormFields indexFields()
{
    const Session& s = session();
    return {{QStringLiteral("exam_category_id"), QString::number(s.examCategoryId)},
            {QStringLiteral("student_id"), QString::number(s.customersId)},
            {QStringLiteral("device_type"), s.deviceType},
            {QStringLiteral("device_ip"), s.deviceIp},
            {QStringLiteral("device_token"), s.fcmToken},
            {QStringLiteral("api_token"), s.apiToken}};
}

// The reply's "notifications" value as compact JSON text, "null" when the key is missing.
QString notificationsText(const QJsonObject& reply)
{
    const QJsonValue value = reply.value(QLatin1String("notifications"));
    // A missing key logs as "null"; a present value goes through LogRedaction::json before it is
    // written.
    if (value.isUndefined())
        return QStringLiteral("null");
    QByteArray text;
    json::writeScalar(text, LogRedaction::json(value));
    return QString::fromUtf8(text);
}

} // namespace

HomeScreenProvider::HomeScreenProvider(QObject* parent)
    : Holder(parent)
{}

QCoro::Task<> HomeScreenProvider::loadHomeScreenDetails()
{
    const int generation = m_load.next();
    m_isLoading = true;
    // Watchers see the loading state before the request goes out.
    notify();
    co_await m_load.run(
        this, generation, QStringLiteral("/index"), indexFields(),
        [this](const QJsonValue& reply) {
            // Only object replies are logged, but the model is parsed from the reply either way.
            if (reply.isObject())
                log(QStringLiteral("NewCCCCCCk: ") + notificationsText(reply.toObject()));
            m_model = json::fromJsonValue<shell::HomeModel>(reply, "index");
            m_isLoading = false;
            notify();
        },
        [this] {
            m_isLoading = false;
            notify();
        });
}

void HomeScreenProvider::reloadIfFailed()
{
    // Both conditions must hold, so a load already in flight is not doubled.
    if (m_load.lastFailed() && !m_isLoading)
        loadHomeScreenDetails();
}

void HomeScreenProvider::dropStudentData()
{
    // Loads in flight are forgotten before the record is emptied.
    m_load.forget();
    m_model = shell::HomeModel{};
    m_isLoading = false;
    notify();
}
