#include "support/manual_tick_source.h"

#include "core/holder_registry.h"
#include "exams/exam_clock.h"
#include "exams/legend_counts.h"

#include <QSignalSpy>
#include <QtTest>

using namespace std::chrono_literals;
using Question = LegendCounts::Question;

Q_DECLARE_METATYPE(LegendCounts::Question)

namespace {

// A clock whose tickers tick only when the test fires them.
struct ClockRun {
    ClockRun()
    {
        registry.provide<TickSource>(&ticks);
        HolderRegistry::setCurrent(&registry);
    }
    ~ClockRun() { HolderRegistry::setCurrent(nullptr); }
    ClockRun(const ClockRun&) = delete;
    ClockRun& operator=(const ClockRun&) = delete;

    // Starts both as an attempt's start does.
    void start(int timeLeft)
    {
        clock.setTimeLeft(timeLeft);
        clock.startCountdown();
        clock.startElapsed();
    }
    int fire(int times = 1) { return ticks.fire(1000ms, times); }
    int running() const { return ticks.running(1000ms); }

    ManualTickSource ticks;
    HolderRegistry registry;
    ExamClock clock;
    QSignalSpy texts{&clock, &ExamClock::timerTextChanged};
    QSignalSpy timeUp{&clock, &ExamClock::timeUp};
    QSignalSpy ticked{&clock, &ExamClock::ticked};
};

QStringList textsOf(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& args : spy)
        texts << args.first().toString();
    return texts;
}

QList<int> countsOf(const LegendCounts& counts)
{
    return {counts.answered, counts.notAnswered, counts.marked, counts.answeredMarked};
}

Question saved(const std::optional<QString>& answerId, int bookmarked = 0)
{
    return {answerId, bookmarked, false};
}

Question unsaved(const std::optional<QString>& answerId, int bookmarked = 0)
{
    return {answerId, bookmarked, true};
}

} // namespace

class TestExamClock : public QObject {
    Q_OBJECT
private slots:
    // The text at once and after one tick; a time left of zero or below runs out at the first tick and
    // keeps its text (only a start reply can bring one below zero).
    void text_data()
    {
        QTest::addColumn<int>("timeLeft");
        QTest::addColumn<QString>("atOnce");
        QTest::addColumn<QString>("afterOneTick");
        QTest::newRow("0") << 0 << QStringLiteral("00:00") << QStringLiteral("00:00");
        QTest::newRow("1") << 1 << QStringLiteral("00:01") << QStringLiteral("00:00");
        QTest::newRow("59") << 59 << QStringLiteral("00:59") << QStringLiteral("00:58");
        QTest::newRow("60") << 60 << QStringLiteral("01:00") << QStringLiteral("00:59");
        QTest::newRow("90") << 90 << QStringLiteral("01:30") << QStringLiteral("01:29");
        QTest::newRow("3600") << 3600 << QStringLiteral("60:00") << QStringLiteral("59:59");
        QTest::newRow("3661") << 3661 << QStringLiteral("61:01") << QStringLiteral("61:00");
        QTest::newRow("6000") << 6000 << QStringLiteral("100:00") << QStringLiteral("99:59");
        QTest::newRow("-5") << -5 << QStringLiteral("00:55") << QStringLiteral("00:55");
        QTest::newRow("-65") << -65 << QStringLiteral("-1:55") << QStringLiteral("-1:55");
    }
    void text()
    {
        QFETCH(int, timeLeft);
        QFETCH(QString, atOnce);
        QFETCH(QString, afterOneTick);
        ClockRun run;
        run.start(timeLeft);
        QCOMPARE(run.clock.text(), atOnce);
        QCOMPARE(ExamClock::timerText(timeLeft), atOnce);
        QCOMPARE(run.clock.timeLeftSent(), timeLeft);

        run.fire();
        QCOMPARE(run.clock.text(), afterOneTick);
        const bool ranOut = timeLeft <= 0;
        QCOMPARE(run.timeUp.count(), ranOut ? 1 : 0);
        QCOMPARE(textsOf(run.texts), ranOut ? QStringList{} : QStringList{afterOneTick});
        QCOMPARE(run.clock.isCountdownRunning(), !ranOut);
        QCOMPARE(run.clock.elapsed(), 1);
    }

