/*
 * Tests the mock-test catalogue pages on both screen sets: desktop ("Windows") and phone
 * ("Android"). The pages covered are the series list, the test list of a series, the phone's group
 * screen, the test cards' buttons, and empty and failed loads. Each test builds a Catalogue, which
 * sets the device type, registers the menu, series and test-list holders and the exam pages, and
 * answers the two list endpoints with canned JSON. Loads go through the holders with
 * QCoro::waitFor, and a desktop pane is then shown in a PaneWindow or a phone page is opened
 * through the navigator. Most loads finish before the pane exists, so panes must show what the
 * holders already hold; some tests delay the reply to check the loading state.
 */
#include "support/pages/page_driver.h"
#include "support/pages/pane_window.h"

#include "core/messages.h"
#include "exams/all_test_list_proveder.h"
#include "exams/desktop/all_test_screen.h"
#include "exams/desktop/test_screen.h"
#include "exams/mobile/mobile_all_test_screen.h"
#include "exams/mobile/test_series_screen.h"
#include "exams/page_names.h"
#include "exams/pages/series_card.h"
#include "exams/pages/test_card.h"
#include "exams/registration/exams_pages.h"
#include "exams/test_series_proveder.h"
#include "shell/menue_proveder.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/fitting_label.h"
#include "widgets/flow_layout.h"
#include "widgets/wrapping_label.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The device types chosen through session().deviceType; they select which screen set the tests
// drive.
const QString desktop = QStringLiteral("Windows");
const QString phone = QStringLiteral("Android");

// The three series have 0, 1 and 2 tests, which drives the phone's "Test"/"Tests" check. Their
// release dates take three forms (date alone, date with "T" and a time, date with a blank and a
// time) that must all show the same day.
const QByteArray threeSeries = R"([
    {"id": 11, "title": "Quant Area", "total_tests": 0, "release_date": "2024-03-05"},
    {"id": 12, "title": "Verbal Area", "total_tests": 1, "release_date": "2024-03-05T10:00:00"},
    {"id": 13, "title": "Logic Area", "total_tests": 2, "release_date": "2024-03-05 10:00:00"}])";

// Four tests: finished, paused, fresh, and one whose flags are texts.
const QByteArray fourTests = R"({
    "mocks": [
        {"id": 101, "mock_title": "Quant Mock 1", "mock_duration": "45", "question_ids": "NULL",
         "total_questions": 25, "correct_marks": 2, "wrong_marks": 1},
        {"id": 102, "mock_title": "Quant Mock 2", "mock_duration": "60", "question_ids": "[7,9,12]"},
        {"id": 103, "mock_title": "Quant Mock 3", "mock_duration": "30", "question_ids": "[]"},
        {"id": 104, "mock_title": "Quant Mock 4", "question_ids": "[1]"}],
    "attempted_tests": [], "results": [1, 0, 0, "1"], "pause": [0, 1, 0, "0"],
    "series": [{"id": 11, "release_date": "2024-03-05"}]})";

// A successful reply with every array empty, so the list loads without error and has no cards.
const QByteArray noTests = R"({"mocks": [], "attempted_tests": [], "results": [], "pause": [],
    "series": []})";

// A client with the catalogue holders and the mock-test pages registered, on one screen set.
struct Catalogue : PageDriver {
    // The device type is set before anything is registered, so every holder and page built
    // afterwards runs under it.
    explicit Catalogue(const QString& deviceType)
    {
        session().deviceType = deviceType;
        app.registry.add<MenueProveder>();
        app.registry.add<TestSeriesProveder>();
        app.registry.add<AllTestListProveder>();
        app.registerPages<ExamsPages>();
        // These are default replies; tests that need a slow or failing reply call setResponse
        // again for the same path.
        app.service.setResponse(QStringLiteral("/api/mock-test-series"), HttpResponse::json(threeSeries));
        app.service.setResponse(QStringLiteral("/api/mock-test-list"), HttpResponse::json(fourTests));
    }
    // QCoro::waitFor runs the event loop until the load finishes, so the holder is filled before
    // any pane is made. Series type 1 is the type the phone's first group asks for.
    void loadSeries() { QCoro::waitFor(app.registry.get<TestSeriesProveder>().loadTestSeriesList(1)); }
    // The defaults match the first series in threeSeries, id 11 titled "Quant Area".
    void loadTests(int id = 11, const QString& title = QStringLiteral("Quant Area"))
    {
        QCoro::waitFor(app.registry.get<AllTestListProveder>().loadAllTestList(id, title));
    }
};

