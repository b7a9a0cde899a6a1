#include "demo_service.h"

#include "app/client_app.h"
#include "app/first_paint_marker.h"
#include "app/pane_routes.h"
#include "app/screen_set_routes.h"
#include "core/session.h"
#include "lectures/desktop/lecture_video_screen.h"
#include "lectures/lecture_proveder.h"
#include "platform/video_frame_sink.h"
#include "platform/video_player.h"
#include "widgets/navigator.h"
#include "widgets/video_view.h"

#include <QCoroTask>
#include <QtTest>

#include <typeinfo>

using namespace std::chrono_literals;

namespace {

// The interfaces of the service whose current() is not a Client, by name; the list is deduced from the
// service's declaration.
template<class Client, class... Interfaces>
QStringList lookupsNotFinding(const ProvidedInterfaces<Interfaces...>*)
{
    QStringList missing;
    (
        [&missing] {
            if (!dynamic_cast<Client*>(&Interfaces::current()))
                missing << QString::fromLatin1(typeid(Interfaces).name());
        }(),
        ...);
    return missing;
}

} // namespace

// The client started as its entry point starts it: libVLC's instance is made only after the first
// frame, a lecture page opened at once still plays, and every flow and page finds the client's routes.
class TestClientStart : public QObject {
    Q_OBJECT

    // The splash stays on the screen for the whole test.
    static SplashTimings lingeringSplash() { return SplashTimings{60s, 60s, 60s}; }

private slots:
    void init() { session().reset(); }

    void theVideoEngineIsMadeAfterTheFirstFrame()
    {
        ClientApp client(lingeringSplash());
        VideoEngine& video = client.video();
        std::optional<bool> madeBeforeFirstFrame;
        FirstPaintMarker marker(
            [](const QObject* object) { return object->isWidgetType(); },
            [&] { madeBeforeFirstFrame = video.isInitialising() || video.isInitialised(); });
        QCoro::waitFor(client.start());
        QVERIFY(client.window()->isVisible());
        QTRY_VERIFY(madeBeforeFirstFrame.has_value());
        QCOMPARE(*madeBeforeFirstFrame, false);
        QTRY_VERIFY_WITH_TIMEOUT(video.isInitialised(), 10000);
    }

    // Each routes interface that holders and pages look up is the client's, not the one that goes
    // nowhere: an interface the client forgot to provide would leave its flows without a way on. The
    // interfaces are those the client's routes and pane routes are declared with.
    void everyRoutesLookupFindsTheClient()
    {
        ClientApp client(lingeringSplash());
        const QStringList missing =
            lookupsNotFinding<ScreenSetRoutes>(static_cast<ScreenSetRoutes*>(nullptr)) +
            lookupsNotFinding<PaneRoutes>(static_cast<PaneRoutes*>(nullptr));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
    }

    void aLecturePageOpenedAtOnceStillPlays()
    {
        DemoService demo(QStringLiteral(QUORVIA_DEMO_DATA_DIR));
        QVERIFY(demo.listen(0));
        ClientApp client(lingeringSplash());
        QCoro::waitFor(client.start());
        client.registry().get<LectureProveder>().sendData(
            QStringLiteral("http://127.0.0.1:%1/media/videos/lecture-sample.mp4").arg(demo.port()));
        auto* page = new LectureVideoScreen;
        client.window()->navigator()->push(page);
        QVERIFY(!client.video().isInitialised());
        QTRY_VERIFY_WITH_TIMEOUT(page->player()->isPlaying(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(page->videoView()->framesPainted() >= 1, 10000);
    }
};

QTEST_MAIN(TestClientStart)
#include "tst_client_start.moc"
