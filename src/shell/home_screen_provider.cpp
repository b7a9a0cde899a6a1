#include "home_screen_provider.h"

#include "load_failure.h"

#include "core/decode_error.h"
#include "core/holder_registry.h"
#include "core/log_redaction.h"
#include "core/session.h"
#include "core/web_service.h"

#include <QJsonObject>
#include <QPointer>
#include <QtDebug>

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

    WebService* web = holders().service<WebService>();
    if (!web) {
        finishWithFailure(QStringLiteral("no web service"));
        co_return;
    }
    QPointer<HomeScreenProvider> self(this);
    const WebReply reply = co_await web->postForm(QStringLiteral("/index"), indexFields(), LogFamily::Loader);
    if (!self || !m_loads.isCurrent(generation))
        co_return; // a newer load or the end of the session owns the holder now

    try {
        if (!reply.arrived())
            throw DecodeError(reply.failure());
        const QJsonValue decoded = reply.json();
        if (decoded.isObject())
            qInfo().noquote() << "NewCCCCCCk: " + notificationsText(decoded.toObject());
        shell::HomeModel fresh = json::fromJsonValue<shell::HomeModel>(decoded, "index");
        m_model = std::move(fresh);
    } catch (const std::exception& error) {
        finishWithFailure(QString::fromUtf8(error.what()));
        co_return;
    }
    m_isLoading = false;
    notify();
}

void HomeScreenProvider::dropStudentData()
{
    m_loads.next();
    m_model = shell::HomeModel{};
    m_isLoading = false;
    notify();
}

void HomeScreenProvider::finishWithFailure(const QString& reason)
{
    reportLoadFailure(reason);
    m_isLoading = false;
    notify();
}
