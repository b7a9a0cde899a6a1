/*
 * Holds the records of one attempt's result, fetched by posting the student, test and result ids
 * to "/test-result". Each load takes a new generation from the load helper, empties the list,
 * raises the loading flag and notifies. applyReply checks the success flag and reads the whole
 * array before replacing the list, throwing otherwise. loadResultData runs the request through the
 * load helper, while loadEndedResult awaits it directly and turns the outcome into an EndCheck.
 * Ending a student session forgets pending loads and empties the list.
 */
#include "score_test_result_proveder.h"

#include "core/decode_error.h"
#include "core/log.h"
#include "core/session.h"
#include "core/web_request.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <exception>
#include <utility>

namespace {

constexpr QLatin1String endpoint{"/test-result"};

} // namespace

ScoreTestResultProveder::ScoreTestResultProveder(QObject* parent)
    : Holder(parent)
{}

std::optional<score::Result> ScoreTestResultProveder::firstResult() const
{
    if (m_result.isEmpty())
        return std::nullopt;
    return m_result.first();
}

int ScoreTestResultProveder::beginLoad()
{
    // loadEndedResult compares this generation with the current one after its request, so a reply
    // that a later load overtook is dropped.
    const int generation = m_load.next();
    clearData();
    m_isLoading = true;
    notify();
    log(session().apiBaseUrl + endpoint);
    return generation;
}

FormFields ScoreTestResultProveder::requestFields(int testId, int resultId)
{
    return {{QStringLiteral("student_id"), QString::number(session().customersId)},
            {QStringLiteral("test_id"), QString::number(testId)},
            {QStringLiteral("result_id"), QString::number(resultId)}};
}

QCoro::Task<> ScoreTestResultProveder::loadResultData(int testId, int resultId)
{
    const int generation = beginLoad();
    co_await m_load.run(
        this, generation, endpoint, requestFields(testId, resultId),
        [this](const QJsonValue& reply) { applyReply(reply); }, [this] { endLoad(); });
}

QCoro::Task<ScoreTestResultProveder::EndCheck> ScoreTestResultProveder::loadEndedResult(int testId,
                                                                                        int resultId)
{
    const int generation = beginLoad();
    const QPointer<ScoreTestResultProveder> alive(this);
    const WebOutcome outcome = co_await WebRequest::post(endpoint, requestFields(testId, resultId));
    // When the holder is gone or a later load began, the reply is dropped and Unknown returned
    // without touching the list or the flag, which belong to the newer load.
    if (!alive || !m_load.isCurrent(generation))
        co_return EndCheck::Unknown;
    EndCheck check = EndCheck::Unknown;
    if (outcome.isReply()) {
        try {
            // A refused or unreadable reply throws here; a good one stores the list and ends the
            // load, so Ended is returned with the flag already down.
            applyReply(outcome.value);
            co_return EndCheck::Ended;
        } catch (const std::exception& error) {
            log(QStringLiteral("API Error: ") + QString::fromUtf8(error.what()));
        }
        // Only a reply that does not claim success says the result is not there; one that claims it
        // without a readable result leaves the outcome open.
        if (outcome.value.isObject() && outcome.object().value(QLatin1String("success")) != QJsonValue(true))
            check = EndCheck::NotEnded;
    } else {
        outcome.logFailure();
    }
    // Every path reaching here is a failure: hasFailed turns true and the loading flag drops, and
    // no snack bar is posted here.
    m_load.markFailed();
    endLoad();
    co_return check;
}

void ScoreTestResultProveder::applyReply(const QJsonValue& reply)
{
    const QJsonObject object = reply.toObject();
    if (!reply.isObject() || object.value(QLatin1String("success")) != QJsonValue(true))
        throw DecodeError(QStringLiteral("the result was not given"), QStringLiteral("success"));
    // Read every record before anything changes, so a bad element leaves no partial list.
    QList<score::Result> fresh =
        json::listFromJson<score::Result>(object.value(QLatin1String("result")), "result");
    // An empty array is a failure too, so a load that succeeds leaves at least one record for
    // firstResult.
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
    m_load.forget();
    m_result.clear();
    m_isLoading = false;
    notify();
}
