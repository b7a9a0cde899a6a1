#pragma once

#include "support/log_capture.h"
#include "support/test_app.h"

#include "drills/speed_math_test_provider.h"
#include "drills/vocabulary_test_provider.h"
#include "shell/menue_proveder.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <chrono>

// One drill ("speed-math" or "vocabulary") of a client with both drill holders and the pane holder,
// wired as the application wires them: every pane switch stops the vocabulary drill, then the
// speed-math drill. Tests that differ only in the drill take its name from a table column.
struct DrillRun {
    explicit DrillRun(const QString& kind, const QString& device = QStringLiteral("Android"))
        : speed(kind == QLatin1String("speed-math"))
    {
        app.registry.add<MenueProveder>();
        app.registry.add<VocabularyTestProvider>();
        app.registry.add<SpeedMathTestProvider>();
        session().customersId = 42;
        session().studentId = 42;
        session().deviceType = device;
        menu().setTimerClosers({[this] { vocabulary().closeTimer(); }, [this] { speedMath().closeTimer(); }});
        // As the application's routes do: on the desktop a drill's page is the switch of the pane,
        // which stops both drills first. Then the drill page shows the run, as it does once it is on top.
        QObject::connect(
            &app.routes, &RecordingRoutes::routed, &app.routes,
            [this](const QString& route, const QVariantMap& args) {
                if (route != QLatin1String("showDrill"))
                    return;
                const bool speedMath = args.value(QStringLiteral("drill")) == QLatin1String("speed-math");
                if (session().isDesktop())
                    menu().updateScreen(speedMath ? QStringLiteral("speed-math")
                                                  : QStringLiteral("vocabulary-questions"));
                (speedMath ? static_cast<DrillProvider&>(this->speedMath()) : vocabulary()).setOnScreen(true);
            });
    }

    // The routes that opened a page: the drill page on phones (a pane on the desktop) and the result.
    QList<RecordingRoutes::Call> pages() const
    {
        QList<RecordingRoutes::Call> opened;
        for (const RecordingRoutes::Call& call : app.routes.calls())
            if (call.route != QLatin1String("showDrill") || !session().isDesktop())
                opened << call;
        return opened;
    }

    MenueProveder& menu() { return app.registry.get<MenueProveder>(); }
    SpeedMathTestProvider& speedMath() { return app.registry.get<SpeedMathTestProvider>(); }
    VocabularyTestProvider& vocabulary() { return app.registry.get<VocabularyTestProvider>(); }
    DrillProvider& drill() { return speed ? static_cast<DrillProvider&>(speedMath()) : vocabulary(); }

    QString scoreEndpoint() const
    {
        return speed ? QStringLiteral("/speedmath-score") : QStringLiteral("/vocabulary-score");
    }
    QString questionEndpoint() const
    {
        return speed ? QStringLiteral("/speed-math") : QStringLiteral("/vocabulary-questions");
    }
    QString answerEndpoint() const
    {
        return speed ? QStringLiteral("/save-speedmath-score") : QStringLiteral("/save-vocabulary-score");
    }
    QString pane() const
    {
        return speed ? QStringLiteral("speed-math") : QStringLiteral("vocabulary-questions");
    }
    QString title() const { return speed ? QStringLiteral("Speed Math") : QStringLiteral("Vocabulary"); }
    QString scoreKey() const
    {
        return speed ? QStringLiteral("speed_score") : QStringLiteral("vocabulary_score");
    }
    QString totalKey() const
    {
        return speed ? QStringLiteral("speed_total") : QStringLiteral("vocabulary_total");
    }
    QString listKey() const { return speed ? QStringLiteral("checkListData") : QStringLiteral("checkList"); }
    int secondsPerQuestion() const { return speed ? 90 : 20; }

    QCoro::Task<> start(int testCount)
    {
        return speed ? speedMath().loadSpeedmathScore(testCount)
                     : vocabulary().loadVocabularyScore(testCount);
    }

    // A question reply of this drill whose right option is answer and whose other options are others;
    // marker goes into the question text, so a test can tell this reply in the log.
    QByteArray question(const QString& answer, const QStringList& others,
                        const QString& marker = QStringLiteral("q")) const
    {
        QJsonObject reply;
        if (speed) {
            reply = {{QStringLiteral("success"), true},
                     {QStringLiteral("Equation_type"), QStringLiteral("addition")},
                     {QStringLiteral("Equation"), marker},
                     {QStringLiteral("Answer"), answer},
                     {QStringLiteral("options"), QJsonArray::fromStringList(QStringList{answer} + others)}};
        } else {
            QJsonArray options;
            for (const QString& other : others)
                options.append(QJsonObject{{QStringLiteral("word"), other}});
            reply = {{QStringLiteral("random_record"),
                      QJsonArray{QJsonObject{
                          {QStringLiteral("id"), 3},
                          {QStringLiteral("is_deleted"), false},
                          {QStringLiteral("word"), answer},
                          {QStringLiteral("meaning"), marker},
                          {QStringLiteral("created_at"), QStringLiteral("2024-05-01T10:00:00.000000Z")},
                          {QStringLiteral("updated_at"), QStringLiteral("2024-05-01T10:00:00.000000Z")}}}},
                     {QStringLiteral("options"), options}};
        }
        return QJsonDocument(reply).toJson(QJsonDocument::Compact);
    }

    void serve(const QString& endpoint, const QByteArray& body, int delayMs = 0)
    {
        HttpResponse response = FakeService::jsonAfter(body, delayMs);
        app.service.setResponse(QStringLiteral("/api") + endpoint, response);
    }
    void serveQuestion(const QString& marker = QStringLiteral("q"))
    {
        serve(questionEndpoint(),
              question(QStringLiteral("Candid"),
                       {QStringLiteral("candid"), QStringLiteral("Candid "), QStringLiteral("Frank")},
                       marker));
    }
    void serveAnswers() { serve(answerEndpoint(), R"({"status":"success"})"); }

    // A fresh run of testCount questions with its first question open.
    void startFresh(int testCount)
    {
        serve(scoreEndpoint(), R"({"status":"success","score":[]})");
        serveQuestion();
        serveAnswers();
        QCoro::waitFor(start(testCount));
        QTRY_VERIFY(drill().isQuestionOpen());
    }

    bool tap(const QString& text) { return drill().takeAnswer(int(drill().options().indexOf(text))); }
    int tick(int times = 1) { return app.ticks.fire(DrillProvider::questionTick, times); }
    int pauseTick(int times = 1) { return app.ticks.fire(DrillProvider::pauseTick, times); }
    int runningTimers() const { return app.ticks.running(); }

    // Requests sent to endpoint so far, counted from the request lines the client writes as it sends.
    int sent(const QString& endpoint) const
    {
        return int(log.lines().count(session().apiBaseUrl + endpoint));
    }
    QList<FakeService::Request> received(const QString& endpoint) const
    {
        return app.service.requestsTo(QStringLiteral("/api") + endpoint);
    }

    bool speed;
    LogCapture log;
    TestApp app;
};