// A card without the named label yields a "<no label …>" entry instead of a null dereference, so
// QCOMPARE shows which card lacks it. The template keyword is needed because findChild is called
// on a dependent type.
template<class Card> QStringList labelTexts(const QList<Card*>& cards, const QString& name)
{
    QStringList texts;
    for (Card* card : cards) {
        const QLabel* label = card->template findChild<QLabel*>(name);
        texts << (label ? label->text() : QStringLiteral("<no label %1>").arg(name));
    }
    return texts;
}

// Dereferences button() without a check, so every card passed in must have one.
QStringList buttonLabels(const QList<TestCard*>& cards)
{
    QStringList labels;
    for (TestCard* card : cards)
        labels << card->button()->label();
    return labels;
}

} // namespace

class TestCataloguePages : public QObject {
    Q_OBJECT

private slots:
    // The series page's margins and card widths follow the window, on both sides of each threshold.
    void seriesPageFollowsTheWindowWidth_data()
    {
        // The rows sit on both sides of each line. The margin goes from 10 to 30 between 700 and
        // 701, and the card width goes from FullWidth to 317 between 950 and 951.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("cardWidth");
        QTest::newRow("700") << 700 << 10 << int(FlowLayout::FullWidth);
        QTest::newRow("701") << 701 << 30 << int(FlowLayout::FullWidth);
        QTest::newRow("950") << 950 << 30 << int(FlowLayout::FullWidth);
        QTest::newRow("951") << 951 << 30 << 317;
    }
    void seriesPageFollowsTheWindowWidth()
    {
        QFETCH(int, width);
        QFETCH(int, margin);
        QFETCH(int, cardWidth);
        Catalogue catalogue(desktop);
        catalogue.loadSeries();
        PaneWindow<TestScreen> shown(width);
        // QTRY_COMPARE polls the event loop, because the pane may build its cards after it is
        // constructed.
        QTRY_COMPARE(shown.pane->cards().size(), 3);
        QCOMPARE(shown.pane->sideMargin(), margin);
        QCOMPARE(shown.pane->cardWidth(), cardWidth);
        // The FlowLayout is reached through the first card's parent widget, so every card must sit
        // in that one layout.
        auto* flow = static_cast<FlowLayout*>(shown.pane->cards().first()->parentWidget()->layout());
        QCOMPARE(flow->itemWidth(0), cardWidth);
        QCOMPARE(flow->arrangement(), FlowLayout::Arrangement::SpaceBetween);
        // A window resized across the line changes the cards at once.
        shown.window.resize(width > 950 ? 900 : 1200, 800);
        QCoreApplication::processEvents();
        QCOMPARE(flow->itemWidth(0), width > 950 ? int(FlowLayout::FullWidth) : 400);
    }

