#pragma once

#include "support/log_capture.h"
#include "support/pages/page_test_app.h"

#include "drills/pages/drill_option_tile.h"
#include "drills/pages/drill_screen.h"
#include "drills/speed_math_test_provider.h"
#include "drills/vocabulary_test_provider.h"
#include "shell/desktop/layout_screen.h"
#include "shell/desktop/menue_screen.h"
#include "shell/menue_proveder.h"
#include "shell/pages/dashboard_drill_tile.h"
#include "shell/pages/menue_row.h"
#include "widgets/loading_stack.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// A client with every holder and page of the application on a shown navigator, a FakeService behind
// it and the screen set of device ("Windows" or a phone). Drill pages are opened as the drill's holder
// opens them; ticks are fired by hand.
struct DrillPageApp {
    DrillPageApp(const QString& kind, const QString& device, QSize window)
        : speed(kind == QLatin1String("speed-math"))
    {
        app.registerAll();
        session().customersId = session().studentId = 42;
        session().deviceType = device;
        app.navigator.push(new Page);
        app.navigator.resize(window);
        app.navigator.show();
        serveAnswers();
    }

    SpeedMathTestProvider& speedMath() { return app.registry.get<SpeedMathTestProvider>(); }
    VocabularyTestProvider& vocabulary() { return app.registry.get<VocabularyTestProvider>(); }
    DrillProvider& drill() { return speed ? static_cast<DrillProvider&>(speedMath()) : vocabulary(); }
    MenueProveder& menu() { return app.registry.get<MenueProveder>(); }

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
    int secondsPerQuestion() const { return speed ? 90 : 20; }

    void serve(const QString& endpoint, const QByteArray& body, int delayMs = 0)
    {
        HttpResponse response = FakeService::jsonAfter(body, delayMs);
        app.service.setResponse(QStringLiteral("/api") + endpoint, response);
    }
    void serveAnswers() { serve(answerEndpoint(), R"({"status":"success"})"); }
    void serveScore(int attempted, int correct, int delayMs = 0)
    {
        const QJsonArray score{QJsonObject{{QStringLiteral("attempted_questions"), attempted},
                                           {QStringLiteral("correct_answers"), correct}}};
        serve(scoreEndpoint(),
              QJsonDocument(QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                                        {QStringLiteral("score"), score}})
                  .toJson(),
              delayMs);
    }
    void serveFreshScore() { serve(scoreEndpoint(), R"({"status":"success","score":[]})"); }
    // A question of this drill: speed math shows options in the order given, with answer as
    // "Answer"; the vocabulary drill's first record is answer with its meaning, and others are the
    // further choices (the holder shuffles them).
    void serveQuestion(const QString& text, const QString& answer, const QStringList& options,
                       int delayMs = 0)
    {
        QJsonObject reply;
        if (speed) {
            reply = {{QStringLiteral("success"), true},
                     {QStringLiteral("Equation_type"), QStringLiteral("addition")},
                     {QStringLiteral("Equation"), text},
                     {QStringLiteral("Answer"), answer},
                     {QStringLiteral("options"), QJsonArray::fromStringList(options)}};
        } else {
            QJsonArray others;
            for (const QString& option : options)
                others.append(QJsonObject{{QStringLiteral("word"), option}});
            reply = {
                {QStringLiteral("random_record"), QJsonArray{QJsonObject{{QStringLiteral("id"), 3},
                                                                         {QStringLiteral("word"), answer},
                                                                         {QStringLiteral("meaning"), text}}}},
                {QStringLiteral("options"), others}};
        }
        serve(questionEndpoint(), QJsonDocument(reply).toJson(QJsonDocument::Compact), delayMs);
    }
    void serveFourOptions()
    {
        serveQuestion(
            QStringLiteral("7 + 5 ="), QStringLiteral("12"),
            {QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("11"), QStringLiteral("14")});
    }

    QCoro::Task<> start(int testCount)
    {
        return speed ? speedMath().loadSpeedmathScore(testCount)
                     : vocabulary().loadVocabularyScore(testCount);
    }
    // Starts a run and waits until its drill page shows the first question open; nullptr when it does
    // not within the wait.
    DrillScreen* startAndShow(int testCount)
    {
        QCoro::waitFor(start(testCount));
        const bool shown = QTest::qWaitFor(
            [&] { return drill().isQuestionOpen() && screen() && !screen()->loading()->isLoading(); }, 5000);
        return shown ? screen() : nullptr;
    }
    // The tile of the drill on the home page on top (the dashboard's or the phone home's).
    DashboardDrillTile* drillTile() const
    {
        Page* top = app.navigator.top();
        const QString label = speed ? QStringLiteral("Speed Math") : QStringLiteral("Vocabulary");
        for (DashboardDrillTile* tile :
             top ? top->findChildren<DashboardDrillTile*>() : QList<DashboardDrillTile*>())
            if (tile->text() == label && tile->isVisible())
                return tile;
        return nullptr;
    }

    // The drill page shown: the phone page on top, or the pane of the desktop layout on top.
    DrillScreen* screen() const
    {
        Page* top = app.navigator.top();
        if (auto* page = qobject_cast<DrillScreen*>(top))
            return page;
        return top ? top->findChild<DrillScreen*>() : nullptr;
    }

    // Taps the entry of the side menu of the desktop layout on top; false when there is none.
    bool tapMenu(const QString& entry) const
    {
        auto* layout = qobject_cast<LayoutScreen*>(app.navigator.top());
        MenueRow* row = layout ? layout->sideMenu()->row(entry) : nullptr;
        if (!row)
            return false;
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 5, row->height() / 2));
        return true;
    }
    // Leaves the drill as the student does: the side menu's "Home" on the desktop, the back action on a
    // phone.
    bool leaveDrill()
    {
        return session().isDesktop() ? tapMenu(QStringLiteral("Home")) : app.navigator.back();
    }

    // The shown option tile of that text; nullptr when there is none.
    DrillOptionTile* tile(const QString& text) const
    {
        for (DrillOptionTile* tile : screen() ? screen()->tiles() : QList<DrillOptionTile*>())
            if (tile->text() == text)
                return tile;
        return nullptr;
    }
    // Clicks the option tile of that text once the page shows it (the page builds its tiles in a queued
    // refresh after the holder opens the question); false when none comes within 5 s.
    bool tapTile(const QString& text) const
    {
        return QTest::qWaitFor([&] { return tile(text) != nullptr; }, 5000) && click(tile(text));
    }
    // Clicks the widget; false when there is none to click.
    static bool click(QWidget* widget)
    {
        if (!widget)
            return false;
        QTest::mouseClick(widget, Qt::LeftButton);
        return true;
    }
    int tick(int times = 1) { return app.ticks.fire(DrillProvider::questionTick, times); }
    int pauseTick(int times = 1) { return app.ticks.fire(DrillProvider::pauseTick, times); }
    int posts() const
    {
        return int(app.service.requestsTo(QStringLiteral("/api") + answerEndpoint()).size());
    }
    // Lets the page's queued refresh and paints run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    bool speed;
    LogCapture log;
    PageTestApp app;
};
