/*
 * Tests of the shared widgets: the picture widget and its loader, the carousel and the HTML view.
 * Most tests build a PageTestApp first, whose service answers paths set with setResponse and
 * records every request, and whose ticks object counts and fires the running timers of an
 * interval, so carousel steps happen only when a test fires them. Helpers make two-colour PNGs,
 * wrap bytes as PNG responses, read a pixel of a freshly grabbed widget and send mouse events with
 * the positions a real pointer gives. Pixel checks go through near, so scaling and blending may
 * shift colours a little.
 */
#include "support/pages/page_test_app.h"

#include "widgets/carousel.h"
#include "widgets/html_view.h"
#include "widgets/html_view_document.h"
#include "widgets/image_loader.h"
#include "widgets/remote_image.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace {

// A PNG whose left half is left and right half is right.
QByteArray png(QSize size, QColor left, QColor right)
{
    // RGB32 has no alpha, so every pixel is opaque. The right rectangle starts at width/2 and
    // takes the remainder, so odd widths are covered too: for width 5 the left half is 2 columns
    // and the right half is 3.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), left);
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), right);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

HttpResponse picture(const QByteArray& bytes)
{
    HttpResponse response;
    response.body = bytes;
    response.contentType = "image/png";
    return response;
}

// Grabs the whole widget on each call, so the colour reflects what the widget paints now, after
// any state change.
QColor pixel(QWidget& widget, QPoint at)
{
    return widget.grab().toImage().pixelColor(at);
}

// Each channel may differ by at most 23, and alpha is ignored: (128,128,128) and (150,110,128)
// differ by 22, 18 and 0, so they count as near.
bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}

// A mouse event for target at a point of the carousel, with the global position a real one carries.
void sendMouse(QWidget* target, QEvent::Type type, const Carousel& carousel, QPoint at)
{
    // The position is taken to global coordinates from the carousel, then back into the target's
    // own coordinates, so an event sent to a slide carries the local position Qt would give that
    // child.
    const QPointF global = carousel.mapToGlobal(QPointF(at));
    // Press and release name the left button, a move names none; the held buttons include the left
    // one until the release, as during a real drag.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, held, {});
    QApplication::sendEvent(target, &event);
}

// A press on the slide under the pointer, moves of dx in steps, a release: what a real drag sends.
void drag(Carousel& carousel, int fromX, int dx)
{
    const int y = carousel.height() / 2;
    // With no slide under the point, as in an empty carousel, the events go to the carousel
    // itself.
    QWidget* target = carousel.childAt(fromX, y) ? carousel.childAt(fromX, y) : &carousel;
    sendMouse(target, QEvent::MouseButtonPress, carousel, {fromX, y});
    // Four moves of a quarter of dx each, by integer division: from 150 with dx -100 the pointer
    // goes to 125, 100, 75 and 50. With dx 0 every move stays on the press point.
    for (int step = 1; step <= 4; ++step)
        sendMouse(target, QEvent::MouseMove, carousel, {fromX + dx * step / 4, y});
    sendMouse(target, QEvent::MouseButtonRelease, carousel, {fromX + dx, y});
}

// A card under a text that counts the presses that reach it.
class Card : public QWidget {
public:
    int presses = 0;

protected:
    // Accepting the press stops it from travelling further up to the parent.
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        event->accept();
    }
};

} // namespace

// The data slots give the rows of the test slot of the same name; the slots fall into three
// groups: pictures and their loader, the carousel, and the HTML view.
class TestSharedWidgets : public QObject {
    Q_OBJECT
private slots:
    void remoteImageShowsPlaceholderThenPicture();
    void remoteImageFailureKeepsPlaceholder_data();
    void remoteImageFailureKeepsPlaceholder();
    void remoteImageFetchesOnlyHttp_data();
    void remoteImageFetchesOnlyHttp();
    void oneFetchPerAddress();
    void fitModes_data();
    void fitModes();
    void smoothPictureIsScaledOnceOffThePaint();
    void cacheIsBoundedByBytes();
    void assetsAreDecodedOnceReadyToPaint();

    void carouselAdvancesRoundEndlessly_data();
    void carouselAdvancesRoundEndlessly();
    void carouselFollowsDrag_data();
    void carouselFollowsDrag();
    void hiddenCarouselDoesNotTick();
    void emptyCarousel();