    // The count's word: one for every number on the desktop, "Test" up to 1 and "Tests" above on phones.
    void seriesCardsCountTheirTests_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<QStringList>("counts");
        QTest::newRow("desktop") << desktop
                                 << QStringList{QStringLiteral("0 Test "), QStringLiteral("1 Test "),
                                                QStringLiteral("2 Test ")};
        QTest::newRow("phone") << phone
                               << QStringList{QStringLiteral("0 Test  "), QStringLiteral("1 Test  "),
                                              QStringLiteral("2 Tests  ")};
    }
    void seriesCardsCountTheirTests()
    {
        QFETCH(QString, deviceType);
        QFETCH(QStringList, counts);
        Catalogue catalogue(deviceType);
        // The test type is set before the load and before the pane exists, so the desktop heading
        // reads "Sectional" from the start.
        catalogue.app.registry.get<MenueProveder>().testTypeData(QStringLiteral("Sectional"));
        catalogue.loadSeries();
        QList<SeriesCard*> cards;
        std::unique_ptr<PaneWindow<TestScreen>> pane;
        if (deviceType == desktop) {
            pane = std::make_unique<PaneWindow<TestScreen>>(1200);
            QCOMPARE(pane->pane->heading()->text(), QStringLiteral("Sectional"));
            cards = pane->pane->cards();
        } else {
            // The static_cast relies on open returning a TestSeriesScreen for that page name. The
            // title comes only from the ListArgs.
            auto* page = static_cast<TestSeriesScreen*>(
                catalogue.open(exams::pages::TestSeriesScreen,
                               exams::pages::ListArgs{QStringLiteral("Area Mocks")}.toArgs()));
            QCOMPARE(catalogue.text(QStringLiteral("title")), QStringLiteral("Area Mocks"));
            cards = page->cards();
        }
        QCOMPARE(labelTexts(cards, QStringLiteral("seriesTitle")),
                 (QStringList{QStringLiteral("Quant Area"), QStringLiteral("Verbal Area"),
                              QStringLiteral("Logic Area")}));
        QCOMPARE(labelTexts(cards, QStringLiteral("seriesCount")), counts);
        // A date alone, and a date with a time after a "T" or a blank, all read as the same day.
        QCOMPARE(labelTexts(cards, QStringLiteral("seriesRelease")),
                 QStringList(3, QStringLiteral("Release Date: Mar 5, 2024  ")));
    }

    // The desktop series list's heading follows the test type the side menu chooses while it shows.
    void desktopHeadingFollowsTheTestType()
    {
        Catalogue catalogue(desktop);
        catalogue.loadSeries();
        PaneWindow<TestScreen> pane(1200);
        // "Area Test" is the heading before the side menu picks any type; the later change is
        // polled because the pane follows it asynchronously.
        QCOMPARE(pane.pane->heading()->text(), QStringLiteral("Area Test"));
        catalogue.app.registry.get<MenueProveder>().testTypeData(QStringLiteral("Mini Mock"));
        QTRY_COMPARE(pane.pane->heading()->text(), QStringLiteral("Mini Mock"));
    }

    // A series card loads its tests; the desktop turns its pane to the test list, the phone opens it.
    void seriesCardOpensItsTests_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::newRow("desktop") << desktop;
        QTest::newRow("phone") << phone;
    }
    void seriesCardOpensItsTests()
    {
        QFETCH(QString, deviceType);
        Catalogue catalogue(deviceType);
        catalogue.loadSeries();
        // The reply is held back 300 ms, so the loading state can be checked before the four tests
        // arrive.
        HttpResponse slow = FakeService::jsonAfter(fourTests, 300);
        catalogue.app.service.setResponse(QStringLiteral("/api/mock-test-list"), slow);
        std::unique_ptr<PaneWindow<TestScreen>> pane;
        SeriesCard* card = nullptr;
        if (deviceType == desktop) {
            pane = std::make_unique<PaneWindow<TestScreen>>(1200);
            QTRY_COMPARE(pane->pane->cards().size(), 3);
            // Card 1 is "Verbal Area" with id 12, which is why the request's id field must be "12"
            // and the list heading must be "Verbal Area".
            card = pane->pane->cards().at(1);
        } else {
            auto* page = static_cast<TestSeriesScreen*>(
                catalogue.open(exams::pages::TestSeriesScreen,
                               exams::pages::ListArgs{QStringLiteral("Area Mocks")}.toArgs()));
            card = page->cards().at(1);
        }
        QTest::mouseClick(card, Qt::LeftButton);

        // The click only starts the load, so the request count is polled until the request is
        // sent.
        QTRY_COMPARE(catalogue.app.service.requestsTo(QStringLiteral("/api/mock-test-list")).size(), 1);
        QCOMPARE(catalogue.app.service.requestsTo(QStringLiteral("/api/mock-test-list"))
                     .first()
                     .field(QStringLiteral("id")),
                 QStringLiteral("12"));
        if (deviceType == desktop) {
            // The desktop does not navigate; it sets the menu's test type to "all_test_screen",
            // and the shell shows the list pane from that.
            QCOMPARE(catalogue.app.registry.get<MenueProveder>().testType(),
                     QStringLiteral("all_test_screen"));
            // The list shows the series' title and "No Data" until the reply is in.
            PaneWindow<AllTestScreen> list(1200);
            QCOMPARE(list.pane->heading()->text(), QStringLiteral("Verbal Area"));
            QVERIFY(list.pane->noData()->isVisible());
            QTRY_COMPARE(list.pane->cards().size(), 4);
            QVERIFY(!list.pane->noData()->isVisible());
        } else {
            QCOMPARE(catalogue.openedPages().last(), QStringLiteral("MobileAllTestScreen"));
            // followTop hands back the page just pushed, which is spinning while the reply is
            // pending.
            auto* list = static_cast<MobileAllTestScreen*>(catalogue.followTop());
            QCOMPARE(catalogue.text(QStringLiteral("title")), QStringLiteral("Verbal Area"));
            QVERIFY(list->isSpinning());
            QTRY_COMPARE(list->cards().size(), 4);
            QVERIFY(!list->isSpinning());
            // Back returns to the same series.
            catalogue.click(QStringLiteral("backButton"));
            // The top page is compared by name, so "back" must pop to the existing series page,
            // not push a new one.
            QCOMPARE(catalogue.app.navigator.top()->pageName(), QStringLiteral("TestSeriesScreen"));
        }
    }

    // The phone's groups: each starts its load and opens its list with the group's name.
    void categoryEntriesLoadAndOpen_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        // Groups 1 and 2 load series with series_type set to their position. Groups 3 and 4 load a
        // test list with id set to their position. The title of each group is passed on to the
        // opened page.
        QTest::newRow("area") << 1 << "/api/mock-test-series"
                              << "series_type"
                              << "1"
                              << "TestSeriesScreen"
                              << "Area Mocks";
        QTest::newRow("sectional") << 2 << "/api/mock-test-series"
                                   << "series_type"
                                   << "2"
                                   << "TestSeriesScreen"
                                   << "Sectional Mocks";
        QTest::newRow("mini") << 3 << "/api/mock-test-list"
                              << "id"
                              << "3"
                              << "MobileAllTestScreen"
                              << "Mini Mocks";
        QTest::newRow("full") << 4 << "/api/mock-test-list"
                              << "id"
                              << "4"
                              << "MobileAllTestScreen"
                              << "Full Mocks";
    }
    void categoryEntriesLoadAndOpen()
    {
        QFETCH(int, position);
        QFETCH(QString, path);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, page);
        QFETCH(QString, title);
        Catalogue catalogue(phone);
        catalogue.open(exams::pages::TestCategoryScreen);
        QCOMPARE(catalogue.text(QStringLiteral("title")), QStringLiteral("Choose Test"));
        // The entry sizes are read only after the navigator window is shown, since before that the
        // widths are not final.
        QVERIFY(QTest::qWaitForWindowExposed(&catalogue.app.navigator));
        QWidget* entry = catalogue.find(QStringLiteral("entry%1").arg(position));
        // Each entry is as high as its width over 4.4.
        QCOMPARE(entry->height(), int(entry->width() / 4.4));
        catalogue.click(QStringLiteral("entry%1").arg(position));

        QCOMPARE(catalogue.openedPages().last(), page);
        // The title travels in the navigation request's args, so it is checked both there and on
        // the page opened afterwards.
        QCOMPARE(catalogue.app.openedPages.last().args.value(QStringLiteral("title")).toString(), title);
        QTRY_COMPARE(catalogue.app.service.requestsTo(path).size(), 1);
        QCOMPARE(catalogue.app.service.requestsTo(path).first().field(field), value);
        catalogue.followTop();
        QCOMPARE(catalogue.text(QStringLiteral("title")), title);
    }

    // A failed load puts back only the list it asked for: on the phone, another group that fails shows
    // its own title over the failure, never the tests or series of the group before; the same group
    // again gets its list back.
    void aFailedGroupNeverShowsAnotherGroupsList_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("cards");
        // Each row loads one group successfully, goes back, and then loads the second group
        // against failing endpoints. A different group must end with 0 cards and the failure text.
        // The same group keeps its earlier cards, 4 tests or 3 series, and no failure text is
        // shown.
        QTest::newRow("mini mocks, then full mocks fail") << 3 << 4 << "Full Mocks" << 0;
        QTest::newRow("mini mocks, then mini mocks fail") << 3 << 3 << "Mini Mocks" << 4;
        QTest::newRow("area mocks, then sectional mocks fail") << 1 << 2 << "Sectional Mocks" << 0;
        QTest::newRow("area mocks, then area mocks fail") << 1 << 1 << "Area Mocks" << 3;
    }
    void aFailedGroupNeverShowsAnotherGroupsList()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, title);
        QFETCH(int, cards);
        Catalogue catalogue(phone);
        Page* groups = catalogue.open(exams::pages::TestCategoryScreen);
        QVERIFY(QTest::qWaitForWindowExposed(&catalogue.app.navigator));
        // Both card kinds are counted on whatever page is on top, so a test list and a series list
        // are checked the same way.
        const auto shownCards = [&] {
            return catalogue.page()->findChildren<TestCard*>().size() +
                   catalogue.page()->findChildren<SeriesCard*>().size();
        };
        catalogue.click(QStringLiteral("entry%1").arg(first));
        catalogue.followTop();
        QTRY_VERIFY(shownCards() > 0);
        catalogue.click(QStringLiteral("backButton"));
        QCOMPARE(catalogue.app.navigator.top(), groups);
        catalogue.followTop();

        // Both endpoints fail with an HTML 502 body, so whichever one the second group uses fails.
        const HttpResponse broken = HttpResponse::text("<html>502 Bad Gateway</html>", 502);
        catalogue.app.service.setResponse(QStringLiteral("/api/mock-test-series"), broken);
        catalogue.app.service.setResponse(QStringLiteral("/api/mock-test-list"), broken);
        catalogue.click(QStringLiteral("entry%1").arg(second));
        catalogue.followTop();
        // Exactly one message may be raised, the load-failed text, so the failure is reported
        // once.
        QTRY_COMPARE(catalogue.messages(), QStringList{QString::fromLatin1(Messages::loadFailedText)});
        QCoreApplication::processEvents();

        QCOMPARE(catalogue.text(QStringLiteral("title")), title);
        QCOMPARE(shownCards(), cards);
        const QStringList texts = catalogue.visibleTexts();
        // The failure text may appear on the page only when no cards are shown, and "No Data"
        // never appears.
        QCOMPARE(texts.contains(QString::fromLatin1(Messages::loadFailedText)), cards == 0);
        QVERIFY(!texts.contains(QStringLiteral("No Data")));
        // qobject_cast returns null on a series page, so the spinner is checked only on a test
        // list.
        if (auto* list = qobject_cast<MobileAllTestScreen*>(catalogue.page()))
            QVERIFY(!list->isSpinning());
    }

    // The test cards: the line, the button per flags, both sets.
    void testCardsShowTheirLineAndAction_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::newRow("desktop") << desktop;
        QTest::newRow("phone") << phone;
    }
    void testCardsShowTheirLineAndAction()
    {
        QFETCH(QString, deviceType);
        Catalogue catalogue(deviceType);
        // The tests load before the list is opened, so openList reads the four cards at once.
        catalogue.loadTests();
        const auto shown = openList(catalogue, deviceType);
        const QList<TestCard*> cards = shown->cards;
        QCOMPARE(cards.size(), 4);
        QStringList lines;
        for (TestCard* card : cards)
            lines << card->line()->text();
        // Each line joins mock_duration with the number of ids in question_ids. "[7,9,12]" counts
        // 3; "NULL" and "[]" count 0; total_questions is not used; the missing duration of the
        // fourth test shows as "null".
        QCOMPARE(lines, (QStringList{QStringLiteral("45 Mins  |  0 Questions "),
                                     QStringLiteral("60 Mins  |  3 Questions "),
                                     QStringLiteral("30 Mins  |  0 Questions "),
                                     QStringLiteral("null Mins  |  1 Questions ")}));
        // A results flag of 1 gives "Analyse", and a pause flag of 1 gives "Continue"; anything
        // else gives "Start". The fourth test's flags are the texts "1" and "0", and they still
        // give "Start".
        QCOMPARE(buttonLabels(cards), (QStringList{QStringLiteral("Analyse"), QStringLiteral("Continue"),
                                                   QStringLiteral("Start"), QStringLiteral("Start")}));
    }

    void testCardButtonsOpenTheirPage_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("page");
        // Each set gets one row for each of the first three cards, whose flags make the button
        // Analyse, Continue and Start.
        for (const QString& set : {desktop, phone}) {
            QTest::addRow("%s analyse", qPrintable(set)) << set << 0 << "AnalyzeScreen";
            QTest::addRow("%s continue", qPrintable(set)) << set << 1 << "InstructionScreen";
            QTest::addRow("%s start", qPrintable(set)) << set << 2 << "InstructionScreen";
        }
    }
    void testCardButtonsOpenTheirPage()
    {
        QFETCH(QString, deviceType);
        QFETCH(int, card);
        QFETCH(QString, page);
        Catalogue catalogue(deviceType);
        catalogue.loadTests();
        auto shown = openList(catalogue, deviceType);
        TestCard* tapped = shown->cards.at(card);
        // A tap beside the button does nothing.
        QTest::mouseClick(tapped, Qt::LeftButton, {}, QPoint(5, tapped->height() / 2));
        // No page may have been opened yet, or the last one opened must not be the instruction
        // page.
        QVERIFY(catalogue.app.openedPages.isEmpty() ||
                catalogue.app.openedPages.last().page != QLatin1String("InstructionScreen"));
        const qsizetype before = catalogue.app.openedPages.size();
        QTest::mouseClick(tapped->button(), Qt::LeftButton);
        QCOMPARE(catalogue.app.openedPages.size(), before + 1);
        const Navigator::Request request = catalogue.app.openedPages.last();
        QCOMPARE(request.page, page);
        if (page == QLatin1String("InstructionScreen")) {
            // The mocks are numbered from 101, so card n carries id 101 + n. The whole mock goes
            // to the instruction page in its args.
            const catalogue::Mocks mock = exams::pages::InstructionArgs::fromArgs(request.args).mock;
            QCOMPARE(mock.id, 101 + card);
            QCOMPARE(mock.mockTitle, tapped->mock().mockTitle);
        } else {
            // The analyse page is opened with empty args.
            QVERIFY(request.args.isEmpty());
        }
    }

    // A desktop test card is as wide as its content where the row has room: its title stands on one
    // line, whole, whatever its letters.
    void desktopTestCardsFitTheirTitle_data()
    {
        QTest::addColumn<QString>("title");
        // The titles mix wide and narrow letters, punctuation and a non-ASCII dash, so the text is
        // read with fromUtf8.
        for (const char* title :
             {"Number Systems Area Test", "Quant Mock 1", "Data Interpretation Sectional Test",
              "Ratio, Proportion & Averages — Mini Mock", "WWWW MMMM Area Test", "illi fill tilt Area Test"})
            QTest::newRow(title) << QString::fromUtf8(title);
    }
    void desktopTestCardsFitTheirTitle()
    {
        QFETCH(QString, title);
        Catalogue catalogue(desktop);
        // A single mock that is neither finished nor paused, with the title under test and three
        // question ids.
        const QJsonObject list{
            {QStringLiteral("mocks"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), 101},
                                    {QStringLiteral("mock_title"), title},
                                    {QStringLiteral("mock_duration"), QStringLiteral("45")},
                                    {QStringLiteral("question_ids"), QStringLiteral("[1,2,3]")}}}},
            {QStringLiteral("attempted_tests"), QJsonArray{}},
            {QStringLiteral("results"), QJsonArray{0}},
            {QStringLiteral("pause"), QJsonArray{0}},
            {QStringLiteral("series"), QJsonArray{}}};
        catalogue.app.service.setResponse(QStringLiteral("/api/mock-test-list"),
                                          HttpResponse::json(QJsonDocument(list).toJson()));
        catalogue.loadTests();
        PaneWindow<AllTestScreen> shown(1200);
        QTRY_COMPARE(shown.pane->cards().size(), 1);
        QCoreApplication::processEvents();
        TestCard* card = shown.pane->cards().first();
        auto* label = card->findChild<WrappingLabel*>(QStringLiteral("testTitle"));
        QVERIFY(label);
        // The card must stay under half the window's width. The label's height must equal its
        // height at a width of 10000, where any title fits on one line.
        QVERIFY(card->width() < 1200 / 2); // the row has room to spare
        QCOMPARE(label->shownText(), title);
        QCOMPARE(label->height(), label->heightForWidth(10000)); // one line
    }

    // An empty list says so on both sets, and a list a failed load left empty says that instead; the
    // phone spins while the list loads, the desktop does not.
    void emptyListsSayNoData_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<bool>("failed");
        QTest::newRow("desktop") << desktop << false;
        QTest::newRow("phone") << phone << false;
        QTest::newRow("desktop, failed") << desktop << true;
        QTest::newRow("phone, failed") << phone << true;
    }
    void emptyListsSayNoData()
    {
        QFETCH(QString, deviceType);
        QFETCH(bool, failed);
        Catalogue catalogue(deviceType);
        // The failed case replies with an HTML 502 and the other with empty arrays; both are held
        // back 300 ms.
        HttpResponse slow =
            failed ? HttpResponse::text("<html>502 Bad Gateway</html>", 502) : HttpResponse::json(noTests);
        slow.delayMs = 300;
        catalogue.app.service.setResponse(QStringLiteral("/api/mock-test-list"), slow);
        // The load is started but not awaited here, so the list is opened while the reply is still
        // pending.
        QCoro::Task<> loading =
            catalogue.app.registry.get<AllTestListProveder>().loadAllTestList(3, QStringLiteral("Mini Mock"));
        auto shown = openList(catalogue, deviceType);
        if (deviceType == desktop) {
            QCOMPARE(shown->desktop->pane->heading()->text(), QStringLiteral("Mini Mock"));
            QVERIFY(shown->desktop->pane->noData()->isVisible());
            QCOMPARE(shown->desktop->pane->noData()->text(), QStringLiteral("No Data"));
        } else {
            QVERIFY(shown->phone->isSpinning());
        }
        // After the load finishes, processEvents lets the pane or page apply the holder's new
        // state before the checks.
        QCoro::waitFor(loading);
        QCoreApplication::processEvents();
        // openList sets exactly one of the two, so the label comes from whichever set was opened.
        QLabel* noData = shown->desktop ? shown->desktop->pane->noData() : shown->phone->noData();
        QTRY_VERIFY(noData->isVisible());
        QCOMPARE(noData->text(),
                 failed ? QString::fromLatin1(Messages::loadFailedText) : QStringLiteral("No Data"));
        if (shown->phone)
            QVERIFY(!shown->phone->isSpinning());
    }

    // The desktop series pane left empty by a failed load of another series type says so.
    void failedSeriesLoadSaysSoOnTheDesktop()
    {
        // Series type 1 loads successfully first. A failing load of type 2 must then empty the
        // same pane and show the load-failed label in place of the three cards.
        Catalogue catalogue(desktop);
        catalogue.loadSeries();
        PaneWindow<TestScreen> shown(1200);
        QCOMPARE(shown.pane->cards().size(), 3);
        QVERIFY(!shown.pane->loadFailed()->isVisible());
        catalogue.app.service.setResponse(QStringLiteral("/api/mock-test-series"),
                                          HttpResponse::text("<html>502 Bad Gateway</html>", 502));
        QCoro::waitFor(catalogue.app.registry.get<TestSeriesProveder>().loadTestSeriesList(2));
        QCoreApplication::processEvents();
        QVERIFY(shown.pane->cards().isEmpty());
        QVERIFY(shown.pane->loadFailed()->isVisible());
        QCOMPARE(shown.pane->loadFailed()->text(), QString::fromLatin1(Messages::loadFailedText));
    }

