#include "cross_thread_post_hold.h"

#include "courses/course_page_fixture.h"
#include "support/pages/page_test_app.h"

#include "courses/desktop/blog_card.h"
#include "courses/desktop/blog_screen.h"
#include "courses/page_names.h"
#include "platform/video_engine.h"
#include "widgets/image_loader.h"
#include "widgets/remote_image.h"

#include <QBuffer>
#include <QCoroTask>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <memory>
#include <optional>

using namespace fixtures;

namespace {

const QString bigPicturePath = QStringLiteral("/media/blog/big.png");

// A photo-sized PNG: large enough that decoding and smoothly scaling it take a worker some milliseconds.
const QByteArray& bigPng()
{
    static const QByteArray bytes = [] {
        QImage image(2400, 1600, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, image.width(), image.height());
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(1, Qt::yellow);
        painter.fillRect(image.rect(), gradient);
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return png;
    }();
    return bytes;
}

HttpResponse bigPicture()
{
    HttpResponse response;
    response.body = bigPng();
    response.contentType = "image/png";
    return response;
}

QUrl bigPictureUrl()
{
    return QUrl(session().mediaBaseUrl + QStringLiteral("/blog/big.png"));
}

// Pictures are scaled on the global pool and decoded on the loader's own threads.
bool workersRunning()
{
    return QThreadPool::globalInstance()->activeThreadCount() > 0 || ImageLoader::current().isDecoding();
}

// Waits, without running the event loop (so no result is taken meanwhile), until a worker hands its
// result over to the GUI thread (held there by hold) or no worker is left running.
void waitForHandOver(const CrossThreadPostHold& hold)
{
    QElapsedTimer clock;
    clock.start();
    while (hold.held() == 0 && workersRunning() && clock.elapsed() < 10000)
        QThread::usleep(200);
}

// Lets every held worker go on, waits for the workers to end, and takes what they posted.
void releaseAndDrain(CrossThreadPostHold& hold)
{
    hold.release();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    PageDriver::settle();
}

QByteArray categories()
{
    return jsonText({QJsonObject{{QStringLiteral("id"), 5},
                                 {QStringLiteral("category_name"), QStringLiteral("Exam Tips")}},
                     QJsonObject{{QStringLiteral("id"), 6},
                                 {QStringLiteral("category_name"), QStringLiteral("Study Plans")}}});
}

// Three articles of the category, each with the big picture.
QByteArray articles(int category)
{
    QJsonArray array;
    for (int i = 1; i <= 3; ++i)
        array.append(
            QJsonObject{{QStringLiteral("id"), category * 10 + i},
                        {QStringLiteral("blog_title"), QStringLiteral("c%1 #%2").arg(category).arg(i)},
                        {QStringLiteral("blog_image"), QStringLiteral("blog/big.png")},
                        {QStringLiteral("blog_discription"), QStringLiteral("Plain text.")},
                        {QStringLiteral("blog_status"), QStringLiteral("published")},
                        {QStringLiteral("slug"), QStringLiteral("exam-tips")},
                        {QStringLiteral("created_at"), QStringLiteral("2023-05-10T09:30:00.000000Z")}});
    return jsonText(array);
}

bool allPicturesReady(const BlogScreen* pane)
{
    for (const BlogCard* card : pane->cards())
        if (!card->picture()->hasPicture())
            return false;
    return !pane->cards().isEmpty();
}

} // namespace