    // Each tick counts down the time left (and the time left sent with it) and counts up the elapsed
    // seconds; the tick after 00:00 finds no time left once: the countdown stops, the elapsed counter
    // goes on.
    void theCountdownRunsOutOnce()
    {
        ClockRun run;
        run.start(2);
        QCOMPARE(run.running(), 2);
        QCOMPARE(run.fire(2), 4);
        QCOMPARE(run.clock.timeLeft(), 0);
        QCOMPARE(run.clock.timeLeftSent(), 0);
        QCOMPARE(run.clock.elapsed(), 2);
        QCOMPARE(textsOf(run.texts), (QStringList{QStringLiteral("00:01"), QStringLiteral("00:00")}));
        QCOMPARE(run.timeUp.count(), 0);
        QCOMPARE(run.ticked.count(), 4);

        run.fire();
        QCOMPARE(run.timeUp.count(), 1);
        QVERIFY(!run.clock.isCountdownRunning());
        QCOMPARE(run.texts.count(), 2);
        QCOMPARE(run.ticked.count(), 6);

        QCOMPARE(run.fire(3), 3); // the elapsed counter alone
        QCOMPARE(run.timeUp.count(), 1);
        QCOMPARE(run.clock.elapsed(), 6);
        QCOMPARE(run.clock.timeLeft(), 0);
    }

    // A second start keeps one ticker each: the countdown goes on from where it is, the elapsed counter
    // begins again from zero.
    void startingTwice()
    {
        ClockRun run;
        run.start(10);
        run.fire(3);
        run.clock.startCountdown();
        run.clock.startElapsed();
        QCOMPARE(run.running(), 2);
        QCOMPARE(run.clock.timeLeft(), 7);
        QCOMPARE(run.clock.elapsed(), 0);
        QCOMPARE(run.fire(), 2);
        QCOMPARE(run.clock.timeLeft(), 6);
        QCOMPARE(run.clock.elapsed(), 1);
    }

