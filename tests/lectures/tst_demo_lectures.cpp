/*
 * Tests the lecture provider and the demo service below the page level. They load subjects, live
 * lectures and recorded lectures, join live lectures, fetch the sample video in byte ranges and
 * play it with libVLC directly. DemoLectures starts the service on a free loopback port and points
 * the shared session at it before the providers are registered, so each test talks to its own
 * instance. get() makes one waiting HTTP request and returns its status, body and range headers.
 * FrameSink lets libVLC draw into memory.
 */
#include "demo_service.h"
#include "support/log_capture.h"
#include "support/test_app.h"

#include "lectures/lecture_proveder.h"
#include "platform/video_engine.h"
#include "shell/menue_proveder.h"

#include <QCoroTask>
#include <QDate>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

#include <vlc/vlc.h>

#include <atomic>
#include <vector>

namespace {

// The path is used twice: relative to the demo data directory for the file on disk, and after
// origin for the served URL.
const QString sampleVideoPath = QStringLiteral("/media/videos/lecture-sample.mp4");

// The lecture holder of a client that talks to the demo service on loopback.
struct DemoLectures {
    // listen(0) lets the system choose a port; on failure qFatal ends the whole test run, not just
    // this test.
    DemoLectures()
        : demo(QStringLiteral(QUORVIA_DEMO_DATA_DIR))
    {
        if (!demo.listen(0))
            qFatal("the demo service cannot listen on 127.0.0.1");
        origin = QStringLiteral("http://127.0.0.1:%1").arg(demo.port());
        // session() is shared state, so every construction overwrites the base URL, student and
        // token with this instance's port before the providers are added.
        session().apiBaseUrl = origin + QStringLiteral("/api");
        session().studentId = 1;
        session().apiToken = QStringLiteral("demo-token");
        app.registry.add<MenueProveder>();
        app.registry.add<LectureProveder>();
    }
    LectureProveder& lectures() { return app.registry.get<LectureProveder>(); }

    TestApp app;
    DemoService demo;
    QString origin;
    // Counts every message the app shows; the tests expect zero, or exactly one after a refused
    // join.
    QSignalSpy shown{&app.messages, &RecordingMessages::shown};
};

// A default Fetched, with status 0 and empty fields, is what a request gets when it times out.
struct Fetched {
    int status = 0;
    QByteArray body;
    QByteArray contentRange;
    QByteArray acceptRanges;
    QByteArray contentType;
};

// The Range header is sent only when one is given. QSignalSpy::wait spins the event loop, which
// lets the demo service in this process answer.
Fetched get(const QUrl& url, const QByteArray& range = {})
{
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    if (!range.isEmpty())
        request.setRawHeader("Range", range);
    QNetworkReply* reply = network.get(request);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!finished.wait(5000))
        return {};
    // The status comes from the status-code attribute, so a reply without one reads as 0.
    Fetched fetched{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                    reply->rawHeader("Content-Range"), reply->rawHeader("Accept-Ranges"),
                    reply->rawHeader("Content-Type")};
    reply->deleteLater();
    return fetched;
}

QByteArray sampleVideo()
{
    QFile file(QStringLiteral(QUORVIA_DEMO_DATA_DIR) + sampleVideoPath);
    // An unreadable file gives an empty array, which the size check in the data function rejects.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Frames of a libVLC player drawn into memory, so playback needs no window.
struct FrameSink {
    // RV32 uses 4 bytes per pixel: 320 × 180 × 4 = 230400 bytes, with a pitch of 1280 bytes per
    // line.
    static constexpr unsigned width = 320;
    static constexpr unsigned height = 180;
    std::vector<uchar> pixels = std::vector<uchar>(width * height * 4);
    std::atomic<int> frames{0};

    // Hands libVLC the single plane to draw into and returns no picture identifier.
    static void* lock(void* opaque, void** planes)
    {
        *planes = static_cast<FrameSink*>(opaque)->pixels.data();
        return nullptr;
    }
    // libVLC calls these callbacks from its own threads, so the counter is atomic while the test
    // thread reads it.
    static void display(void* opaque, void*) { ++static_cast<FrameSink*>(opaque)->frames; }
};

} // namespace

