#include "courses/course_page_fixture.h"
#include "support/pages/page_test_app.h"

#include "courses/desktop/courses_list_screen.h"
#include "courses/mobile/courses_screen.h"
#include "courses/page_names.h"
#include "courses/pages/course_card.h"
#include "widgets/html_view.h"
#include "widgets/image_loader.h"
#include "widgets/picture_decoder.h"
#include "widgets/remote_image.h"
#include "widgets/theme.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace fixtures;

namespace {

// A picture of one colour written in format; large ones are grey, one byte a pixel, so that making
// them costs the test little (the decoder's bounds count pixels, not bytes).
QByteArray encoded(QSize size, QColor colour, const char* format)
{
    const bool large = qint64(size.width()) * size.height() > 4'000'000;
    QImage image(size, large ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    return writer.write(image) ? bytes : QByteArray();
}

// A GIF of one colour (the toolkit writes none): 2-bit codes kept at 3 bits by a clear code after
// every second pixel, so the encoder needs no dictionary.
QByteArray gif(QSize size, QColor colour)
{
    QByteArray bytes("GIF89a");
    const auto word = [&bytes](int value) {
        bytes.append(char(value & 0xff));
        bytes.append(char(value >> 8));
    };
    word(size.width());
    word(size.height());
    bytes.append(char(0x81)).append(char(0)).append(char(0)); // a global table of 4 colours
    bytes.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue()));
    bytes.append(QByteArray(9, '\0'));
    bytes.append(',');
    word(0);
    word(0);
    word(size.width());
    word(size.height());
    bytes.append(char(0)).append(char(2)); // no local table; LZW codes of 2 bits
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    const auto code = [&](quint32 value) {
        bits |= value << count;
        for (count += 3; count >= 8; count -= 8, bits >>= 8)
            data.append(char(bits & 0xff));
    };
    const int pixels = size.width() * size.height();
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0)
            code(4); // clear
        code(0);
    }
    code(5); // end
    if (count > 0)
        data.append(char(bits & 0xff));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        bytes.append(char(block.size())).append(block);
    }
    bytes.append(char(0)).append(';');
    return bytes;
}

// An SVG that draws the picture of a file of this machine over its whole box.
QByteArray svgDrawing(const QString& localFile)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"60\" height=\"60\">"
                          "<image x=\"0\" y=\"0\" width=\"60\" height=\"60\" xlink:href=\"%1\"/></svg>")
        .arg(localFile)
        .toUtf8();
}

HttpResponse served(const QByteArray& bytes, const QByteArray& contentType)
{
    HttpResponse response;
    response.body = bytes;
    response.contentType = contentType;
    return response;
}

bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}

QString writeLocalPicture(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("local.png"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(encoded({60, 60}, Qt::red, "png"));
    return path;
}

} // namespace

// Pictures from the service are bounded before they cost the student: only raster formats, their size
// read from the header, a JPEG decoded at the size it can be shown, a whole decode past the pixel cap
// refused; a picture widget keeps only the picture made for its box.
class TestRemotePictures : public QObject {
    Q_OBJECT
private slots:
    void picturesAreDecodedBounded_data();
    void picturesAreDecodedBounded();
    void aLargePhotoForALargeScreenStillShows();
    void anSvgFromTheServiceDrawsNoLocalFile();
    void aPictureWidgetKeepsOnlyItsBox_data();
    void aPictureWidgetKeepsOnlyItsBox();
    void aScrolledListFetchesNoPictureAgain_data();
    void aScrolledListFetchesNoPictureAgain();
    void aPictureLargerThanTheWholeCacheFails();
    void manyPicturesArrivingTogetherAllArrive();
    void courseListsShowPhotosAndRefuseHugePictures_data();
    void courseListsShowPhotosAndRefuseHugePictures();
};