    void htmlClampsWithEllipsis_data();
    void htmlClampsWithEllipsis();
    void htmlStyleRules();
    void htmlLinksDoNothing();
    void htmlLoadsOnlyHttpImages_data();
    void htmlLoadsOnlyHttpImages();
    void htmlHttpImageArrives();
};

void TestSharedWidgets::remoteImageShowsPlaceholderThenPicture()
{
    PageTestApp app;
    // The 150 ms delay keeps the fetch open long enough for the widget to be seen in its Loading
    // state, painted with its placeholder.
    HttpResponse slow = picture(png({40, 40}, Qt::red, Qt::red));
    slow.delayMs = 150;
    app.service.setResponse(QStringLiteral("/media/a.png"), slow);
    RemoteImage image(QUrl(session().mediaBaseUrl + QStringLiteral("/a.png")));
    image.resize(40, 40);
    QCOMPARE(image.state(), RemoteImage::State::Loading);
    QVERIFY(near(pixel(image, {20, 20}), RemoteImage::defaultPlaceholder()));
    QTRY_COMPARE(image.state(), RemoteImage::State::Ready);
    QVERIFY(near(pixel(image, {20, 20}), Qt::red));
}

void TestSharedWidgets::remoteImageFailureKeepsPlaceholder_data()
{
    // Each row is a different way for a fetch to fail; in every row the widget must end Failed
    // with its placeholder and nothing cached.
    QTest::addColumn<HttpResponse>("response");
    HttpResponse drop;
    drop.drop = true;
    HttpResponse silent; // never answers: the loader's time-out ends it
    silent.silent = true;
    QTest::newRow("404") << HttpResponse::text("missing", 404);
    // The body is a valid PNG, so this row shows that the 500 status, not the body, decides
    // failure.
    QTest::newRow("500 with a picture") << [] {
        HttpResponse response = picture(png({8, 8}, Qt::red, Qt::red));
        response.status = 500;
        return response;
    }();
    QTest::newRow("not a picture") << HttpResponse::text("<html>hello</html>");
    QTest::newRow("dropped") << drop;
    QTest::newRow("time-out") << silent;
}

void TestSharedWidgets::remoteImageFailureKeepsPlaceholder()
{
    QFETCH(HttpResponse, response);
    PageTestApp app;
    // A 300 ms time-out ends the silent row quickly; the loader is registered so the widgets built
    // below fetch through it.
    ImageLoader loader(nullptr, 300ms);
    app.registry.provide<ImageLoader>(&loader);
    app.service.setResponse(QStringLiteral("/media/bad.png"), response);
    RemoteImage image(QUrl(session().mediaBaseUrl + QStringLiteral("/bad.png")));
    image.resize(30, 30);
    QTRY_COMPARE(image.state(), RemoteImage::State::Failed);
    QVERIFY(near(pixel(image, {15, 15}), RemoteImage::defaultPlaceholder()));
    QVERIFY(!loader.cached(image.url()));
    // A second widget of a broken address does not ask again at once (Qt itself resends a GET once
    // over a dropped connection).
    const qsizetype asked = app.service.requestsTo(QStringLiteral("/media/bad.png")).size();
    QVERIFY(asked >= 1 && asked <= 2);
    RemoteImage again(image.url());
    QTRY_COMPARE(again.state(), RemoteImage::State::Failed);
    // The count is unchanged, so the second widget failed from what the loader remembered of the
    // first failure, without a new request.
    QCOMPARE(app.service.requestsTo(QStringLiteral("/media/bad.png")).size(), asked);
}

void TestSharedWidgets::remoteImageFetchesOnlyHttp_data()
{
    // Non-http schemes, a relative path and an http address with no host; each must fail without
    // any request.
    QTest::addColumn<QString>("address");
    QTest::newRow("file") << QStringLiteral("file:///tmp/a.png");
    QTest::newRow("resource") << QStringLiteral("qrc:/assets/images/logo1.png");
    QTest::newRow("data") << QStringLiteral("data:image/png;base64,iVBORw0KGgo=");
    QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/a.png");
    QTest::newRow("relative") << QStringLiteral("media/a.png");
    QTest::newRow("no host") << QStringLiteral("http:///a.png");
}

