/*
 * Serves the exam endpoints from attempts kept in memory. The constructor loads the sample
 * questions once and strips each one's correct answer into a separate field. Every request
 * rebuilds a test's question list from its catalogue card through catalogueTest and questionsOf.
 * While the data files stay the same, index i names the same question and id at start, save and
 * scoring. start opens or resumes an attempt through open. save, pause, end and result reach it
 * through find, which needs the result id, student and test to agree. m_started points from each
 * (student, test) pair to its latest attempt, and both resuming and testList rely on it.
 */
#include "exam_attempts.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Used by mediaBase whenever the Host header is not a loopback name with an optional port.
const QString fallbackHost = QStringLiteral("127.0.0.1:8787");
// Durations on the test cards are in minutes, while attempts keep timeLeft in seconds.
constexpr int secondsPerMinute = 60;

HttpResponse reply(const QJsonObject& object)
{
    return HttpResponse::json(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The longest answer a save takes: a one-liner answer is a number or a few words.
constexpr qsizetype maxAnswerLength = 40;

// Exam refusals use "success": false, unlike the drill routes, which use "status": "error".
HttpResponse refusal(const QString& message)
{
    return reply({{QStringLiteral("success"), false}, {QStringLiteral("message"), message}});
}

// A missing file gives a null document, so later object() or array() calls give empty values.
QJsonDocument readJson(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
}

// A decimal field of the request; nothing when it is missing or not a plain number.
std::optional<int> number(const HttpRequest& request, const char* name)
{
    // Nine digits at most keeps the value inside int range (999999999), so toInt cannot overflow.
    // A leading "+", spaces or decimals make the field count as absent.
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]{1,9}$"));
    const QString text = request.field(QLatin1String(name));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

// Empty, "0" and any case of "null" count as unanswered. "0" is also the answerId of a fresh
// Answer, so untouched questions score as not attempted.
bool isNoAnswer(const QString& answer)
{
    return answer.isEmpty() || answer == QLatin1String("0") ||
           answer.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0;
}

QString now()
{
    // UTC ISO-8601 with milliseconds, stored as text in createdAt and updatedAt.
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// The address the client reached the service at, for the pictures inside question texts; only a
// loopback name is trusted.
QString mediaBase(const HttpRequest& request)
{
    static const QRegularExpression loopback(QStringLiteral("^(127\\.0\\.0\\.1|localhost)(:[0-9]{1,5})?$"));
    const QString host = QString::fromLatin1(request.header("host"));
    return QStringLiteral("http://%1/media").arg(loopback.match(host).hasMatch() ? host : fallbackHost);
}

} // namespace

// A missing file or a missing "questions" key leaves m_questions empty, and then start refuses
// every test.
ExamAttempts::ExamAttempts(const QDir& dataDir)
    : m_dataDir(dataDir)
{
    const QJsonArray questions = readJson(dataDir.filePath(QStringLiteral("exams/session/questions.json")))
                                     .object()
                                     .value(QStringLiteral("questions"))
                                     .toArray();
    for (const QJsonValue& value : questions) {
        QJsonObject record = value.toObject();
        // take removes the correct answer from the record, so the record sent to clients never
        // contains it.
        const QString correct = record.take(QStringLiteral("correct_answer")).toString();
        m_questions.append({record, correct});
    }
}

// Files are scanned in name order, and the first mock with a matching id wins. The bool is true
// only when the "pause" array has the value 1 at the same index as that mock.
std::optional<std::pair<QJsonObject, bool>> ExamAttempts::catalogueTest(int testId) const
{
    const QDir lists(m_dataDir.filePath(QStringLiteral("exams/test_lists")));
    for (const QString& name : lists.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        const QJsonObject list = readJson(lists.filePath(name)).object();
        const QJsonArray mocks = list.value(QStringLiteral("mocks")).toArray();
        const QJsonArray pause = list.value(QStringLiteral("pause")).toArray();
        for (qsizetype i = 0; i < mocks.size(); ++i)
            if (mocks.at(i).toObject().value(QStringLiteral("id")).toInt() == testId)
                return std::pair{mocks.at(i).toObject(), i < pause.size() && pause.at(i).toInt() == 1};
    }
    return std::nullopt;
}

QJsonObject ExamAttempts::testRecord(int testId, const QJsonObject& catalogue) const
{
    // Only string values from the card are used; a number or a missing key falls back to the
    // default text.
    const auto text = [&](const QString& key, const QString& fallback) {
        const QJsonValue value = catalogue.value(key);
        return value.isString() ? value.toString() : fallback;
    };
    QJsonObject record{
        {QStringLiteral("id"), testId},
        {QStringLiteral("mock_title"),
         text(QStringLiteral("mock_title"), QStringLiteral("Practice Test %1").arg(testId))},
        {QStringLiteral("mock_duration"), text(QStringLiteral("mock_duration"), QStringLiteral("15"))},
        {QStringLiteral("pass_per"), text(QStringLiteral("pass_per"), QStringLiteral("40"))},
        {QStringLiteral("negative_marks"), text(QStringLiteral("negative_marks"), QStringLiteral("0.25"))}};
    // total_marks is copied only when the card holds it as a number.
    if (catalogue.value(QStringLiteral("total_marks")).isDouble())
        record[QStringLiteral("total_marks")] = catalogue.value(QStringLiteral("total_marks")).toInt();
    return record;
}

QList<ExamAttempts::Question> ExamAttempts::questionsOf(int testId, const QJsonObject& catalogue) const
{
    // Caps a test at 200 questions whatever the card says.
    constexpr int mostQuestions = 200;
    if (m_questions.isEmpty())
        return {};
    // A missing or non-numeric total_questions uses the sample count. For example, 5 samples and
    // total_questions 12 give 12 questions, and question i is sample i % 5.
    const int count = std::clamp(
        catalogue.value(QStringLiteral("total_questions")).toInt(int(m_questions.size())), 0, mostQuestions);
    // The card's "question_ids" name the questions when they read as a list of numbers.
    const QJsonArray listed =
        QJsonDocument::fromJson(catalogue.value(QStringLiteral("question_ids")).toString().toUtf8()).array();
    QList<Question> questions;
    for (int i = 0; i < count; ++i) {
        Question question = m_questions.at(i % m_questions.size());
        const QJsonValue id = i < listed.size() ? listed.at(i) : QJsonValue();
        // The generated id is testId*1000+i+1, so test 12 numbers its questions 12001, 12002 and
        // so on. A numeric entry of question_ids overrides this at the same index.
        question.record[QStringLiteral("id")] = id.isDouble() ? id.toInt() : testId * 1000 + i + 1;
        questions.append(question);
    }
    return questions;
}

// Used when no card is at hand; a test missing from the catalogue is built from an empty card,
// which gives the same defaults as at start.
QList<ExamAttempts::Question> ExamAttempts::questionsOf(int testId) const
{
    const auto catalogue = catalogueTest(testId);
    return questionsOf(testId, catalogue ? catalogue->first : QJsonObject());
}

ExamAttempts::Attempt& ExamAttempts::open(int studentId, int testId, const QJsonObject& test, bool paused,
                                          int questionCount)
{
    // Only the latest attempt of this student and test is checked. If it is still open it is
    // unpaused and returned as it is, whatever is passed now.
    const auto key = std::pair{studentId, testId};
    const auto latest = m_started.constFind(key);
    if (latest != m_started.cend() && !m_attempts[*latest].ended) {
        m_attempts[*latest].paused = false;
        return m_attempts[*latest];
    }

    Attempt attempt;
    // Result ids start at 7001 and grow by one per new attempt for as long as the service runs.
    attempt.resultId = m_nextResultId++;
    attempt.studentId = studentId;
    attempt.testId = testId;
    // A duration that reads as 0 or not a number still gives one minute. The default "15" gives
    // 900 seconds.
    attempt.timeLeft =
        std::max(1, test.value(QStringLiteral("mock_duration")).toString().toInt()) * secondsPerMinute;
    attempt.answers.resize(questionCount);
    attempt.createdAt = attempt.updatedAt = now();
    // A test that the catalogue shows as paused continues with two answers saved and some time gone.
    if (paused && latest == m_started.cend() && attempt.answers.size() >= 2) {
        attempt.answers[0] = {m_questions.at(0).correct, 40, 1, 0};
        attempt.answers[1] = {QStringLiteral("3"), 55, 1, 1};
        attempt.activeQuestion = 2;
        attempt.timeLeft = std::max(secondsPerMinute, attempt.timeLeft - 4 * secondsPerMinute);
    }
    // Records this attempt as the pair's latest, so later starts resume it until it ends.
    m_started[key] = attempt.resultId;
    return m_attempts[attempt.resultId] = attempt;
}

QJsonArray ExamAttempts::questionRecords(const HttpRequest& request, const QList<Question>& questions) const
{
    const QString base = mediaBase(request);
    QJsonArray records;
    for (const Question& question : questions) {
        QJsonObject record = question.record;
        // "{media}" inside the question and paragraph texts becomes the media address of the
        // request's host. This happens on a copy, so the stored records keep the placeholder.
        for (const char* key : {"question", "paragraph"})
            if (record.value(QLatin1String(key)).isString())
                record[QLatin1String(key)] =
                    record.value(QLatin1String(key)).toString().replace(QLatin1String("{media}"), base);
        records.append(record);
    }
    return records;
}

QJsonArray ExamAttempts::answerRecords(const Attempt& attempt, const QList<Question>& questions) const
{
    QJsonArray records;
    // One record per question with an answer slot. Ids are resultId*1000+i, so attempt 7001
    // numbers its answers 7001000, 7001001 and so on.
    for (qsizetype i = 0; i < attempt.answers.size() && i < questions.size(); ++i) {
        const Answer& answer = attempt.answers.at(i);
        records.append(
            QJsonObject{{QStringLiteral("id"), attempt.resultId * 1000 + int(i)},
                        {QStringLiteral("time_taken"), answer.timeTaken},
                        {QStringLiteral("question_id"), questions.at(i).record.value(QStringLiteral("id"))},
                        {QStringLiteral("answer_id"), answer.answerId},
                        {QStringLiteral("attempted"), answer.attempted},
                        {QStringLiteral("bookmarked"), answer.bookmarked}});
    }
    return records;
}

HttpResponse ExamAttempts::start(const HttpRequest& request)
{
    const std::optional<int> student = number(request, "student_id");
    const std::optional<int> testId = number(request, "test_id");
    // A bad student id and a bad test id get the same message as an unknown test.
    if (!student || !testId || *testId <= 0)
        return refusal(QStringLiteral("The test could not be found."));
    const auto catalogue = catalogueTest(*testId);
    const QJsonObject listed = catalogue ? catalogue->first : QJsonObject();
    // A test missing from the catalogue, or without "is_accessible", is treated as open. Only an
    // explicit value other than 1 locks it.
    if (listed.value(QStringLiteral("is_accessible")).toInt(1) != 1)
        return reply({{QStringLiteral("success"), false},
                      {QStringLiteral("type"), QStringLiteral("1")},
                      {QStringLiteral("message"), QStringLiteral("Buy a course to unlock this test.")}});
    const QList<Question> questions = questionsOf(*testId, listed);
    if (questions.isEmpty())
        return refusal(QStringLiteral("This test has no questions yet."));
    const QJsonObject test = testRecord(*testId, listed);
    // This must be worked out before open, because open records a new attempt under the pair.
    // Checked afterwards, every start would look like a resume.
    const bool resumed =
        m_started.contains({*student, *testId}) && !m_attempts[m_started[{*student, *testId}]].ended;
    // The paused flag comes from the catalogue file, but open only uses it for a first attempt.
    const Attempt& attempt =
        open(*student, *testId, test, catalogue && catalogue->second, int(questions.size()));
    const QJsonObject result{{QStringLiteral("id"), attempt.resultId},
                             {QStringLiteral("mock_test_id"), attempt.testId},
                             {QStringLiteral("student_id"), attempt.studentId},
                             {QStringLiteral("time_left"), attempt.timeLeft},
                             {QStringLiteral("active_question"), attempt.activeQuestion},
                             {QStringLiteral("is_end"), 0},
                             {QStringLiteral("is_resume"), resumed ? 1 : 0},
                             {QStringLiteral("created_at"), attempt.createdAt},
                             {QStringLiteral("updated_at"), attempt.updatedAt}};
    return reply({{QStringLiteral("success"), true},
                  {QStringLiteral("message"), resumed ? QStringLiteral("Welcome back! Your test continues.")
                                                      : QStringLiteral("Your test has started.")},
                  {QStringLiteral("test"), QJsonArray{test}},
                  {QStringLiteral("result"), QJsonArray{result}},
                  {QStringLiteral("questions"), questionRecords(request, questions)},
                  {QStringLiteral("answers"), answerRecords(attempt, questions)}});
}

// Returns null unless all three ids are plain numbers, the result id exists, and that attempt
// belongs to the given student and test. A result id taken from another student's attempt is
// therefore not found.
ExamAttempts::Attempt* ExamAttempts::find(const HttpRequest& request)
{
    const std::optional<int> student = number(request, "student_id");
    const std::optional<int> testId = number(request, "test_id");
    const std::optional<int> resultId = number(request, "result_id");
    if (!student || !testId || !resultId || !m_attempts.contains(*resultId))
        return nullptr;
    Attempt& attempt = m_attempts[*resultId];
    return attempt.studentId == *student && attempt.testId == *testId ? &attempt : nullptr;
}

HttpResponse ExamAttempts::save(const HttpRequest& request)
{
    Attempt* attempt = find(request);
    if (!attempt)
        return refusal(QStringLiteral("The test could not be found."));
    if (attempt->ended)
        return refusal(QStringLiteral("This test has already been submitted."));
    const std::optional<int> index = number(request, "question_no");
    const std::optional<int> questionId = number(request, "question_id");
    // The question list is rebuilt rather than stored. The sent question_id must equal the id at
    // question_no, so a stale client cannot save against a shifted list.
    const QList<Question> questions = questionsOf(attempt->testId);
    if (!index || *index < 0 || *index >= attempt->answers.size() || *index >= questions.size() ||
        !questionId || questions.at(*index).record.value(QStringLiteral("id")).toInt() != *questionId)
        return refusal(QStringLiteral("The question could not be found."));

    const QString answerText = request.field(QStringLiteral("answer"));
    if (answerText.size() > maxAnswerLength)
        return refusal(QStringLiteral("The answer is too long."));
    // Only the exact value "1" bookmarks. A save with any other value clears an earlier bookmark
    // on that question.
    const int bookmarked = request.field(QStringLiteral("is_bookmarked")) == QLatin1String("1") ? 1 : 0;
    // A missing or negative time_taken is stored as 0. An empty answer is stored as not attempted
    // and clears the earlier one.
    attempt->answers[*index] = {answerText, std::max(0, number(request, "time_taken").value_or(0)),
                                answerText.isEmpty() ? 0 : 1, bookmarked};
    attempt->activeQuestion = *index;
    // time_left is only taken when it is a number of zero or more; otherwise the stored time is
    // kept.
    if (const std::optional<int> left = number(request, "time_left"); left && *left >= 0)
        attempt->timeLeft = *left;
    attempt->updatedAt = now();
    // A bookmark wins the message even when an answer was also sent or cleared.
    const QString message = bookmarked             ? QStringLiteral("Marked for review.")
                            : answerText.isEmpty() ? QStringLiteral("Response cleared.")
                                                   : QStringLiteral("Answer saved.");
    return reply({{QStringLiteral("success"), true}, {QStringLiteral("message"), message}});
}

HttpResponse ExamAttempts::pause(const HttpRequest& request)
{
    Attempt* attempt = find(request);
    if (!attempt)
        return refusal(QStringLiteral("The test could not be found."));
    if (attempt->ended)
        return refusal(QStringLiteral("This test has already been submitted."));
    // Only the flag changes. The next start unpauses the attempt through open, and testList shows
    // the test as paused until then.
    attempt->paused = true;
    attempt->updatedAt = now();
    return reply({{QStringLiteral("success"), true},
                  {QStringLiteral("message"),
                   QStringLiteral("Test paused. Continue it any time from the test list.")}});
}

HttpResponse ExamAttempts::end(const HttpRequest& request)
{
    Attempt* attempt = find(request);
    if (!attempt)
        return refusal(QStringLiteral("The test could not be found."));
    if (attempt->ended)
        return refusal(QStringLiteral("This test has already been submitted."));
    if (const std::optional<int> left = number(request, "time_left"); left && *left >= 0)
        attempt->timeLeft = *left;
    // Once ended, save, pause and end all refuse this attempt, and the next start opens a new one.
    attempt->ended = true;
    attempt->updatedAt = now();
    return reply({{QStringLiteral("success"), true},
                  {QStringLiteral("message"), QStringLiteral("Test submitted successfully.")}});
}

ExamAttempts::Score ExamAttempts::score(const Attempt& attempt) const
{
    Score score;
    int maximum = 0;
    // Scoring uses the test's current question list, matched by index against the stored answers.
    const QList<Question> questions = questionsOf(attempt.testId);
    for (qsizetype i = 0; i < attempt.answers.size() && i < questions.size(); ++i) {
        const Answer& answer = attempt.answers.at(i);
        const Question& question = questions.at(i);
        // The maximum is the sum of every question's marks, answered or not.
        maximum += question.record.value(QStringLiteral("marks")).toInt();
        score.bookmarked += answer.bookmarked;
        if (isNoAnswer(answer.answerId)) {
            ++score.notAttempted;
        } else if (answer.answerId.trimmed().compare(question.correct, Qt::CaseInsensitive) == 0) {
            ++score.right;
            score.marks += question.record.value(QStringLiteral("marks")).toInt();
        } else {
            ++score.wrong;
            // negative_marks is read with toInt, so the penalty is taken as a whole number.
            score.marks -= question.record.value(QStringLiteral("negative_marks")).toInt();
        }
    }
    // Integer division, floored at 0. For example, 7 marks out of 20 give 35, and a negative total
    // gives 0.
    score.percentage = maximum > 0 ? std::max(0, score.marks * 100 / maximum) : 0;
    return score;
}

HttpResponse ExamAttempts::result(const HttpRequest& request)
{
    const Attempt* attempt = find(request);
    if (!attempt)
        return refusal(QStringLiteral("The result could not be found."));
    // Only a submitted attempt has a result; an open or paused one is refused.
    if (!attempt->ended)
        return refusal(QStringLiteral("The test has not been submitted yet."));
    const Score s = score(*attempt);
    const QJsonObject record{{QStringLiteral("id"), attempt->resultId},
                             {QStringLiteral("is_deleted"), false},
                             {QStringLiteral("mock_test_id"), attempt->testId},
                             {QStringLiteral("student_id"), attempt->studentId},
                             {QStringLiteral("time_left"), attempt->timeLeft},
                             {QStringLiteral("active_question"), attempt->activeQuestion},
                             {QStringLiteral("attempted"), s.right + s.wrong},
                             {QStringLiteral("not_attempted"), s.notAttempted},
                             {QStringLiteral("right_answered"), s.right},
                             {QStringLiteral("wrong_answered"), s.wrong},
                             {QStringLiteral("bookmarked"), s.bookmarked},
                             {QStringLiteral("marks"), s.marks},
                             {QStringLiteral("percentage"), s.percentage},
                             {QStringLiteral("is_end"), 1},
                             {QStringLiteral("is_resume"), 0},
                             {QStringLiteral("created_at"), attempt->createdAt},
                             {QStringLiteral("updated_at"), attempt->updatedAt}};
    return reply({{QStringLiteral("success"), true},
                  {QStringLiteral("message"), QStringLiteral("Result found.")},
                  {QStringLiteral("result"), QJsonArray{record}}});
}

// A request without a student id gets the list back unchanged.
QJsonObject ExamAttempts::testList(const HttpRequest& request, QJsonObject list) const
{
    const std::optional<int> student = number(request, "student_id");
    if (!student)
        return list;
    const QJsonArray mocks = list.value(QStringLiteral("mocks")).toArray();
    QJsonArray results = list.value(QStringLiteral("results")).toArray();
    QJsonArray pause = list.value(QStringLiteral("pause")).toArray();
    for (qsizetype i = 0; i < mocks.size(); ++i) {
        const auto latest =
            m_started.constFind({*student, mocks.at(i).toObject().value(QStringLiteral("id")).toInt()});
        if (latest == m_started.cend())
            continue;
        const Attempt& attempt = m_attempts[*latest];
        // Attempts that are still open and not paused leave the file's flags as they are.
        if (!attempt.ended && !attempt.paused)
            continue;
        // Pads both arrays with zeros up to this mock's index, so a short array in the file can
        // still take the flag.
        while (results.size() <= i)
            results.append(0);
        while (pause.size() <= i)
            pause.append(0);
        // A submitted attempt shows as finished and not paused; a paused one shows the other way
        // round.
        results[i] = attempt.ended ? 1 : 0;
        pause[i] = attempt.ended ? 0 : 1;
    }
    list[QStringLiteral("results")] = results;
    list[QStringLiteral("pause")] = pause;
    return list;
}