void TestRemotePictures::picturesAreDecodedBounded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("format"); // a plugin the row needs, empty for none
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QSize>("fullSize"); // the picture's own size, when shown
    QTest::addColumn<QColor>("colour");

    const QColor grey(128, 128, 128);
    QTest::newRow("small PNG") << encoded({64, 48}, Qt::red, "png") << QByteArray() << true << QSize(64, 48)
                               << QColor(Qt::red);
    QTest::newRow("PNG past the bound, within the cap")
        << encoded({4000, 1000}, grey, "png") << QByteArray() << true << QSize(4000, 1000) << grey;
    QTest::newRow("PNG 5600x5600, past the cap")
        << encoded({5600, 5600}, grey, "png") << QByteArray() << false << QSize() << QColor();
    QTest::newRow("JPEG photo 6000x4000, decoded scaled")
        << encoded({6000, 4000}, grey, "jpeg") << QByteArray() << true << QSize(6000, 4000) << grey;
    QTest::newRow("small JPEG") << encoded({40, 30}, Qt::blue, "jpeg") << QByteArray() << true
                                << QSize(40, 30) << QColor(Qt::blue);
    QTest::newRow("GIF") << gif({30, 20}, Qt::green) << QByteArray("gif") << true << QSize(30, 20)
                         << QColor(Qt::green);
    QTest::newRow("WebP") << encoded({30, 20}, Qt::green, "webp") << QByteArray("webp") << true
                          << QSize(30, 20) << QColor(Qt::green);
    QTest::newRow("SVG") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
                                       "<rect width=\"40\" height=\"40\" fill=\"red\"/></svg>")
                         << QByteArray("svg") << false << QSize() << QColor();
    QTest::newRow("BMP, a raster format not taken")
        << encoded({20, 20}, Qt::red, "bmp") << QByteArray() << false << QSize() << QColor();
    QTest::newRow("PNG cut short in its header")
        << encoded({64, 48}, Qt::red, "png").left(20) << QByteArray() << false << QSize() << QColor();
    QTest::newRow("JPEG cut short in its header")
        << encoded({40, 30}, Qt::blue, "jpeg").left(12) << QByteArray() << false << QSize() << QColor();
    QTest::newRow("PNG bytes after the signature of a JPEG")
        << QByteArray("\xff\xd8\xff") + encoded({64, 48}, Qt::red, "png") << QByteArray() << false << QSize()
        << QColor();
}

void TestRemotePictures::picturesAreDecodedBounded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, format);
    QFETCH(bool, shown);
    QFETCH(QSize, fullSize);
    QFETCH(QColor, colour);
    if (!format.isEmpty() && !QImageReader::supportedImageFormats().contains(format))
        QSKIP("the toolkit has no plugin for this format here");
    QVERIFY(!bytes.isEmpty());
    PageTestApp app;
    app.service.setResponse(QStringLiteral("/media/p"), served(bytes, "image/png"));
    RemoteImage image(QUrl(session().mediaBaseUrl + QStringLiteral("/p")));
    image.resize(40, 40);
    QTRY_VERIFY(image.state() != RemoteImage::State::Loading);
    const QImage drawn = image.grab().toImage();
    const std::optional<QImage> decoded = ImageLoader::current().cached(image.url());
    if (!shown) {
        QCOMPARE(image.state(), RemoteImage::State::Failed);
        QVERIFY(!decoded);
        QVERIFY(near(drawn.pixelColor(20, 20), RemoteImage::defaultPlaceholder()));
        return;
    }
    QCOMPARE(image.state(), RemoteImage::State::Ready);
    QVERIFY(decoded);
    // Decoded no larger than any box can show it, with its proportions.
    const QSize bound = ImageLoader::decodeBound();
    QCOMPARE(decoded->size(), PictureDecoder::fittedSize(fullSize, bound));
    QVERIFY(decoded->width() <= bound.width() && decoded->height() <= bound.height());
    QVERIFY(qint64(decoded->width()) * decoded->height() <= PictureDecoder::maxDecodedPixels);
    QVERIFY(near(drawn.pixelColor(20, 20), colour));
}