// Work on worker threads (pictures decoded and scaled, the libVLC instance made) while what asked for it
// (a picture, the loader, the video engine) is deleted on the GUI thread: at the worst moment, while a
// worker hands its result over, held there by CrossThreadPostHold. Under the sanitizer build whatever
// touches what was deleted fails at once.
class TestWorkerResults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { bigPng(); }

    void picturesDeletedWhileTheirScaleRunsAreLeftAlone_data()
    {
        QTest::addColumn<bool>("twoSizes");
        QTest::addColumn<bool>("untilHandedOver");
        QTest::newRow("deleted while the worker scales") << false << false;
        QTest::newRow("deleted while the worker hands the picture over") << false << true;
        QTest::newRow("resized while it scales, deleted at the hand-over") << true << true;
    }

    void picturesDeletedWhileTheirScaleRunsAreLeftAlone()
    {
        QFETCH(bool, twoSizes);
        QFETCH(bool, untilHandedOver);
        PageTestApp app;
        app.service.setResponse(bigPicturePath, bigPicture());
        RemoteImage first(bigPictureUrl());
        QTRY_VERIFY(first.hasPicture());

        // Four pictures of the cached picture side by side in a shown window; the last one stays.
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        QList<QPointer<RemoteImage>> pictures;
        for (int i = 0; i < 4; ++i) {
            auto* picture = new RemoteImage(bigPictureUrl());
            QVERIFY(picture->hasPicture());
            row->addWidget(picture);
            pictures << picture;
        }
        window.resize(1200, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const RemoteImage* picture : pictures)
            QTRY_VERIFY(!picture->scaledPicture().isNull());

        // A smaller box in each picture: the next paint, a real one, asks for new smooth pictures.
        CrossThreadPostHold hold;
        for (int step = 1; step <= (twoSizes ? 2 : 1); ++step) {
            for (RemoteImage* picture : pictures)
                picture->setContentsMargins(4 * step, 4 * step, 4 * step, 4 * step);
            window.repaint();
        }
        QVERIFY(workersRunning() || hold.held() > 0);
        if (untilHandedOver)
            waitForHandOver(hold);
        for (int i = 0; i < 3; ++i)
            delete pictures[i];
        releaseAndDrain(hold);

        RemoteImage* kept = pictures.last();
        QTRY_VERIFY(!kept->scaledPicture().isNull());
        QCOMPARE(kept->scaledPicture().size(), kept->contentsRect().size() * kept->devicePixelRatioF());
    }

    // The loader a test's registry made for itself goes with the registry, also while it decodes.
    void aLoaderTornDownWhileItDecodesDeliversNothing_data()
    {
        QTest::addColumn<bool>("untilHandedOver");
        QTest::newRow("torn down while the worker decodes") << false;
        QTest::newRow("torn down while the worker hands the picture over") << true;
    }

    void aLoaderTornDownWhileItDecodesDeliversNothing()
    {
        QFETCH(bool, untilHandedOver);
        std::optional<PageTestApp> app(std::in_place);
        app->service.setResponse(bigPicturePath, bigPicture());
        QObject asker;
        bool delivered = false;
        CrossThreadPostHold hold;
        ImageLoader::current().load(bigPictureUrl(), &asker,
                                    [&delivered](const std::optional<QImage>&) { delivered = true; });
        // The fetch ends on the GUI thread, which gives the decode to a worker.
        QElapsedTimer clock;
        clock.start();
        while (!workersRunning() && hold.held() == 0 && !delivered && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QVERIFY(workersRunning() || hold.held() > 0);
        if (untilHandedOver)
            waitForHandOver(hold);
        app.reset();
        releaseAndDrain(hold);
        QVERIFY(!delivered);
    }

    // A caller waiting for the libVLC instance while the engine goes is woken, and the engine is not touched.
    void anEngineDeletedWhileItsInstanceIsMadeIsLeftAlone()
    {
        auto engine = std::make_unique<VideoEngine>();
        QCoro::Task<bool> waiting = engine->initialise();
        QVERIFY(!waiting.isReady());
        engine.reset(); // waits for the instance and releases it
        QTRY_VERIFY(waiting.isReady());
        QCOMPARE(QCoro::waitFor(std::move(waiting)), false);
    }

    // The student switches chips while the cards' pictures are being scaled: each tap wipes the cards
    // whose smooth pictures a worker is handing over.
    void chipsTappedWhileTheCardsScaleTheirPictures()
    {
        CoursePagesRun run({1400, 900});
        run.service().setResponse(QStringLiteral("/api/blog_category"), HttpResponse::json(categories()));
        run.service().setResponse(QStringLiteral("/api/blogs/"), HttpResponse::json(articles(0)));
        run.service().setResponse(bigPicturePath, bigPicture());
        BlogListProvider& blog = run.holder<BlogListProvider>();
        QCoro::waitFor(blog.loadBlogCategory());
        auto* pane = run.openPane<BlogScreen>(courses::pages::BlogScreen);
        QCoro::waitFor(blog.loadBlogDetails(1, true));
        QTRY_VERIFY(allPicturesReady(pane));

        for (int tap = 0; tap < 4; ++tap) {
            const int chip = tap % 2, category = chip == 0 ? 5 : 6;
            run.service().setResponse(QStringLiteral("/api/blogs/"), HttpResponse::json(articles(category)));
            const QPointer<RemoteImage> shown = pane->cards().first()->picture();
            CrossThreadPostHold hold;
            // A new window height gives every card's picture a new size, to be scaled anew.
            run.resize({1400, 860 + 20 * tap});
            run.driver.app.navigator.repaint();
            waitForHandOver(hold);
            QTest::mouseClick(pane->chips()[chip], Qt::LeftButton);
            QTRY_VERIFY(!shown); // the tap wiped the cards
            releaseAndDrain(hold);

            QTRY_COMPARE(pane->cards().size(), 3);
            QCOMPARE(pane->cards().first()->title()->text(), QStringLiteral("c%1 #1").arg(category));
            QVERIFY(allPicturesReady(pane));
        }
        // The cards standing now still get their smooth pictures.
        run.driver.app.navigator.repaint();
        for (const BlogCard* card : pane->cards())
            QTRY_VERIFY(!card->picture()->scaledPicture().isNull());
    }
};

QTEST_MAIN(TestWorkerResults)
#include "tst_worker_results.moc"