class TestDemoLectures : public QObject {
    Q_OBJECT
private slots:
    void sampleLecturesDecode()
    {
        DemoLectures run;
        // Both tasks are created before either is awaited, so the two loads run at the same time.
        QCoro::Task<> subjects = run.lectures().loadSubjectData();
        QCoro::Task<> live = run.lectures().loadLiveLecturesData();
        QCoro::waitFor(std::move(subjects));
        QCoro::waitFor(std::move(live));
        const LectureProveder& holder = run.lectures();
        QCOMPARE(run.shown.count(), 0);
        QCOMPARE(holder.liveAccess(), 1);
        QVERIFY(holder.liveLectures().size() >= 3);
        QVERIFY(holder.subjects().size() >= 3);

        // ISO dates compare as strings in date order, which the >= and > checks rely on.
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        bool oneToday = false;
        bool oneLater = false;
        for (const lectures::Data& lecture : holder.liveLectures()) {
            QVERIFY(lecture.id && lecture.title && lecture.startTime && lecture.createdAt);
            QVERIFY(lecture.url->startsWith(run.origin + QStringLiteral("/live/")));
            // createdAt must begin with the lecture's date string.
            QVERIFY(lecture.createdAt->startsWith(*lecture.lactureDate));
            QVERIFY(*lecture.lactureDate >= today);
            oneToday |= *lecture.lactureDate == today;
            oneLater |= *lecture.lactureDate > today;
        }
        QVERIFY(oneToday && oneLater);

        // Every subject's recorded lectures decode; together they show a playable video, one without a
        // video and a subject without lectures.
        int playable = 0;
        int withoutVideo = 0;
        int emptySubjects = 0;
        for (const lectures::SubjectListModel& subject : holder.subjects()) {
            // Each subject's recorded list is loaded in turn and checked before the next load
            // replaces it.
            QCoro::waitFor(run.lectures().loadRecordedVideo(*subject.id));
            QCOMPARE(run.shown.count(), 0);
            QCOMPARE(holder.recordedAccess(), 1);
            emptySubjects += holder.recordedLectures().isEmpty();
            for (const lectures::RecordedListData& lecture : holder.recordedLectures()) {
                if (!lecture.videos)
                    ++withoutVideo;
                else if (*lecture.videos == run.origin + sampleVideoPath &&
                         LectureProveder::isPlayableVideo(*lecture.videos))
                    ++playable;
            }
        }
        QVERIFY(playable >= 3);
        QVERIFY(withoutVideo >= 1);
        QVERIFY(emptySubjects >= 1);
    }

    void joinGrantedTodayAndRefusedLater()
    {
        DemoLectures run;
        QCoro::waitFor(run.lectures().loadLiveLecturesData());
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        std::optional<lectures::Data> now;
        std::optional<lectures::Data> later;
        for (const lectures::Data& lecture : run.lectures().liveLectures())
            (*lecture.lactureDate == today ? now : later) = lecture;
        QVERIFY(now && later);

        // Joining a later lecture must open no link and show one message starting with "This
        // lecture starts on ".
        QCoro::waitFor(run.lectures().joinLectures(*later->id, nullptr, *later->url));
        QVERIFY(run.app.openedLinks.isEmpty());
        QCOMPARE(run.shown.count(), 1);
        QVERIFY(run.shown.first().first().toString().startsWith(QStringLiteral("This lecture starts on ")));

        QCoro::waitFor(run.lectures().joinLectures(*now->id, nullptr, *now->url));
        QCOMPARE(run.app.openedLinks, QStringList{*now->url});
        // The room page must answer 200 with HTML that contains the lecture's title, HTML-escaped.
        const Fetched room = get(QUrl(*now->url));
        QCOMPARE(room.status, 200);
        QVERIFY(room.contentType.startsWith("text/html"));
        QVERIFY(room.body.contains(now->title->toHtmlEscaped().toUtf8()));
    }

