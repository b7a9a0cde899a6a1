/*
 * Drives the drill result screen through PageDriver under a desktop ("Windows") or phone
 * ("Android", "iOS") device type, each with its own window size. ResultApp registers the app's
 * pages, sets the device type and pushes a plain page first, so the result never opens on an empty
 * stack. It then opens "VocabularyScoreScreen" by name with the score, total and title. The cases
 * read texts, font sizes and geometry from the page, follow the Home button to each set's home
 * screen, and check that every back route leaves the stack unchanged.
 */
#include "support/pages/page_driver.h"

#include "drills/pages/vocabulary_score_screen.h"
#include "shell/menue_proveder.h"
#include "widgets/card_frame.h"

#include <QPushButton>

// The page that closes a drill: what it shows for any score, the badge on the card's edge, the frame's
// margins, " Home " on each screen set and the refused back action.
class TestDrillResultPage : public QObject {
    Q_OBJECT

    struct ResultApp : PageDriver {
        ResultApp(const QString& device, QSize window)
            : PageDriver(WebService::defaultTimeout, window)
        {
            // Pages must be registered before open() can find the screen by its name.
            app.registerAll();
            session().deviceType = device;
            app.navigator.push(new Page); // the drill page beneath
        }
        VocabularyScoreScreen* openResult(int correctAnswers, int total, const QString& title)
        {
            auto* result = qobject_cast<VocabularyScoreScreen*>(open(
                QStringLiteral("VocabularyScoreScreen"), {{QStringLiteral("correctAnswers"), correctAnswers},
                                                          {QStringLiteral("total"), total},
                                                          {QStringLiteral("title"), title}}));
            // Lets queued events run before the tests read texts and geometry.
            QCoreApplication::processEvents();
            return result;
        }
    };

private slots:
    void showsTheScoreAndKeepTrying_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("score");
        // The title is only an argument, so the same screen class shows "Speed Math" as well as
        // "Vocabulary".
        QTest::newRow("desktop none of two") << "Windows" << 0 << 2 << "Speed Math"
                                             << "0/2";
        QTest::newRow("desktop all of six") << "Windows" << 6 << 6 << "Vocabulary"
                                            << "6/6";
        QTest::newRow("phone none of two") << "Android" << 0 << 2 << "Vocabulary"
                                           << "0/2";
        // "Keep trying!" is expected for every score, a full 6/6 included.
        QTest::newRow("phone all of six") << "iOS" << 6 << 6 << "Speed Math"
                                          << "6/6";
        QTest::newRow("phone four of six") << "Android" << 4 << 6 << "Speed Math"
                                           << "4/6";
    }
    void showsTheScoreAndKeepTrying()
    {
        QFETCH(QString, device);
        QFETCH(int, correct);
        QFETCH(int, total);
        QFETCH(QString, title);
        QFETCH(QString, score);
        const bool desktop = device == QLatin1String("Windows");
        // Desktop runs use a 1400×900 window and phone runs use 412×860.
        const QSize window = desktop ? QSize(1400, 900) : QSize(412, 860);
        ResultApp run(device, window);
        VocabularyScoreScreen* page = run.openResult(correct, total, title);
        QVERIFY(page);
        QCOMPARE(run.text(QStringLiteral("drillTitle")), title);
        QCOMPARE(run.text(QStringLiteral("keepTrying")), QStringLiteral("Keep trying!"));
        QCOMPARE(run.find<QLabel>(QStringLiteral("keepTrying"))->font().pixelSize(), desktop ? 38 : 28);
        QCOMPARE(run.text(QStringLiteral("yourScore")), QStringLiteral("Your Score"));
        QCOMPARE(run.text(QStringLiteral("scoreText")), score);
        QCOMPARE(run.text(QStringLiteral("homeButton")), QStringLiteral(" Home "));
        QCOMPARE(run.text(QStringLiteral("testScoreBadge")), QStringLiteral("Test Score"));
        // Lists every visible text and nothing else, so a stray or hidden-but-expected label fails
        // here; the badge text comes last.
        QCOMPARE(run.visibleTexts(),
                 QStringList({title, QStringLiteral("Keep trying!"), QStringLiteral(" Home "),
                              QStringLiteral("Your Score"), score, QStringLiteral("Test Score")}));

        // The badge is centred on the card's top edge and stands above everything else.
        const QRect box = page->card()->box().toRect().translated(page->card()->pos());
        // The card's box is translated by the card's position into page coordinates, the same
        // space as the badge's geometry.
        const QRect badge = page->badge()->geometry();
        // The badge width is the window width over 3.0 on the desktop and over 2.3 on the phone,
        // truncated: 1400/3.0 gives 466 and 412/2.3 gives 179.
        QCOMPARE(badge.width(), int(window.width() / (desktop ? 3.0 : 2.3)));
        // A one-pixel tolerance absorbs rounding when centring.
        QVERIFY(qAbs(badge.center().x() - box.center().x()) <= 1);
        QVERIFY(qAbs(badge.center().y() - box.top()) <= 1);
        // childAt at the badge's centre returning the badge itself shows that it is stacked above
        // the card.
        QCOMPARE(page->childAt(badge.center()), page->badge());
        // Nothing is cut off: the card and the badge stand inside the window.
        QVERIFY(page->rect().contains(badge));
        QVERIFY(page->rect().contains(page->card()->geometry()));
    }

    void frameMarginsFollowTheWindow_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("cardLeft"); // the card's box from the window's left edge
        // At 851 pixels wide the expected left edge is 150 plus 50, so 200; at 850 it is 20 plus
        // 50, so 70. The wider margin therefore starts above 850 pixels, and the phone uses 15.
        QTest::newRow("desktop 851") << "Windows" << 851 << 150 + 50;
        QTest::newRow("desktop 850") << "Windows" << 850 << 20 + 50;
        QTest::newRow("phone") << "Android" << 412 << 15;
    }
    void frameMarginsFollowTheWindow()
    {
        QFETCH(QString, device);
        QFETCH(int, width);
        QFETCH(int, cardLeft);
        ResultApp run(device, {width, 800});
        VocabularyScoreScreen* page = run.openResult(1, 2, QStringLiteral("Speed Math"));
        QCOMPARE(page->card()->x(), cardLeft);
        // QRect::right() is left plus width minus one, hence the extra one; the right margin must
        // equal the left one.
        QCOMPARE(width - page->card()->geometry().right() - 1, cardLeft);
    }

    void homeLeadsToTheSetsHome_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("home");
        QTest::newRow("desktop") << "Windows"
                                 << "LayoutScreen";
        QTest::newRow("phone") << "Android"
                               << "Home";
    }
    void homeLeadsToTheSetsHome()
    {
        QFETCH(QString, device);
        QFETCH(QString, home);
        ResultApp run(device, {1000, 800});
        MenueProveder& menu = run.app.registry.get<MenueProveder>();
        menu.updateScreen(QStringLiteral("speed-math"));
        VocabularyScoreScreen* page = run.openResult(2, 2, QStringLiteral("Speed Math"));
        run.click(QStringLiteral("homeButton"));
        // The desktop home opens "LayoutScreen" and the phone home opens "Home"; both go through
        // the "goHome" route.
        QCOMPARE(run.openedPages().last(), home);
        QCOMPARE(run.app.routes.routes().last(), QStringLiteral("goHome"));
        // The result page stays beneath the new home.
        QVERIFY(run.app.navigator.pages().contains(page));
        if (device == QLatin1String("Windows")) {
            QCOMPARE(menu.screenName(), QStringLiteral("Home"));
            QCOMPARE(run.app.navigator.top()->pageName(), home);
        }
    }

    void backIsRefused_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("desktop") << "Windows";
        QTest::newRow("phone") << "Android";
    }
    void backIsRefused()
    {
        QFETCH(QString, device);
        ResultApp run(device, {1000, 800});
        VocabularyScoreScreen* page = run.openResult(0, 2, QStringLiteral("Vocabulary"));
        // The navigator's depth is recorded so that the programmatic back and the Back, Alt+Left
        // and Escape keys can each be shown to pop nothing.
        const int depth = run.app.navigator.depth();
        QVERIFY(!run.app.navigator.back());
        QTest::keyClick(page, Qt::Key_Back);
        QTest::keyClick(page, Qt::Key_Left, Qt::AltModifier);
        QTest::keyClick(page, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(run.app.navigator.depth(), depth);
        // The result page must still be on top, not just the same number of pages on the stack.
        QCOMPARE(run.app.navigator.top(), page);
    }
};

QTEST_MAIN(TestDrillResultPage)
#include "tst_drill_result_page.moc"