// On a screen of 4096 pixels a photo of 4500x4000 (18 megapixels) would be read whole for its box, past
// the cap: it is read at fewer eighths instead, and shown a little smaller than the box allows.
void TestRemotePictures::aLargePhotoForALargeScreenStillShows()
{
    const QImage image =
        PictureDecoder::decode(encoded({4500, 4000}, QColor(128, 128, 128), "jpeg"), {4096, 4096});
    QVERIFY(!image.isNull());
    QVERIFY(qint64(image.width()) * image.height() <= PictureDecoder::maxDecodedPixels);
    QVERIFY2(image.width() >= 4500 * 7 / 8 - 1 && image.width() <= 4096,
             qPrintable(QString::number(image.width())));
    QCOMPARE(qRound(image.width() * 4000.0 / 4500), image.height());
}

// An SVG names a file of this machine; neither a picture widget nor an HTML body draws it. The client's
// own SVG icons are compiled in and still draw.
void TestRemotePictures::anSvgFromTheServiceDrawsNoLocalFile()
{
    PageTestApp app;
    const QString local = writeLocalPicture(app.dir);
    app.service.setResponse(QStringLiteral("/media/drawing.svg"), served(svgDrawing(local), "image/svg+xml"));
    const QString address = session().mediaBaseUrl + QStringLiteral("/drawing.svg");

    RemoteImage image{QUrl(address)};
    image.resize(60, 60);
    QTRY_COMPARE(image.state(), RemoteImage::State::Failed);
    QVERIFY(!near(image.grab().toImage().pixelColor(30, 30), Qt::red));

    QWidget holder;
    auto* layout = new QVBoxLayout(&holder);
    auto* view = new HtmlView(QStringLiteral("<p>Figure</p><p><img src=\"%1\"></p>").arg(address));
    layout->addWidget(view);
    holder.resize(200, 300);
    holder.show();
    QTRY_COMPARE(app.service.requestsTo(QStringLiteral("/media/drawing.svg")).size(), 1);
    QTRY_VERIFY(!ImageLoader::current().isLoading(QUrl(address)));
    PageDriver::settle();
    const QImage resource =
        view->document()->resource(QTextDocument::ImageResource, QUrl(address)).value<QImage>();
    QVERIFY(resource.width() <= 1);
    const QImage shot = view->grab().toImage();
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4)
            QVERIFY2(!near(shot.pixelColor(x, y), Qt::red),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));

    const QImage icon = ImageLoader::current().asset(QStringLiteral(":/assets/icons/notifications.svg"));
    QVERIFY(!icon.isNull());
}

void TestRemotePictures::aPictureWidgetKeepsOnlyItsBox_data()
{
    QTest::addColumn<bool>("seenFirst");
    QTest::newRow("seen, then given another box") << true;
    QTest::newRow("arrived out of sight, then seen") << false;
}

// Once its smooth picture is made (or while it is out of sight) a picture widget holds no decoded
// picture: with the cache emptied, a new box fetches the picture again, and the widget still shows it.
void TestRemotePictures::aPictureWidgetKeepsOnlyItsBox()
{
    QFETCH(bool, seenFirst);
    PageTestApp app;
    app.service.setResponse(QStringLiteral("/media/kept.png"),
                            served(encoded({300, 200}, Qt::blue, "png"), "image/png"));
    const QString path = QStringLiteral("/media/kept.png");
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* image = new RemoteImage(QUrl(session().mediaBaseUrl + QStringLiteral("/kept.png")));
    image->setFit(RemoteImage::Fit::Fill);
    layout->addWidget(image);
    window.resize(120, 80);
    if (seenFirst) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!image->scaledPicture().isNull());
    }
    QTRY_COMPARE(image->state(), RemoteImage::State::Ready);
    QCOMPARE(app.service.requestsTo(path).size(), 1);
    ImageLoader::current().clearCache();

    window.resize(160, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.repaint();
    QTRY_COMPARE(app.service.requestsTo(path).size(), 2);
    QTRY_VERIFY(!image->scaledPicture().isNull());
    QCOMPARE(image->scaledPicture().size(), image->contentsRect().size() * image->devicePixelRatioF());
    QCOMPARE(image->state(), RemoteImage::State::Ready);
    QVERIFY(near(image->grab().toImage().pixelColor(image->width() / 2, image->height() / 2), Qt::blue));
}

