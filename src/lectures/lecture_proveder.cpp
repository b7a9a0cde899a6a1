/*
 * Keeps the student's lecture lists and hands out records by position. It also requests joins and
 * passes links on to the link opener. Each list has a ListLoad: a load begins a generation, clears
 * or keeps its list, notifies, and posts the student's form fields. It then hands a reply applier
 * and a failure handler to run. The appliers decode the reply, append the records and end the
 * load. A join keeps the session number from its start and drops the reply if dropStudentData has
 * raised it meanwhile.
 */
#include "lecture_proveder.h"

#include "core/decode_error.h"
#include "core/holder_registry.h"
#include "core/log.h"
#include "core/log_redaction.h"
#include "core/messages.h"
#include "core/session.h"
#include "core/web_request.h"
#include "platform/link_opener.h"
#include "platform/web_address.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

#include <utility>

namespace {

// A reply value as compact JSON for the log, with secret values blanked.
QString logText(const QJsonValue& value)
{
    QByteArray text;
    json::writeScalar(text, LogRedaction::json(value));
    return QString::fromUtf8(text);
}

// Any reply that is not a JSON object throws a DecodeError naming what was being read.
QJsonObject objectOf(const QJsonValue& reply, const char* what)
{
    if (!reply.isObject())
        throw DecodeError(QStringLiteral("expected an object"), QLatin1String(what));
    return reply.toObject();
}

int accessOf(const QJsonObject& reply)
{
    return json::readValue<int>(reply.value(QLatin1String("access")), "access");
}

QString studentIdText()
{
    // The numeric student id as decimal text, e.g. 42 gives "42".
    return QString::number(session().studentId);
}

FormFields studentFields()
{
    // Every request carries the student id followed by the session's API token.
    return {{QStringLiteral("student_id"), studentIdText()},
            {QStringLiteral("api_token"), session().apiToken}};
}

// The student's fields with one more between the id and the token, as the service expects them.
FormFields studentFieldsWith(const QString& name, int value)
{
    return {{QStringLiteral("student_id"), studentIdText()},
            {name, QString::number(value)},
            {QStringLiteral("api_token"), session().apiToken}};
}

template<class Record> void appendEach(QList<Record>& list, const QJsonArray& array, const char* what)
{
    // Records read before a bad element stay in the list; the bad one ends the load.
    for (const auto& element : array)
        list.append(json::fromJsonValue<Record>(element, what));
}

template<class Record> std::optional<Record> at(const QList<Record>& list, qsizetype index)
{
    // Out-of-range positions give none instead of failing: with three records, -1 and 3 both give
    // none.
    if (index < 0 || index >= list.size())
        return std::nullopt;
    return list.at(index);
}

} // namespace

LectureProveder::LectureProveder(QObject* parent)
    : Holder(parent)
{}

std::optional<lectures::Data> LectureProveder::liveLecture(qsizetype index) const
{
    return at(m_liveLectures, index);
}

std::optional<lectures::SubjectListModel> LectureProveder::subject(qsizetype index) const
{
    return at(m_subjects, index);
}

std::optional<lectures::RecordedListData> LectureProveder::recordedLecture(qsizetype index) const
{
    return at(m_recordedLectures, index);
}

QCoro::Task<> LectureProveder::loadLiveLecturesData()
{
    // The generation is passed to run so that a reply from an older live load is not applied.
    const int generation = m_liveLoad.begin();
    notify();
    FormFields fields = studentFields();
    co_await m_liveLoad.run(
        this, generation, QStringLiteral("/live_lectures"), std::move(fields),
        [this](const QJsonValue& reply) { applyLiveLectures(reply); }, [this] { endLoad(); });
}

void LectureProveder::applyLiveLectures(const QJsonValue& reply)
{
    // The whole reply is logged before decoding, with secret values blanked by logText.
    log(QStringLiteral("responsData: ") + logText(reply));
    const QJsonObject object = objectOf(reply, "live_lectures");
    const QJsonArray data = json::readValue<QJsonArray>(object.value(QLatin1String("data")), "data");
    // Access is read only after the data array decoded, so a reply without an array leaves the
    // previous access value.
    m_liveAccess = accessOf(object);
    log(QStringLiteral("isAccessLive: ") + QString::number(m_liveAccess));
    log(QStringLiteral("NewUpdateDataList: ") + logText(data));
    // Appends rather than replaces: emptying the list is left to loadSubjectData.
    appendEach(m_liveLectures, data, "data");
    endLoad();
}

QCoro::Task<> LectureProveder::loadSubjectData()
{
    const int generation = m_subjectLoad.begin();
    // The live lectures are emptied here too and refilled by their own load, started beside this one.
    m_liveLoad.remember();
    clearData();
    notify();
    FormFields fields = studentFields();
    co_await m_subjectLoad.run(
        this, generation, QStringLiteral("/get-subjects"), std::move(fields),
        [this](const QJsonValue& reply) { applySubjects(reply); }, [this] { endLoad(); });
}

