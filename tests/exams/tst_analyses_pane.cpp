/*
 * Tests the analyses pane shown inside a window of a chosen width. The tests cover its side margin
 * and panel width on both sides of each width threshold, the month box after a tab switch, and the
 * "View More" buttons and the blog card with its side sheet. Each test builds a Pane, which
 * registers the menu holder and only then creates the window that holds the pane. The menu tests
 * read back from that same registered holder which screen each button asked for.
 */
#include "support/pages/page_driver.h"
#include "support/pages/pane_window.h"

#include "exams/desktop/analyses_screen.h"
#include "shell/menue_proveder.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/flow_layout.h"
#include "widgets/side_sheet.h"

#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>

namespace {

// The pane in a window of the given width, as the layout's content pane holds it.
struct Pane {
    // The window sits in a std::optional so that it is built here in the body, after MenueProveder
    // is registered; as a plain member it would be built before the body runs, while the registry
    // still lacks the holder. The height is always 900, and only the width varies.
    explicit Pane(int width)
    {
        app.registry.add<MenueProveder>();
        window.emplace(width, 900);
        // A borrowed pointer that stays valid only while the window lives.
        pane = window->pane;
    }
    PageTestApp app;
    std::optional<PaneWindow<AnalysesScreen>> window;
    AnalysesScreen* pane = nullptr;
};

} // namespace

class TestAnalysesPane : public QObject {
    Q_OBJECT

private slots:
    // The rows sit on both sides of each threshold. The margin goes from 10 to 50 between 800 and
    // 801, and the panel width goes from FullWidth to 416 between 1249 and 1250.
    void layoutFollowsTheWindow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("panelWidth");
        QTest::newRow("800") << 800 << 10 << int(FlowLayout::FullWidth);
        QTest::newRow("801") << 801 << 50 << int(FlowLayout::FullWidth);
        QTest::newRow("1249") << 1249 << 50 << int(FlowLayout::FullWidth);
        QTest::newRow("1250") << 1250 << 50 << 416;
    }
    void layoutFollowsTheWindow()
    {
        QFETCH(int, width);
        QFETCH(int, margin);
        QFETCH(int, panelWidth);
        Pane shown(width);
        QCOMPARE(shown.pane->sideMargin(), margin);
        QCOMPARE(shown.pane->panelWidth(), panelWidth);
        // The panels are found by object name, so renaming either one in the pane makes the
        // QVERIFY fail.
        auto* lectures = shown.pane->findChild<QWidget*>(QStringLiteral("lecturePanel"));
        auto* tabs = shown.pane->findChild<QWidget*>(QStringLiteral("tabPanel"));
        QVERIFY(lectures && tabs);
        // Side by side from 1250 on, each on a line of its own below.
        QCOMPARE(lectures->y() == tabs->y(), width >= 1250);
    }

    // The month box starts on "January 01". The tab labelled "tab1" is clicked first, so the month
    // change happens with the second tab (index 1) current, and the no-event notice must still
    // read the same.
    void monthChoiceKeepsTheNotice()
    {
        Pane shown(1400);
        QCOMPARE(shown.pane->selectedMonth(), QStringLiteral("January 01"));
        auto* tab = shown.pane->findChild<QWidget*>(QStringLiteral("tab1"));
        QVERIFY(tab);
        QTest::mouseClick(tab, Qt::LeftButton);
        QCOMPARE(shown.pane->tabs()->currentIndex(), 1);
        // selectedMonth is read after the change, so the pane must follow the box's text rather
        // than keep the month it started with.
        shown.pane->monthBox()->setCurrentText(QStringLiteral("March 01"));
        QCOMPARE(shown.pane->selectedMonth(), QStringLiteral("March 01"));
        QCOMPARE(shown.pane->monthBox()->currentText(), QStringLiteral("March 01"));
        auto* notice = shown.pane->findChild<QLabel*>(QStringLiteral("noEvent"));
        QVERIFY(notice);
        QCOMPARE(notice->text(), QStringLiteral("No event Shedueled For the Selected Month"));
    }

    // "View More" switches the pane and loads nothing; a blog card opens the sample article.
    void viewMoreSwitchesThePaneAndCardsOpenTheArticle()
    {
        Pane shown(1400);
        MenueProveder& menu = shown.app.registry.get<MenueProveder>();
        auto* blogMore = shown.pane->findChild<ElevatedButtonWidget*>(QStringLiteral("blogMore"));
        auto* courseMore = shown.pane->findChild<ElevatedButtonWidget*>(QStringLiteral("courseMore"));
        QVERIFY(blogMore && courseMore);
        QTest::mouseClick(blogMore, Qt::LeftButton);
        QCOMPARE(menu.screenName(), QStringLiteral("Blog"));
        QTest::mouseClick(courseMore, Qt::LeftButton);
        QCOMPARE(menu.screenName(), QStringLiteral("My Course"));
        // Neither button may send a request, because both clicks only change the menu's screen
        // name.
        QVERIFY(shown.app.service.requests().isEmpty());

        auto* blogCard = shown.pane->findChild<QWidget*>(QStringLiteral("blogCard"));
        QVERIFY(blogCard);
        QTest::mouseClick(blogCard, Qt::LeftButton);
        QVERIFY(shown.pane->blogSheet() && shown.pane->blogSheet()->isOpen());
        // In a 1400-wide window the opened sheet is 700 wide.
        QCOMPARE(shown.pane->blogSheet()->panelWidth(), 700);
        auto* sheetBack = shown.pane->blogSheet()->findChild<QWidget*>(QStringLiteral("sheetBack"));
        QVERIFY(sheetBack);
        // Closing through "sheetBack" keeps the sheet object, so blogSheet() is still non-null and
        // only isOpen() turns false.
        QTest::mouseClick(sheetBack, Qt::LeftButton);
        QVERIFY(!shown.pane->blogSheet()->isOpen());
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAnalysesPane)
#include "tst_analyses_pane.moc"
