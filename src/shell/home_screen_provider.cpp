#include "home_screen_provider.h"

#include "core/holder_load.h"
#include "core/log.h"
#include "core/log_redaction.h"
#include "core/session.h"
#include "core/web_service.h"

#include <QJsonObject>

namespace {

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
    const int generation = m_loads.next();
    m_isLoading = true;
    notify();
    co_await HolderLoad::run(
        this, m_loads, generation, QStringLiteral("/index"), indexFields(),
        [this](const QJsonValue& reply) {
            if (reply.isObject())
                log("NewCCCCCCk: " + notificationsText(reply.toObject()));
            m_model = json::fromJsonValue<shell::HomeModel>(reply, "index");
            m_isLoading = false;
            m_lastLoadFailed = false;
            notify();
        },
        [this](const QString&) {
            m_isLoading = false;
            m_lastLoadFailed = true;
            notify();
        });
}

void HomeScreenProvider::reloadIfFailed()
{
    if (m_lastLoadFailed && !m_isLoading)
        loadHomeScreenDetails();
}

void HomeScreenProvider::dropStudentData()
{
    m_lastLoadFailed = false;
    m_loads.next();
    m_model = shell::HomeModel{};
    m_isLoading = false;
    notify();
}