void LectureProveder::applySubjects(const QJsonValue& reply)
{
    // The subjects reply is a bare array, unlike the live and recorded replies, which are objects
    // with "data" and "access".
    const QJsonArray subjects = json::readValue<QJsonArray>(reply, "get-subjects");
    log(QStringLiteral("SubjectData: ") + logText(subjects));
    appendEach(m_subjects, subjects, "get-subjects");
    endLoad();
}

void LectureProveder::clearData()
{
    m_liveLectures.clear();
    m_subjects.clear();
    notify();
}

QCoro::Task<> LectureProveder::loadRecordedVideo(int subjectId)
{
    // Keyed by subject, so a failed load can tell whether the earlier recorded lectures were of
    // the same subject.
    const int generation = m_recordedLoad.begin(subjectId);
    // Emptied before sending so the previous subject's lectures are not shown while this subject
    // loads; only this load raises the loading flag.
    m_recordedLectures.clear();
    m_isLoading = true;
    notify();
    FormFields fields = studentFieldsWith(QStringLiteral("subject_id"), subjectId);
    co_await m_recordedLoad.run(
        this, generation, QStringLiteral("/recorded_lectures"), std::move(fields),
        [this](const QJsonValue& reply) { applyRecordedLectures(reply); }, [this] { endLoad(); });
}

void LectureProveder::applyRecordedLectures(const QJsonValue& reply)
{
    const QJsonObject object = objectOf(reply, "recorded_lectures");
    const QJsonArray data = json::readValue<QJsonArray>(object.value(QLatin1String("data")), "data");
    m_recordedAccess = accessOf(object);
    log(QStringLiteral("is Recorded AccessRecorded: ") + QString::number(m_recordedAccess));
    log(QStringLiteral("NewUpdateDataList: ") + logText(data));
    appendEach(m_recordedLectures, data, "data");
    endLoad();
}

void LectureProveder::endLoad()
{
    // Reached from each applier's success path and from each load's failure handler, so the flag
    // drops either way.
    m_isLoading = false;
    notify();
}

QCoro::Task<> LectureProveder::joinLectures(int lectureId, QPointer<QObject> page, QString link)
{
    // Guards against the holder being destroyed while the request is awaited.
    const QPointer<LectureProveder> alive(this);
    // Taken before the await: a page that was null from the start means no page asked, unlike one
    // that closed meanwhile.
    const bool askedByPage = !page.isNull();
    // Compared after the reply: dropStudentData raises m_session, so a join from an ended session
    // does nothing.
    const int session = m_session;
    notify();
    FormFields fields = studentFieldsWith(QStringLiteral("lecture_id"), lectureId);
    const WebOutcome outcome =
        co_await WebRequest::post(QStringLiteral("/join_lecture"), std::move(fields), WebOutcome::anObject);
    if (!alive || session != m_session)
        co_return; // the holder is gone, or the session that asked has ended
    if (!outcome.isReply()) {
        outcome.logFailure();
    } else if (const QJsonObject answer = outcome.object();
               answer.value(QLatin1String("success")) == QJsonValue(true)) {
        launchURL(link); // not awaited: a refused link is only logged
    } else if (askedByPage && !page) {
        log(QStringLiteral("Join refused after its page closed: ") +
            Messages::replyText(answer, QStringLiteral("data")));
    } else {
        Messages::postFromReply(answer, QStringLiteral("data"));
    }
    notify();
}

bool LectureProveder::isPlayableVideo(const QString& video)
{
    return WebAddress::isWeb(video);
}

void LectureProveder::sendData(const QString& video)
{
    log(QStringLiteral("sendVideo: ") + video);
    if (isPlayableVideo(video)) {
        m_currentVideo = video;
    } else {
        m_currentVideo.reset();
        log(QStringLiteral("The player opens only http and https addresses, not: ") + video);
    }
    notify();
}

QCoro::Task<bool> LectureProveder::launchURL(QString link)
{
    // Without a current registry no service is looked up; both cases log the link and report
    // false.
    LinkOpener* opener = HolderRegistry::current() ? holders().service<LinkOpener>() : nullptr;
    if (!opener) {
        log(link);
        logWarning(QStringLiteral("Could not launch ") + link);
        co_return false;
    }
    co_return opener->launchURL(link);
}

void LectureProveder::dropStudentData()
{
    m_liveLoad.forget();
    m_subjectLoad.forget();
    m_recordedLoad.forget();
    // Raising the session number makes any join still awaiting its reply ignore it.
    ++m_session;
    m_liveLectures.clear();
    m_subjects.clear();
    m_recordedLectures.clear();
    m_liveAccess = 0;
    m_recordedAccess = 0;
    m_currentVideo.reset();
    m_isLoading = false;
    notify();
}
