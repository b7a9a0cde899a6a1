/*
 * Loads one mock-test list for the signed-in student and keeps its tests, attempts and series,
 * plus the per-test result and pause flags used for the card buttons. loadAllTestList empties the
 * lists, posts the list id with the student and exam category ids, and hands the request to the
 * ListLoad helper, tagged with the generation from begin(id). A good reply goes to applyReply, and
 * the second callback drops the loading flag. dropStudentData forgets the pending load and resets
 * every field.
 */
#include "all_test_list_proveder.h"

#include "core/date_formats.h"
#include "core/decode_error.h"
#include "core/log.h"
#include "core/log_redaction.h"
#include "core/session.h"

#include <QDateTime>
#include <QJsonObject>

#include <utility>

namespace {

// The key is passed along to readValue so the member being read is named by it.
QJsonArray arrayAt(const QJsonObject& reply, const char* key)
{
    return json::readValue<QJsonArray>(reply.value(QLatin1String(key)), key);
}

} // namespace

AllTestListProveder::AllTestListProveder(QObject* parent)
    : Holder(parent)
{}

catalogue::CardAction AllTestListProveder::cardAction(qsizetype index) const
{
    // All three lists are bounded, since results and pause are stored as the reply gave them and
    // may be shorter than mocks. With 5 tests but 3 results, index 4 gives Start.
    if (index < 0 || index >= m_lists.mocks.size() || index >= m_results.size() || index >= m_pause.size())
        return catalogue::CardAction::Start;
    return catalogue::cardAction(m_results.at(index), m_pause.at(index));
}

QCoro::Task<> AllTestListProveder::loadAllTestList(int id, QString title)
{
    m_listId = id;
    const int generation = m_load.begin(id);
    // clearData notifies with the old title and empty lists; the notify below then carries the new
    // title and the loading flag.
    clearData();
    m_title = std::move(title);
    m_isLoading = true;
    notify();

    // The student and exam category are read from the session when the call starts, not when the
    // reply arrives.
    const Session& s = session();
    FormFields fields{{QStringLiteral("id"), QString::number(id)},
                      {QStringLiteral("student_id"), QString::number(s.customersId)},
                      {QStringLiteral("exam_category_id"), QString::number(s.examCategoryId)}};
    co_await m_load.run(
        this, generation, QStringLiteral("/mock-test-list"), std::move(fields),
        [this](const QJsonValue& reply) { applyReply(reply); },
        [this] {
            // Only clears the loading flag and notifies; applyReply does the same itself after a
            // good reply.
            m_isLoading = false;
            notify();
        });
}

QCoro::Task<> AllTestListProveder::reloadAllTestList()
{
    // Reuses the stored id and title; with no id yet nothing is sent.
    if (m_listId)
        co_await loadAllTestList(*m_listId, m_title);
}

void AllTestListProveder::applyReply(const QJsonValue& reply)
{
    if (!reply.isObject())
        throw DecodeError(QStringLiteral("expected an object"), QStringLiteral("test list"));
    const QJsonObject object = reply.toObject();
    const QJsonArray mocks = arrayAt(object, "mocks");
    const QJsonArray attempted = arrayAt(object, "attempted_tests");
    const QJsonArray results = arrayAt(object, "results");
    const QJsonArray pause = arrayAt(object, "pause");
    const QJsonArray series = arrayAt(object, "series");
    // Logged as the reply gave it, with any secret value blanked like every other logged reply.
    QByteArray raw;
    json::writeScalar(raw, LogRedaction::json(attempted));
    log(QStringLiteral("attempted_tests:  ") + QString::fromUtf8(raw));

    // Everything is read before anything changes, so a bad element leaves no partial list.
    QList<catalogue::Mocks> freshMocks = json::listFromJson<catalogue::Mocks>(mocks, "mocks");
    QList<catalogue::AttemptedTests> freshAttempted =
        json::listFromJson<catalogue::AttemptedTests>(attempted, "attempted_tests");
    QList<catalogue::Series> freshSeries = json::listFromJson<catalogue::Series>(series, "series");
    // Flag lists shorter than the tests are taken as they are: a card past their end shows "Start".

    m_lists = {std::move(freshMocks), std::move(freshAttempted), std::move(freshSeries)};
    // The flag arrays are kept raw; cardAction reads them by the same index as mocks.
    m_results = results;
    m_pause = pause;
    log(QStringLiteral("mocks: %1").arg(m_lists.mocks.size()));
    log(QStringLiteral("attemptedTests: %1").arg(m_lists.attemptedTests.size()));
    getValue();
    m_isLoading = false;
    notify();
}

void AllTestListProveder::getValue()
{
    notify();
    const QDateTime now = QDateTime::currentDateTime();
    // A list without series, or a release date that is not a date, gives no line.
    const QList<catalogue::Series>& series = m_lists.series;
    // Only the first series counts. A release date at or before the current time takes the else
    // branch below.
    const std::optional<QDateTime> release = series.isEmpty() || !series.first().releaseDate
                                                 ? std::nullopt
                                                 : DateFormats::parseIso(*series.first().releaseDate);
    if (release) {
        if (now < *release)
            log(QStringLiteral("The target date is in the future"));
        else
            log(QStringLiteral("The target date is the same as the current date"));
    }
    notify();
}

void AllTestListProveder::clearData()
{
    // Only the three lists are reset; results and pause keep their last values, which is why
    // cardAction bounds by all of them.
    m_lists = {};
    notify();
}

void AllTestListProveder::dropStudentData()
{
    // The pending load is forgotten before anything is reset, and clearData at the end empties the
    // lists and notifies.
    m_load.forget();
    m_title.clear();
    m_listId.reset();
    m_results = {};
    m_pause = {};
    m_isLoading = false;
    clearData();
}