void TestRemotePictures::aScrolledListFetchesNoPictureAgain_data()
{
    QTest::addColumn<bool>("fromTheCache");
    QTest::newRow("pictures arriving in the shown list") << false;
    QTest::newRow("pictures the cache held when the list was made") << true;
}

// A list whose pictures the cache cannot all keep: each picture, also one below the fold, gets its smooth
// picture while the decoded one is at hand, so scrolling through the list later fetches none again.
void TestRemotePictures::aScrolledListFetchesNoPictureAgain()
{
    QFETCH(bool, fromTheCache);
    PageTestApp app;
    constexpr int count = 10;
    const QByteArray bytes = encoded({60, 60}, Qt::blue, "png");
    // Room for the ten pictures of the list, which the ten of another list then push out.
    ImageLoader loader(nullptr, ImageLoader::defaultTimeout, count * 60 * 60 * 4 + 1024);
    app.registry.provide<ImageLoader>(&loader);
    const auto url = [](const char* list, int i) {
        return QUrl(session().mediaBaseUrl + QStringLiteral("/%1%2.png").arg(QLatin1String(list)).arg(i));
    };
    for (int i = 0; i < count; ++i)
        for (const char* list : {"list", "other"})
            app.service.setResponse(url(list, i).path(), served(bytes, "image/png"));
    const auto fetch = [&loader, &url](const char* list) {
        int arrived = 0;
        QObject context;
        for (int i = 0; i < count; ++i)
            loader.load(url(list, i), &context,
                        [&arrived](const std::optional<QImage>& image) { arrived += image ? 1 : 0; });
        QTRY_COMPARE(arrived, count);
    };
    if (fromTheCache)
        fetch("list");
    if (QTest::currentTestFailed())
        return;

    QScrollArea area;
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    QList<RemoteImage*> pictures;
    for (int i = 0; i < count; ++i) {
        auto* picture = new RemoteImage(url("list", i));
        picture->setFixedSize(60, 60);
        layout->addWidget(picture);
        pictures << picture;
    }
    area.setWidget(column);
    area.resize(100, 150);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    for (const RemoteImage* picture : pictures)
        QTRY_VERIFY(!picture->scaledPicture().isNull());

    fetch("other");
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!loader.cached(url("list", 0)));
    for (int top = 0; top <= area.verticalScrollBar()->maximum(); top += 40) {
        area.verticalScrollBar()->setValue(top);
        area.repaint();
    }
    PageDriver::settle();
    for (int i = 0; i < count; ++i)
        QCOMPARE(app.service.requestsTo(url("list", i).path()).size(), 1);
    QVERIFY(near(pictures.last()->grab().toImage().pixelColor(30, 30), Qt::blue));
}

// A picture the whole cache cannot hold is a failed picture, not one that every widget keeps a copy of.
void TestRemotePictures::aPictureLargerThanTheWholeCacheFails()
{
    PageTestApp app;
    ImageLoader loader(nullptr, ImageLoader::defaultTimeout, 20 * 1024);
    app.registry.provide<ImageLoader>(&loader);
    app.service.setResponse(QStringLiteral("/media/fits.png"),
                            served(encoded({60, 60}, Qt::red, "png"), "image/png"));
    app.service.setResponse(QStringLiteral("/media/big.png"),
                            served(encoded({100, 100}, Qt::red, "png"), "image/png"));
    RemoteImage fits(QUrl(session().mediaBaseUrl + QStringLiteral("/fits.png")));
    RemoteImage big(QUrl(session().mediaBaseUrl + QStringLiteral("/big.png")));
    QTRY_COMPARE(fits.state(), RemoteImage::State::Ready);
    QTRY_COMPARE(big.state(), RemoteImage::State::Failed);
    QVERIFY(!loader.cached(big.url()));
}