private:
    // Exactly one of desktop and phone is set, depending on the device type; cards is a snapshot
    // taken when the list opened.
    struct ShownList {
        std::unique_ptr<PaneWindow<AllTestScreen>> desktop;
        MobileAllTestScreen* phone = nullptr;
        QList<TestCard*> cards;
    };
    // The desktop list is a pane 1200 wide, and the phone list is a MobileAllTestScreen opened
    // with the title "Quant Area". Cards are read at once, so callers that need cards must load
    // before calling.
    static std::unique_ptr<ShownList> openList(Catalogue& catalogue, const QString& deviceType)
    {
        auto shown = std::make_unique<ShownList>();
        if (deviceType == desktop) {
            shown->desktop = std::make_unique<PaneWindow<AllTestScreen>>(1200);
            shown->cards = shown->desktop->pane->cards();
        } else {
            shown->phone = static_cast<MobileAllTestScreen*>(
                catalogue.open(exams::pages::MobileAllTestScreen,
                               exams::pages::ListArgs{QStringLiteral("Quant Area")}.toArgs()));
            shown->cards = shown->phone->cards();
        }
        return shown;
    }
};

// QTEST_MAIN builds the application object and runs each private slot, calling a test's _data slot
// first to supply its rows.
QTEST_MAIN(TestCataloguePages)
#include "tst_catalogue_pages.moc"
