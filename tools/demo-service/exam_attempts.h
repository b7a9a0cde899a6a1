#pragma once

#include "http_server.h"

#include <QDir>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <utility>

// The test attempts of the demo service, kept in memory for as long as it runs: a start opens an attempt
// (or continues the student's open one), saves and a pause keep its answers and time, the end scores it
// and the result reads the score back. Each test has as many questions as its card says, drawn in turn
// from the sample questions. The test lists show each student's own attempts: a submitted test as
// finished, a paused one as paused. Every answer has the status 200; a refusal says so with
// "success": false and a "message" (a save refuses an answer longer than 40 characters).
class ExamAttempts {
public:
    explicit ExamAttempts(const QDir& dataDir);

    HttpResponse start(const HttpRequest& request);
    HttpResponse save(const HttpRequest& request);
    HttpResponse pause(const HttpRequest& request);
    HttpResponse end(const HttpRequest& request);
    HttpResponse result(const HttpRequest& request);
    // A sample test list with its "results" and "pause" flags turned to the asking student's attempts.
    QJsonObject testList(const HttpRequest& request, QJsonObject list) const;

private:
    struct Question {
        QJsonObject record; // as the client gets it, without the correct answer
        QString correct;
    };
    struct Answer {
        QString answerId = QStringLiteral("0");
        int timeTaken = 0;
        int attempted = 0;
        int bookmarked = 0;
    };
    struct Attempt {
        int resultId = 0;
        int studentId = 0;
        int testId = 0;
        int timeLeft = 0;
        int activeQuestion = 0;
        bool ended = false;
        bool paused = false;
        QList<Answer> answers;
        QString createdAt;
        QString updatedAt;
    };
    struct Score {
        int right = 0;
        int wrong = 0;
        int notAttempted = 0;
        int bookmarked = 0;
        int marks = 0;
        int percentage = 0;
    };

    // The catalogue's record of a test, from the catalogue's sample lists, when it lists the test.
    std::optional<std::pair<QJsonObject, bool>> catalogueTest(int testId) const;
    Attempt& open(int studentId, int testId, const QJsonObject& test, bool paused, int questionCount);
    Attempt* find(const HttpRequest& request);
    QJsonObject testRecord(int testId, const QJsonObject& catalogue) const;
    // The questions of a test: as many as its card lists, each a sample question under the test's own
    // question id.
    QList<Question> questionsOf(int testId, const QJsonObject& catalogue) const;
    QList<Question> questionsOf(int testId) const;
    QJsonArray questionRecords(const HttpRequest& request, const QList<Question>& questions) const;
    QJsonArray answerRecords(const Attempt& attempt, const QList<Question>& questions) const;
    Score score(const Attempt& attempt) const;

    QDir m_dataDir;
    QList<Question> m_questions;              // the samples
    QMap<int, Attempt> m_attempts;            // by result id
    QMap<std::pair<int, int>, int> m_started; // (student, test) -> result id of the latest attempt
    int m_nextResultId = 7001;
};