// Pictures are decoded a few at a time; every one of a burst still arrives, each once.
void TestRemotePictures::manyPicturesArrivingTogetherAllArrive()
{
    PageTestApp app;
    std::vector<std::unique_ptr<RemoteImage>> images;
    for (int i = 0; i < 12; ++i) {
        const QString path = QStringLiteral("/media/burst%1.jpg").arg(i);
        app.service.setResponse(
            path, served(encoded({800, 600}, QColor::fromHsv(i * 30, 200, 200), "jpeg"), "image/jpeg"));
        images.push_back(std::make_unique<RemoteImage>(QUrl(session().mediaBaseUrl + path.mid(6))));
    }
    for (const auto& image : images)
        QTRY_COMPARE(image->state(), RemoteImage::State::Ready);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(app.service.requestsTo(QStringLiteral("/media/burst%1.jpg").arg(i)).size(), 1);
}

void TestRemotePictures::courseListsShowPhotosAndRefuseHugePictures_data()
{
    QTest::addColumn<bool>("phone");
    QTest::newRow("desktop catalogue") << false;
    QTest::newRow("phone catalogue") << true;
}

// The course list the student opens: a camera photo shows, a picture no box needs keeps its card's grey
// placeholder, and the cards keep pictures of their boxes' size only.
void TestRemotePictures::courseListsShowPhotosAndRefuseHugePictures()
{
    QFETCH(bool, phone);
    CoursePagesRun run(phone ? QSize(400, 800) : QSize(1400, 900),
                       phone ? QStringLiteral("Android") : QStringLiteral("Windows"));
    const QColor orange(0xF5, 0x9E, 0x0B);
    run.service().setResponse(QStringLiteral("/media/courses/huge.png"),
                              served(encoded({5600, 5600}, Qt::gray, "png"), "image/png"));
    QImage photo(6000, 4000, QImage::Format_RGB32);
    photo.fill(orange);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(photo.save(&buffer, "JPEG"));
    photo = {};
    run.service().setResponse(QStringLiteral("/media/courses/photo.jpg"), served(jpeg, "image/jpeg"));
    QJsonObject huge = course(1, QStringLiteral("Banking"));
    huge.insert(QStringLiteral("image"), QStringLiteral("courses/huge.png"));
    QJsonObject camera = course(2, QStringLiteral("SSC"));
    camera.insert(QStringLiteral("image"), QStringLiteral("courses/photo.jpg"));
    run.service().setResponse(QStringLiteral("/api/get-courses"),
                              HttpResponse::json(jsonText({huge, camera})));

    QCoro::waitFor(run.holder<CoursesDetailsProveder>().loadCoursesDetails(1));
    QList<CourseCard*> cards;
    if (phone) {
        auto* page = run.openPage<CoursesScreen>(courses::pages::CoursesScreen,
                                                 courses::pages::CatalogueArgs{}.toArgs());
        QVERIFY(page);
        QTRY_COMPARE(page->cards().size(), 2);
        cards = page->cards();
    } else {
        auto* pane = run.openPane<CoursesListScreen>(courses::pages::CoursesListScreen);
        QVERIFY(pane);
        QTRY_COMPARE(pane->cards().size(), 2);
        cards = pane->cards();
    }
    RemoteImage* refused = cards[0]->picture();
    RemoteImage* shown = cards[1]->picture();
    QTRY_COMPARE(refused->state(), RemoteImage::State::Failed);
    QTRY_COMPARE(shown->state(), RemoteImage::State::Ready);
    run.driver.app.navigator.repaint();
    QTRY_VERIFY(!shown->scaledPicture().isNull());
    QCOMPARE(shown->scaledPicture().size(), shown->contentsRect().size() * shown->devicePixelRatioF());
    const QPoint middle(shown->width() / 2, shown->height() / 2);
    QVERIFY(near(shown->grab().toImage().pixelColor(middle), orange));
    QVERIFY(near(refused->grab().toImage().pixelColor(middle), theme::outline()));
}

QTEST_MAIN(TestRemotePictures)
#include "tst_remote_pictures.moc"
