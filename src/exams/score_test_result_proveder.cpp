#include "score_test_result_proveder.h"

#include "core/decode_error.h"
#include "core/holder_load.h"
#include "core/log.h"
#include "core/session.h"

#include <QJsonArray>
#include <QJsonObject>

#include <utility>

ScoreTestResultProveder::ScoreTestResultProveder(QObject* parent)
    : Holder(parent)
{}

std::optional<score::Result> ScoreTestResultProveder::firstResult() const
{
    if (m_result.isEmpty())
        return std::nullopt;
    return m_result.first();
}

QCoro::Task<> ScoreTestResultProveder::loadResultData(int testId, int resultId)
{
    const int generation = m_loads.next();
    clearData();
    m_isLoading = true;
    notify();

    const QString endpoint = QStringLiteral("/test-result");
    log(session().apiBaseUrl + endpoint);
    FormFields fields{{QStringLiteral("student_id"), QString::number(session().customersId)},
                      {QStringLiteral("test_id"), QString::number(testId)},
                      {QStringLiteral("result_id"), QString::number(resultId)}};
    co_await HolderLoad::run(
        this, m_loads, generation, endpoint, std::move(fields),
        [this](const QJsonValue& reply) { applyReply(reply); }, [this](const QString&) { endLoad(); });
}

void ScoreTestResultProveder::applyReply(const QJsonValue& reply)
{
    const QJsonObject object = reply.toObject();
    if (!reply.isObject() || object.value(QLatin1String("success")) != QJsonValue(true))
        throw DecodeError(QStringLiteral("the result was not given"), QStringLiteral("success"));
    // Read every record before anything changes, so a bad element leaves no partial list.
    QList<score::Result> fresh =
        json::listFromJson<score::Result>(object.value(QLatin1String("result")), "result");
    if (fresh.isEmpty())
        throw DecodeError(QStringLiteral("expected at least one result"), QStringLiteral("result"));
    m_result = std::move(fresh);
    endLoad();
}

void ScoreTestResultProveder::endLoad()
{
    m_isLoading = false;
    notify();
}

void ScoreTestResultProveder::clearData()
{
    m_result.clear();
}

void ScoreTestResultProveder::dropStudentData()
{
    m_loads.next();
    m_result.clear();
    m_isLoading = false;
    notify();
}
