// The phone pages at 360x640 with long texts: a 51-character student name on the home and in the
// drawer, and long test, series, course, article, subject and lecture titles (one a 61-character word)
// on the pages reached by taps from the home, among them the lecture lists and the player, the exam of
// the long-titled test (the word in its title, its first question and option) with its drawer, its
// score and the analysis notice, and both drills with a blankless equation and long words. The lists
// come from the fixture's own service; the pictures from the demo service.
#include "shots.h"

#include "support/pages/long_texts.h"

#include "core/session.h"
#include "shell/home_screen_provider.h"
#include "shell/mobile/home.h"
#include "shell/mobile/home_content.h"
#include "shell/mobile/home_course_row.h"
#include "shell/mobile/main_drawer.h"
#include "shell/pages/dashboard_lecture_row.h"
#include "shell/pages/menue_row.h"

#include <QFile>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

using namespace shots;

const Look& narrowPhone()
{
    for (const Look& look : looks())
        if (look.isPhone() && look.size.width() == 360)
            return look;
    qFatal("no 360 px phone look");
}

// A signed-in student of the long name on a fresh phone home, the dashboard record with a long course
// offer and a lecture of the one-word title first, every list answered with long titles.
Home* openLongHome(ShotApp& app)
{
    session().userName = longtexts::name;
    session().userEmail = longtexts::email;
    QFile file(QStringLiteral(QUORVIA_DEMO_DATA_DIR) + QStringLiteral("/index.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the demo record");
    QJsonObject record = QJsonDocument::fromJson(file.readAll()).object();
    record.insert(QStringLiteral("courses"), QJsonArray{longtexts::courseRecord(7)});
    QJsonArray lectures = record.value(QStringLiteral("lectures")).toArray();
    lectures.prepend(longtexts::wordLecture(6));
    record.insert(QStringLiteral("lectures"), lectures);
    longtexts::answer(app.service, "/api/index", QJsonDocument(record));
    longtexts::serve(app.service);
    session().apiBaseUrl = app.service.apiBaseUrl();
    QCoro::waitFor(app.registry.get<HomeScreenProvider>().loadHomeScreenDetails());
    app.showNavigator();
    auto* home = qobject_cast<Home*>(app.navigator.open(QStringLiteral("Home")));
    if (!home)
        qFatal("no phone home page");
    return home;
}

void tap(ShotApp& app, const QString& name)
{
    if (!longtexts::tapShown(app.navigator, name))
        qFatal("nothing named %s to tap", qPrintable(name));
}

void tapDrawer(Home* home, const QString& entry)
{
    // The open drawer, or a new one: a drawer dismissed on the way back home may still exist while
    // it closes, and it is deleted during the wait below.
    QPointer<MainDrawer> drawer = home->openDrawer();
    wait(400);
    if (!drawer)
        qFatal("the drawer closed before its entry %s was tapped", qPrintable(entry));
    MenueRow* row = drawer->row(entry);
    if (!row)
        qFatal("no drawer entry %s", qPrintable(entry));
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 5, row->height() / 2));
}

// Goes back to the home, closing the drawer left open under the pages it opened.
void backHome(ShotApp& app, Home* home)
{
    while (app.navigator.top() != home && app.navigator.pop()) {
    }
    if (MainDrawer* drawer = home->drawer())
        drawer->dismiss();
    wait(400);
}

// Taps along the road from the home and saves the page it ends on.
void shootRoad(const Shots& shots, ShotApp& app, Home* home, const QStringList& road, const QString& name)
{
    for (const QString& step : road) {
        if (step.startsWith(QLatin1String("drawer:")))
            tapDrawer(home, step.mid(7));
        else
            tap(app, step);
        wait(300);
    }
    wait(1200); // the lists and pictures arrive
    shots.save(app.navigator, QStringLiteral("long-") + name + QStringLiteral("-360x640"));
    backHome(app, home);
}