void TestSharedWidgets::remoteImageFetchesOnlyHttp()
{
    QFETCH(QString, address);
    PageTestApp app;
    RemoteImage image{QUrl(address)};
    image.resize(20, 20);
    // The widget is Failed right away, with no Loading state and no fetch started.
    QCOMPARE(image.state(), RemoteImage::State::Failed);
    QVERIFY(!ImageLoader::current().isLoading(image.url()));
    QVERIFY(near(pixel(image, {10, 10}), RemoteImage::defaultPlaceholder()));
    // A known good address still loads afterwards, and it is the only request made.
    app.service.setResponse(QStringLiteral("/media/ok.png"), picture(png({4, 4}, Qt::blue, Qt::blue)));
    image.setUrl(QUrl(session().mediaBaseUrl + QStringLiteral("/ok.png")));
    QTRY_COMPARE(image.state(), RemoteImage::State::Ready);
    // One request in all, the good one, so none of the refused addresses reached the service.
    QCOMPARE(app.service.requests().size(), 1);
}

void TestSharedWidgets::oneFetchPerAddress()
{
    PageTestApp app;
    HttpResponse slow = picture(png({16, 16}, Qt::green, Qt::green));
    slow.delayMs = 100;
    app.service.setResponse(QStringLiteral("/media/shared.png"), slow);
    const QUrl url(session().mediaBaseUrl + QStringLiteral("/shared.png"));
    // Both widgets ask during the 100 ms delay, so the second must join the fetch already in
    // flight rather than start one.
    RemoteImage first(url);
    RemoteImage second(url);
    QTRY_COMPARE(first.state(), RemoteImage::State::Ready);
    QTRY_COMPARE(second.state(), RemoteImage::State::Ready);
    RemoteImage later(url); // from the cache, at once
    QCOMPARE(later.state(), RemoteImage::State::Ready);
    QCOMPARE(app.service.requestsTo(QStringLiteral("/media/shared.png")).size(), 1);
    QCOMPARE(app.service.requestsTo(QStringLiteral("/media/shared.png")).first().method,
             QStringLiteral("GET"));
}

void TestSharedWidgets::fitModes_data()
{
    // A 200x100 picture, red | blue, in a 100x100 box.
    QTest::addColumn<RemoteImage::Fit>("fit");
    QTest::addColumn<QColor>("topLeft");
    QTest::addColumn<QColor>("middleRight");
    QTest::newRow("cover crops the sides") << RemoteImage::Fit::Cover << QColor(Qt::red) << QColor(Qt::blue);
    QTest::newRow("contain leaves bands")
        << RemoteImage::Fit::Contain << RemoteImage::defaultPlaceholder() << QColor(Qt::blue);
    QTest::newRow("fill stretches") << RemoteImage::Fit::Fill << QColor(Qt::red) << QColor(Qt::blue);
}

void TestSharedWidgets::fitModes()
{
    QFETCH(RemoteImage::Fit, fit);
    QFETCH(QColor, topLeft);
    QFETCH(QColor, middleRight);
    PageTestApp app;
    app.service.setResponse(QStringLiteral("/media/wide.png"), picture(png({200, 100}, Qt::red, Qt::blue)));
    RemoteImage image(QUrl(session().mediaBaseUrl + QStringLiteral("/wide.png")));
    image.setFit(fit);
    image.resize(100, 100);
    QTRY_COMPARE(image.state(), RemoteImage::State::Ready);
    QVERIFY(near(pixel(image, {5, 5}), topLeft));
    QVERIFY(near(pixel(image, {95, 50}), middleRight));
    // Rounded corners and a border: the corner is outside the shape, the border edge is drawn.
    image.setCornerRadius(20);
    image.setBorder(4, Qt::white);
    const QImage shot = image.grab().toImage();
    // The corner pixel is either clipped away, so transparent, or covered by the white border.
    QCOMPARE(shot.pixelColor(0, 0).alpha() < 255 || near(shot.pixelColor(0, 0), Qt::white), true);
    // Row 1 lies inside the 4-pixel border along the top edge.
    QVERIFY(near(shot.pixelColor(50, 1), Qt::white));
}