    void videosAreServedInRanges_data()
    {
        const qint64 size = sampleVideo().size();
        // The file must be larger than 1000 bytes, so every fixed offset below falls inside it,
        // and smaller than 300 KiB.
        QVERIFY(size > 1000 && size < 300 * 1024);
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::newRow("no range: whole") << QByteArray() << 200 << 0LL << size - 1;
        QTest::newRow("first bytes") << QByteArray("bytes=0-99") << 206 << 0LL << 99LL;
        QTest::newRow("from an offset") << QByteArray("bytes=1000-") << 206 << 1000LL << size - 1;
        // A suffix asks for the last N bytes; for a 2000-byte file, bytes=-500 covers bytes 1500
        // to 1999.
        QTest::newRow("a suffix") << QByteArray("bytes=-500") << 206 << size - 500 << size - 1;
        QTest::newRow("end past the size") << QByteArray("bytes=2000-99999999") << 206 << 2000LL << size - 1;
        QTest::newRow("the last byte")
            << "bytes=" + QByteArray::number(size - 1) + "-" << 206 << size - 1 << size - 1;
        // Unsatisfiable ranges expect 416. first 0 and last -1 make mid(0, 0), an empty body.
        QTest::newRow("start at the size") << "bytes=" + QByteArray::number(size) + "-" << 416 << 0LL << -1LL;
        QTest::newRow("empty suffix") << QByteArray("bytes=-0") << 416 << 0LL << -1LL;
        // Several ranges, another unit or a reversed range are answered with the whole file and
        // status 200.
        QTest::newRow("several ranges: whole") << QByteArray("bytes=0-1,5-6") << 200 << 0LL << size - 1;
        QTest::newRow("another unit: whole") << QByteArray("items=0-1") << 200 << 0LL << size - 1;
        QTest::newRow("reversed: whole") << QByteArray("bytes=50-10") << 200 << 0LL << size - 1;
    }
    void videosAreServedInRanges()
    {
        QFETCH(QByteArray, range);
        QFETCH(int, status);
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        DemoLectures run;
        const QByteArray video = sampleVideo();
        const Fetched fetched = get(QUrl(run.origin + sampleVideoPath), range);
        QCOMPARE(fetched.status, status);
        QCOMPARE(fetched.acceptRanges, QByteArray("bytes"));
        // The expected body is the inclusive span; for example, bytes=0-99 gives mid(0, 100).
        QCOMPARE(fetched.body, video.mid(first, last - first + 1));
        const QByteArray size = QByteArray::number(video.size());
        if (status == 206)
            QCOMPARE(fetched.contentRange,
                     "bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) + '/' + size);
        else if (status == 416)
            QCOMPARE(fetched.contentRange, "bytes */" + size);
        else
            QCOMPARE(fetched.contentType, QByteArray("video/mp4"));
    }

    void introductionVideoIsServed()
    {
        DemoLectures run;
        const Fetched intro =
            get(QUrl(run.origin + QStringLiteral("/media/lectures/videos/00_Introduction_To_Quorvia-1.mp4")),
                "bytes=0-7");
        QCOMPARE(intro.status, 206);
        // In an MP4 file the first box starts with a 4-byte size followed by its type, so bytes 4
        // to 7 read ftyp.
        QCOMPARE(intro.body.mid(4, 4), QByteArray("ftyp"));
    }

    void libVlcPlaysTheServedVideo()
    {
        DemoLectures run;
        LogCapture log;
        VideoEngine engine;
        QVERIFY(QCoro::waitFor(engine.initialise()));
        const QByteArray url = (run.origin + sampleVideoPath).toUtf8();
        // The media is opened from the served URL, not from the file on disk.
        libvlc_media_t* media = libvlc_media_new_location(engine.instance(), url.constData());
        QVERIFY(media);
        libvlc_media_player_t* player = libvlc_media_player_new_from_media(media);
        // The player keeps its own reference to the media, so the test's reference can be released
        // here.
        libvlc_media_release(media);
        FrameSink sink;
        libvlc_video_set_callbacks(player, &FrameSink::lock, nullptr, &FrameSink::display, &sink);
        // The pitch passed is width × 4, which matches the RV32 buffer in FrameSink.
        libvlc_video_set_format(player, "RV32", FrameSink::width, FrameSink::height, FrameSink::width * 4);
        QCOMPARE(libvlc_media_player_play(player), 0);

        // The demo service answers on this thread, so the wait must keep the event loop running.
        QTRY_VERIFY_WITH_TIMEOUT(libvlc_media_player_get_state(player) == libvlc_Playing && sink.frames > 0,
                                 15000);
        // libVLC reports length and time in milliseconds. The video must run over 5 seconds, and a
        // seek to 4 seconds must be reached.
        QVERIFY(libvlc_media_player_get_length(player) > 5000);
        libvlc_media_player_set_time(player, 4000);
        QTRY_VERIFY_WITH_TIMEOUT(libvlc_media_player_get_time(player) >= 4000, 15000);
        libvlc_media_player_stop(player);
        libvlc_media_player_release(player);
        // The captured log must contain the sample video's path once playback has run.
        QVERIFY(log.contains(QStringLiteral("/media/videos/lecture-sample.mp4")));
    }
};

// Same entry point and moc pattern as the other lecture test.
QTEST_MAIN(TestDemoLectures)
#include "tst_demo_lectures.moc"