void shootLongTexts(const Shots& shots)
{
    auto app = shots.app(narrowPhone());
    Home* home = openLongHome(*app);
    wait(1500);
    shots.save(app->navigator, QStringLiteral("long-home-360x640"));
    if (HomeContent* content = home->content(); content && !content->lectureRows().isEmpty()) {
        home->scrollArea()->ensureWidgetVisible(content->lectureRows().first(), 0, 80);
        wait(300);
        shots.save(app->navigator, QStringLiteral("long-home-lectures-360x640"));
        home->scrollArea()->verticalScrollBar()->setValue(0);
    }
    if (HomeContent* content = home->content(); content && !content->courseRows().isEmpty()) {
        home->scrollArea()->ensureWidgetVisible(content->courseRows().first(), 0, 80);
        wait(300);
        shots.save(app->navigator, QStringLiteral("long-home-courses-360x640"));
        home->scrollArea()->verticalScrollBar()->setValue(0);
    }
    home->openDrawer();
    wait(400);
    shots.save(app->navigator, QStringLiteral("long-drawer-360x640"));
    backHome(*app, home);

    const QList<std::pair<QStringList, QString>> roads{
        {{QStringLiteral("Test"), QStringLiteral("entry3")}, QStringLiteral("test-list")},
        {{QStringLiteral("Test"), QStringLiteral("entry3"), QStringLiteral("testAction")},
         QStringLiteral("instruction")},
        {{QStringLiteral("Test"), QStringLiteral("entry3"), QStringLiteral("testAction"),
          QStringLiteral("startTestButton"), QStringLiteral("drawerButton")},
         QStringLiteral("exam-drawer")},
        {{QStringLiteral("Test"), QStringLiteral("entry3"), QStringLiteral("testAction"),
          QStringLiteral("startTestButton"), QStringLiteral("questionCounter")},
         QStringLiteral("exam")},
        {{QStringLiteral("Test"), QStringLiteral("entry3"), QStringLiteral("testAction"),
          QStringLiteral("startTestButton"), QStringLiteral("drawerButton"),
          QStringLiteral("submitTestButton"), QStringLiteral("dialogButton1")},
         QStringLiteral("score")},
        {{QStringLiteral("Test"), QStringLiteral("entry3"), QStringLiteral("testAction"),
          QStringLiteral("startTestButton"), QStringLiteral("drawerButton"),
          QStringLiteral("submitTestButton"), QStringLiteral("dialogButton1"),
          QStringLiteral("viewSolution")},
         QStringLiteral("analysis")},
        {{QStringLiteral("drawer:Practice Test"), QStringLiteral("drawer:Area Mocks")},
         QStringLiteral("series")},
        {{QStringLiteral("drawer:Practice Test"), QStringLiteral("drawer:Area Mocks"),
          QStringLiteral("seriesCard")},
         QStringLiteral("series-test-list")},
        {{QStringLiteral("Courses")}, QStringLiteral("catalogue")},
        {{QStringLiteral("Courses"), QStringLiteral("courseCard")}, QStringLiteral("course-details")},
        {{QStringLiteral("drawer:My Courses")}, QStringLiteral("orders")},
        {{QStringLiteral("drawer:My Courses"), QStringLiteral("viewDetails")},
         QStringLiteral("order-details")},
        {{QStringLiteral("drawer:Blogs"), QStringLiteral("feedPage")}, QStringLiteral("blog-detail")},
        {{QStringLiteral("Learn")}, QStringLiteral("upcoming-lectures")},
        {{QStringLiteral("Learn"), QStringLiteral("recordedTab")}, QStringLiteral("subjects")},
        {{QStringLiteral("Learn"), QStringLiteral("recordedTab"), QStringLiteral("subjectTile")},
         QStringLiteral("recorded-lectures")},
        {{QStringLiteral("Learn"), QStringLiteral("recordedTab"), QStringLiteral("subjectTile"),
          QStringLiteral("lectureButton")},
         QStringLiteral("lecture-player")},
        {{QStringLiteral("speedMathTile")}, QStringLiteral("speed-math")},
        {{QStringLiteral("vocabularyTile")}, QStringLiteral("vocabulary")},
    };
    for (const auto& [road, name] : roads)
        shootRoad(shots, *app, home, road, name);
}

const Shooter shooter{"phone-long-texts", shootLongTexts};

} // namespace