    // What stops the clock, what it keeps, and what the next start brings back.
    void stopping_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("timeLeft"); // after it, before the next start
        QTest::addColumn<int>("elapsed");
        QTest::newRow("stop") << QStringLiteral("stop") << 7 << 3;
        QTest::newRow("abandoned while running") << QStringLiteral("abandon") << 0 << 3;
        QTest::newRow("abandoned after a stop") << QStringLiteral("stop, abandon") << 7 << 3;
        QTest::newRow("reset") << QStringLiteral("reset") << 7 << 0;
    }
    void stopping()
    {
        QFETCH(QString, how);
        QFETCH(int, timeLeft);
        QFETCH(int, elapsed);
        ClockRun run;
        run.start(10);
        run.fire(3);
        if (how.startsWith(QLatin1String("stop")))
            run.clock.stop();
        if (how.endsWith(QLatin1String("abandon")))
            run.clock.abandon();
        if (how == QLatin1String("reset"))
            run.clock.reset();
        QCOMPARE(run.running(), 0);
        QCOMPARE(run.fire(), 0);
        QCOMPARE(run.clock.timeLeft(), timeLeft);
        QCOMPARE(run.clock.timeLeftSent(), 7);
        QCOMPARE(run.clock.elapsed(), elapsed);
        QCOMPARE(run.texts.count(), 3);

        // The countdown starts again from the time it kept; the elapsed counter from zero.
        run.clock.startCountdown();
        run.clock.startElapsed();
        run.fire();
        QCOMPARE(run.clock.timeLeft(), qMax(timeLeft - 1, 0));
        QCOMPARE(run.clock.elapsed(), 1);
        QCOMPARE(run.timeUp.count(), timeLeft == 0 ? 1 : 0);
    }

    // The countdown started again after it ran out finds no time left again, once; a new time left
    // counts down again.
    void aCountdownThatRanOutStartsAgain()
    {
        ClockRun run;
        run.start(0);
        run.fire();
        QCOMPARE(run.timeUp.count(), 1);
        run.clock.startCountdown();
        run.fire(2);
        QCOMPARE(run.timeUp.count(), 2);

        run.clock.setTimeLeft(1);
        run.clock.startCountdown();
        run.fire(3);
        QCOMPARE(textsOf(run.texts), QStringList{QStringLiteral("00:00")});
        QCOMPARE(run.timeUp.count(), 3);
    }

    void beforeAnyStart()
    {
        ClockRun run;
        QVERIFY(!run.clock.isCountdownRunning());
        QCOMPARE(run.clock.timeLeft(), 1);
        QCOMPARE(run.clock.timeLeftSent(), 0);
        QCOMPARE(run.clock.elapsed(), 0);
        run.clock.stop();
        run.clock.abandon();
        QCOMPARE(run.clock.timeLeft(), 1);
        QCOMPARE(run.ticks.running(), 0);
    }

    void legendCounts_data()
    {
        QTest::addColumn<QList<Question>>("questions");
        QTest::addColumn<QList<int>>("counts"); // answered, notAnswered, marked, answeredMarked
        const QString null = QStringLiteral("null");
        QTest::newRow("no question") << QList<Question>{} << QList<int>{0, 0, 0, 0};
        QTest::newRow("six answers") << QList<Question>{saved(QStringLiteral("2")),
                                                        saved(QStringLiteral("0")),
                                                        saved(QString()),
                                                        saved(null),
                                                        saved(QStringLiteral("Null")),
                                                        saved(QStringLiteral("abc"))}
                                     << QList<int>{2, 4, 0, 0};
        QTest::newRow("absent answer counts as none")
            << QList<Question>{saved(std::nullopt), saved(QStringLiteral("1"))} << QList<int>{1, 1, 0, 0};
        QTest::newRow("marked, answered")
            << QList<Question>{saved(QStringLiteral("3"), 1)} << QList<int>{1, 0, 1, 1};
        QTest::newRow("marked, null") << QList<Question>{saved(null, 1)} << QList<int>{0, 1, 1, 0};
        QTest::newRow("marked, empty") << QList<Question>{saved(QString(), 1)} << QList<int>{0, 1, 1, 0};
        QTest::newRow("marked, Null")
            << QList<Question>{saved(QStringLiteral("Null"), 1), saved(QStringLiteral("0"), 1)}
            << QList<int>{0, 2, 2, 0};
        QTest::newRow("bookmarked 2 is no mark")
            << QList<Question>{saved(QStringLiteral("4"), 2)} << QList<int>{1, 0, 0, 0};
        QTest::newRow("bookmark absent")
            << QList<Question>{{QStringLiteral("4"), std::nullopt, false}} << QList<int>{1, 0, 0, 0};
        // A question whose save failed is not answered and not marked, whatever the service held before.
        QTest::newRow("unsaved, answered and marked")
            << QList<Question>{unsaved(QStringLiteral("3"), 1)} << QList<int>{0, 1, 0, 0};
        QTest::newRow("unsaved beside saved")
            << QList<Question>{unsaved(QStringLiteral("2")), saved(QStringLiteral("3"), 1),
                               unsaved(std::nullopt, 1), saved(QStringLiteral("1"))}
            << QList<int>{2, 2, 1, 1};
    }
    void legendCounts()
    {
        QFETCH(QList<Question>, questions);
        QFETCH(QList<int>, counts);
        QCOMPARE(countsOf(LegendCounts::of(questions)), counts);
    }
};

QTEST_MAIN(TestExamClock)
#include "tst_exam_clock.moc"