// The smooth picture of a box is made once, on a worker thread: the first paint shows the picture at
// once, unsmoothed, and asks for it; it follows without a paint waiting for it, and later paints at
// that size use the same picture.
void TestSharedWidgets::smoothPictureIsScaledOnceOffThePaint()
{
    PageTestApp app;
    // A gradient, which smooth and nearest-pixel scaling draw differently.
    QImage source(400, 40, QImage::Format_RGB32);
    for (int x = 0; x < source.width(); ++x)
        for (int y = 0; y < source.height(); ++y)
            source.setPixelColor(x, y, QColor::fromHsv(0, 0, x * 255 / (source.width() - 1)));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    source.save(&buffer, "PNG");
    app.service.setResponse(QStringLiteral("/media/gradient.png"), picture(bytes));
    RemoteImage image(QUrl(session().mediaBaseUrl + QStringLiteral("/gradient.png")));
    image.setFit(RemoteImage::Fit::Fill);
    image.resize(100, 10);
    QTRY_COMPARE(image.state(), RemoteImage::State::Ready);
    QVERIFY(image.scaledPicture().isNull()); // nothing is scaled before the picture is seen

    const QImage first = image.grab().toImage();
    QVERIFY(image.scaledPicture().isNull()); // the paint did not scale it itself
    // The unsmoothed first paint already shows the picture: column 50 of the 100-wide box maps to
    // source column 200.
    QVERIFY(near(first.pixelColor(50, 5), source.pixelColor(200, 20)));
    QTRY_VERIFY(!image.scaledPicture().isNull());
    const QImage smooth = image.scaledPicture();
    // The smooth picture must equal Qt's own smooth scaling of the source to the box size, pixel
    // for pixel.
    QCOMPARE(smooth, source.scaled(QSize(100, 10), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const QImage later = image.grab().toImage();
    for (int x : {0, 33, 77, 99})
        QCOMPARE(later.pixelColor(x, 5), smooth.pixelColor(x, 5));
    // The same cache key shows the later paint reused the picture rather than scaling again.
    QCOMPARE(image.scaledPicture().cacheKey(), smooth.cacheKey());

    // Another size has a picture of its own, made the same way.
    image.resize(50, 10);
    // A new size drops the old smooth picture; the next paint, here the grab, asks for one of
    // 50x10.
    QVERIFY(image.scaledPicture().isNull());
    image.grab();
    QTRY_COMPARE(image.scaledPicture().size(), QSize(50, 10));
}

void TestSharedWidgets::cacheIsBoundedByBytes()
{
    PageTestApp app;
    // Room for one 64x64 picture (16 KB) but not two.
    ImageLoader loader(nullptr, ImageLoader::defaultTimeout, 20 * 1024);
    app.registry.provide<ImageLoader>(&loader);
    for (const char* name : {"/media/one.png", "/media/two.png"})
        app.service.setResponse(QLatin1String(name), picture(png({64, 64}, Qt::red, Qt::blue)));
    const QUrl one(session().mediaBaseUrl + QStringLiteral("/one.png"));
    const QUrl two(session().mediaBaseUrl + QStringLiteral("/two.png"));
    RemoteImage first(one);
    QTRY_COMPARE(first.state(), RemoteImage::State::Ready);
    RemoteImage second(two);
    QTRY_COMPARE(second.state(), RemoteImage::State::Ready);
    QVERIFY(loader.cacheBytes() <= loader.cacheLimit());
    QVERIFY(loader.cached(two));
    QVERIFY(!loader.cached(one));
    RemoteImage again(one); // evicted: fetched again
    QTRY_COMPARE(again.state(), RemoteImage::State::Ready);
    // The evicted address costs a second request; the first one came when the first widget loaded.
    QCOMPARE(app.service.requestsTo(QStringLiteral("/media/one.png")).size(), 2);
}

// The splash's logo is decoded on a worker thread at start-up; asking for it gives the same picture, in
// the painter's own format, whether or not it was prepared.
void TestSharedWidgets::assetsAreDecodedOnceReadyToPaint()
{
    const QString logo = QStringLiteral(":/assets/images/logo2.png");
    ImageLoader prepared;
    // Asked twice on purpose; the result must still match a loader that never prepared it.
    prepared.prepareAsset(logo);
    prepared.prepareAsset(logo);
    const QImage early = prepared.asset(logo);
    ImageLoader direct;
    const QImage late = direct.asset(logo);
    QCOMPARE(early.size(), QSize(600, 200));
    // The premultiplied ARGB32 format is the one QPainter draws from fastest, so painting needs no
    // conversion.
    QCOMPARE(early.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(early, late);
    // A missing resource gives a null image rather than an error.
    QVERIFY(direct.asset(QStringLiteral(":/assets/images/missing.png")).isNull());

    // The name's suffix is only the first guess: a file whose name hides its format still decodes.
    QTemporaryDir dir;
    const QString misnamed = dir.filePath(QStringLiteral("logo.jpg"));
    // The PNG logo is copied under a .jpg name, so decoding must not rely on the suffix alone.
    QVERIFY(QFile::copy(logo, misnamed));
    QCOMPARE(direct.asset(misnamed), early);
}

void TestSharedWidgets::carouselAdvancesRoundEndlessly_data()
{
    QTest::addColumn<int>("slides");
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
}

void TestSharedWidgets::carouselAdvancesRoundEndlessly()
{
    QFETCH(int, slides);
    PageTestApp app;
    Carousel carousel;
    for (int i = 0; i < slides; ++i)
        carousel.addSlide(new QWidget);
    carousel.resize(400, 200);
    carousel.show();
    QSignalSpy changes(&carousel, &Carousel::currentChanged);
    // The first slide fills the carousel as soon as it is shown.
    QCOMPARE(carousel.slide(0)->geometry(), QRect(0, 0, 400, 200));
    if (slides == 1) {
        // With a single slide there is nowhere to go, so no advance timer runs.
        QCOMPARE(app.ticks.running(Carousel::advanceInterval), 0);
        return;
    }
    QCOMPARE(app.ticks.running(Carousel::advanceInterval), 1);
    for (int step = 1; step <= slides; ++step) {
        // With three slides the steps go 0 to 1, 1 to 2 and 2 back to 0, so the last step checks
        // the wrap still moves forward.
        const int from = (step - 1) % slides;
        const int to = step % slides;
        QCOMPARE(app.ticks.fire(Carousel::advanceInterval), 1);
        QCOMPARE(carousel.currentIndex(), to);
        QVERIFY(carousel.isAnimating());
        // Always forward: the next slide comes in from the right, the old one leaves to the left.
        QTRY_VERIFY(carousel.slide(to)->x() < 400 && carousel.slide(to)->x() > 0);
        QVERIFY(carousel.slide(from)->x() < 0);
        QTRY_VERIFY(!carousel.isAnimating());
        QCOMPARE(carousel.slide(to)->geometry(), QRect(0, 0, 400, 200));
        QVERIFY(carousel.slide(from)->geometry().intersected(carousel.rect()).isEmpty());
    }
    // One currentChanged per fired tick, and a full round ends back on the first slide.
    QCOMPARE(changes.size(), slides);
    QCOMPARE(carousel.currentIndex(), 0);
}

void TestSharedWidgets::carouselFollowsDrag_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("expected");
    // Dragging left goes to the next slide; dragging right from slide 0 wraps to slide 2; a short
    // drag snaps back; a tap with no movement changes nothing.
    QTest::newRow("left past threshold: next") << -150 << 1;
    QTest::newRow("right past threshold: previous, round") << 150 << 2;
    QTest::newRow("short: snaps back") << -40 << 0;
    QTest::newRow("tap: nothing") << 0 << 0;
}

void TestSharedWidgets::carouselFollowsDrag()
{
    QFETCH(int, dx);
    QFETCH(int, expected);
    PageTestApp app;
    Carousel carousel;
    for (int i = 0; i < 3; ++i)
        carousel.addSlide(new QWidget);
    carousel.resize(400, 200);
    carousel.show();
    QSignalSpy changes(&carousel, &Carousel::currentChanged);

    // While the button is held the slides follow the pointer and the timer waits. The press lands on
    // the slide, a child, and reaches the carousel from there.
    QWidget* pressed = carousel.slide(0);
    sendMouse(pressed, QEvent::MouseButtonPress, carousel, {200, 100});
    sendMouse(pressed, QEvent::MouseMove, carousel, {200 + dx / 2, 100});
    sendMouse(pressed, QEvent::MouseMove, carousel, {200 + dx, 100});
    if (dx != 0) {
        // While held, slide 0 sits offset by exactly the pointer's travel, and firing the interval
        // starts no step because the timer is paused.
        QCOMPARE(carousel.slide(0)->x(), dx);
        QVERIFY(!carousel.isTicking());
        QCOMPARE(app.ticks.fire(Carousel::advanceInterval), 0);
    }
    sendMouse(pressed, QEvent::MouseButtonRelease, carousel, {200 + dx, 100});
    QCOMPARE(carousel.currentIndex(), expected);
    QTRY_VERIFY(!carousel.isAnimating());
    QCOMPARE(carousel.slide(expected)->geometry(), QRect(0, 0, 400, 200));
    // The signal fires only when the index actually changes, so a snap back or a tap emits none.
    QCOMPARE(changes.size(), expected == 0 ? 0 : 1);
    // The advance timer runs again once the gesture is over.
    QVERIFY(carousel.isTicking());

    // Out and back within one gesture moves nothing.
    drag(carousel, 200, 0);
    QCOMPARE(carousel.currentIndex(), expected);
}

void TestSharedWidgets::hiddenCarouselDoesNotTick()
{
    PageTestApp app;
    QWidget page;
    auto* carousel = new Carousel(&page);
    for (int i = 0; i < 2; ++i)
        carousel->addSlide(new QWidget);
    carousel->resize(300, 100);
    // The timer starts only once the carousel is visible, here when its page is shown.
    QCOMPARE(app.ticks.running(Carousel::advanceInterval), 0); // not shown yet
    page.show();
    QCOMPARE(app.ticks.running(Carousel::advanceInterval), 1);
    QCOMPARE(app.ticks.fire(Carousel::advanceInterval), 1);
    // Hiding the page stops the timer and finishes the running transition at once, leaving slide 1
    // in place.
    page.hide(); // the page is covered mid-transition: it stops and lands on the slide
    QVERIFY(!carousel->isAnimating());
    QCOMPARE(carousel->slide(1)->geometry(), QRect(0, 0, 300, 100));
    QCOMPARE(app.ticks.running(Carousel::advanceInterval), 0);
    QCOMPARE(app.ticks.fire(Carousel::advanceInterval), 0);
    page.show();
    QCOMPARE(app.ticks.running(Carousel::advanceInterval), 1);
}

void TestSharedWidgets::emptyCarousel()
{
    PageTestApp app;
    Carousel carousel;
    carousel.resize(300, 100);
    carousel.show();
    QCOMPARE(carousel.count(), 0);
    // An index past the end gives a null slide rather than failing.
    QCOMPARE(carousel.slide(0), nullptr);
    QCOMPARE(app.ticks.running(), 0);
    // Advancing and dragging an empty carousel must do nothing; the grab shows it still paints.
    carousel.next();
    drag(carousel, 150, -100);
    QVERIFY(!carousel.isAnimating());
    QVERIFY(!carousel.grab().isNull());
    // Filled later, then cleared again.
    carousel.addSlide(new QWidget);
    carousel.addSlide(new QWidget);
    QCOMPARE(app.ticks.running(Carousel::advanceInterval), 1);
    // Clearing stops every timer and resets the index to 0.
    carousel.clear();
    QCOMPARE(app.ticks.running(), 0);
    QCOMPARE(carousel.currentIndex(), 0);
}

void TestSharedWidgets::htmlClampsWithEllipsis_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("clamped");
    QTest::addColumn<int>("lines");
    const QString words =
        QStringLiteral("Quantitative aptitude, reasoning and verbal ability in one course "
                       "with full mocks, sectional tests and recorded lectures for every topic.");
    // Rows give the HTML, whether it must be cut with an ellipsis and how many lines show; the
    // limit here is two lines, as the rows show.
    QTest::newRow("one paragraph") << QStringLiteral("<p>%1</p>").arg(words) << true << 2;
    QTest::newRow("several paragraphs")
        << QStringLiteral("<p>One</p><p><b>Two</b></p><p>Three</p><ul><li>Four</li></ul>") << true << 2;
    QTest::newRow("short") << QStringLiteral("<p>Short</p>") << false << 1;
    QTest::newRow("two lines exactly") << QStringLiteral("<p>One</p><p>Two</p>") << false << 2;
    QTest::newRow("plain text") << words << true << 2;
    // Empty text still counts as one line and is not clamped.
    QTest::newRow("empty") << QString() << false << 1;
}

void TestSharedWidgets::htmlClampsWithEllipsis()
{
    QFETCH(QString, html);
    QFETCH(bool, clamped);
    QFETCH(int, lines);
    PageTestApp app;
    QWidget card;
    auto* layout = new QVBoxLayout(&card);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new HtmlView(html, courseTextStyle(true));
    layout->addWidget(view);
    layout->addStretch();
    card.resize(220, 300);
    card.show();
    QCOMPARE(view->isClamped(), clamped);
    QCOMPARE(view->visibleLineCount(), lines);
    // The ellipsis character ends the shown text exactly when the text was clamped.
    QCOMPARE(view->document()->toPlainText().endsWith(QStringLiteral("\u2026")), clamped);
    QFont font = view->font();
    font.setPixelSize(14);
    const int lineHeight = QFontMetrics(font).height();
    // Two lines of one paragraph are two line heights; paragraphs keep their gap between them.
    const int gaps = view->document()->blockCount() > 1 && lines > 1 ? 24 : 0;
    QVERIFY2(qAbs(view->heightForWidth(220) - lines * lineHeight - gaps / 2) <= lines + 1 + gaps / 2,
             qPrintable(QString::number(view->heightForWidth(220))));
    QTRY_COMPARE(view->height(), view->heightForWidth(220)); // the layout gives it its content's height
    // Another width is measured without touching what is shown; a wide view holds short texts whole.
    QVERIFY(view->heightForWidth(2000) <= view->heightForWidth(220));
    QCOMPARE(view->visibleLineCount(), lines);
    QCOMPARE(view->verticalScrollBar()->value(), 0);
}

void TestSharedWidgets::htmlStyleRules()
{
    HtmlStyleRules rules;
    HtmlViewStyle all;
    // The "#" rule applies to every element, headings included, as the h1 check below shows.
    all.fontSizePx = 14;
    all.fontWeight = 600;
    // Alpha 0xde over black: a partly transparent black text colour.
    all.color = QColor::fromRgba(0xde000000);
    rules[QStringLiteral("#")] = all;
    HtmlViewStyle body;
    body.margin.left = 0;
    body.margin.top = 6;
    // Padding 2 on every side adds to the margins: the root frame's left margin is 0 plus 2 and
    // its top margin 6 plus 2.
    body.padding = HtmlViewStyle::Sides::all(2);
    rules[QStringLiteral("body")] = body;
    PageTestApp app;
    HtmlView view(QStringLiteral("<h1>Question</h1><p>Text <span style=\"color:#ff0000\">red</span></p>"),
                  rules);
    view.resize(300, 10);
    const QTextBlock heading = view.document()->begin();
    const QTextCharFormat format = heading.begin().fragment().charFormat();
    QCOMPARE(format.font().pixelSize(), 14); // "#" styles headings too
    QCOMPARE(format.fontWeight(), 600);
    QCOMPARE(format.foreground().color().rgba(), 0xde000000u);
    const QTextFrameFormat root = view.document()->rootFrame()->frameFormat();
    QCOMPARE(root.leftMargin(), 2.0);
    QCOMPARE(root.topMargin(), 8.0);
    // An inline colour in the HTML survives the style rules.
    QVERIFY(view.document()->toHtml().contains(QStringLiteral("#ff0000")));
}

void TestSharedWidgets::htmlLinksDoNothing()
{
    PageTestApp app;
    const QString target = app.service.baseUrl().toString() + QStringLiteral("/page");
    Card card;
    auto* layout = new QVBoxLayout(&card);
    auto* view = new HtmlView(QStringLiteral("<p><a href=\"%1\">AAAAAAAAAAAAAAAAAAAA</a></p>").arg(target));
    layout->addWidget(view);
    QSignalSpy anchors(view, &QTextBrowser::anchorClicked);
    card.resize(300, 60);
    card.show();
    const QString before = view->document()->toHtml();
    const QPoint onLink = view->viewport()->mapTo(&card, QPoint(20, 8));
    // First confirms that the clicked point lies on the link, so the checks below test a click
    // that really hits it.
    QVERIFY(view->anchorAt(view->viewport()->mapFrom(&card, onLink)) == target);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
    QCoreApplication::processEvents();
    // After a click and a double click, the document, the source, the opened links, the service's
    // requests and the anchor signal are all unchanged, so a link is never followed.
    QCOMPARE(view->document()->toHtml(), before);
    QVERIFY(view->source().isEmpty());
    QVERIFY(app.openedLinks.isEmpty());
    QVERIFY(app.service.requests().isEmpty());
    QCOMPARE(anchors.size(), 0);
    // The press also passes through the view to its parent card.
    QVERIFY(card.presses >= 1); // the text is no obstacle to a tap on its card
}

void TestSharedWidgets::htmlLoadsOnlyHttpImages_data()
{
    // PATH and DATA are replaced in the test by the temporary file's path and the base64 of the
    // same PNG, so each row points at a real 60x60 red picture.
    QTest::addColumn<QString>("source");
    QTest::newRow("file") << QStringLiteral("file://PATH");
    QTest::newRow("plain path") << QStringLiteral("PATH");
    QTest::newRow("resource") << QStringLiteral("qrc:/assets/images/logo1.png");
    QTest::newRow("data") << QStringLiteral("data:image/png;base64,DATA");
}

void TestSharedWidgets::htmlLoadsOnlyHttpImages()
{
    QFETCH(QString, source);
    PageTestApp app;
    const QByteArray bytes = png({60, 60}, Qt::red, Qt::red);
    const QString path = app.dir.filePath(QStringLiteral("local.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const QString address = QString(source)
                                .replace(QStringLiteral("PATH"), path)
                                .replace(QStringLiteral("DATA"), QString::fromLatin1(bytes.toBase64()));
    HtmlView view(QStringLiteral("<p><img src=\"%1\"></p>").arg(address));
    view.resize(200, 10);
    view.show();
    // A 60-pixel picture would make the view at least that tall; under 40 means it took no room.
    QVERIFY2(view.heightForWidth(200) < 40, qPrintable(QString::number(view.heightForWidth(200))));
    const QImage resource =
        view.document()->resource(QTextDocument::ImageResource, QUrl(address)).value<QImage>();
    // The document holds no usable picture for the address, at most a 1-pixel one.
    QVERIFY(resource.width() <= 1);
    QVERIFY(app.service.requests().isEmpty());
}

void TestSharedWidgets::htmlHttpImageArrives()
{
    PageTestApp app;
    app.service.setResponse(QStringLiteral("/media/figure.png"), picture(png({50, 60}, Qt::blue, Qt::blue)));
    const QString address = session().mediaBaseUrl + QStringLiteral("/figure.png");
    QWidget holder;
    auto* layout = new QVBoxLayout(&holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view =
        new HtmlView(QStringLiteral("<p>Figure</p><p><img src=\"%1\"></p><p>Figure</p>").arg(address));
    layout->addWidget(view);
    layout->addStretch();
    holder.resize(200, 400);
    holder.show();
    // Before the picture arrives the view is only its two text lines, under 60 pixels.
    const int before = view->heightForWidth(200);
    QVERIFY(before < 60);
    // The 60-pixel picture must add at least 55 pixels once it arrives, so the document is laid
    // out again.
    QTRY_VERIFY(view->heightForWidth(200) >= before + 55);
    QTRY_VERIFY(view->height() >= 60); // the layout follows the new height
    // Half way down the grown view is the picture, blue.
    QVERIFY(near(view->grab().toImage().pixelColor(10, view->height() / 2), Qt::blue));
    QCOMPARE(app.service.requestsTo(QStringLiteral("/media/figure.png")).size(), 1);
}

QTEST_MAIN(TestSharedWidgets)
#include "tst_shared_widgets.moc"
