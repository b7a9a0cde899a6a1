#include "demo_service.h"
#include "support/fake_service.h"
#include "support/faulty_media_server.h"
#include "support/mp4_fixture.h"

#include "platform/media_relay.h"
#include "platform/video_engine.h"
#include "platform/video_frame_sink.h"
#include "platform/video_player.h"
#include "widgets/video_view.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QSlider>
#include <QTcpSocket>
#include <QToolButton>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

const QString sampleFile = QStringLiteral(QUORVIA_DEMO_DATA_DIR "/media/videos/lecture-sample.mp4");

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no file %s", qPrintable(path));
    return file.readAll();
}

// One GET of libVLC's kind through the relay on a connection of its own: what came back until the
// relay closed the connection, and how long that took.
struct RelayAnswer {
    QByteArray data;
    qint64 ms = 0;
    bool closed = false;
    QByteArray statusLine() const { return data.left(data.indexOf("\r\n")); }
};

// With leaveAfter, the connection is closed from this side once that many bytes came, as libVLC does
// when it seeks elsewhere.
RelayAnswer fetch(const QUrl& address, int waitMs, const QByteArray& range = "bytes=0-",
                  qint64 leaveAfter = -1)
{
    QTcpSocket socket;
    RelayAnswer answer;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
        answer.data += socket.readAll();
        if (leaveAfter >= 0 && answer.data.size() >= leaveAfter)
            socket.abort();
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, [&] { answer.closed = true; });
    socket.connectToHost(address.host(), quint16(address.port()));
    socket.write("GET " + address.path().toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: " + range +
                 "\r\n\r\n");
    if (!QTest::qWaitFor([&] { return answer.closed || socket.state() == QAbstractSocket::UnconnectedState; },
                         waitMs))
        qWarning("the relay kept the connection open");
    answer.ms = clock.elapsed();
    return answer;
}

} // namespace

// A real libVLC playing the sample lecture (6 s, 320x180, 25 fps) from the demo service over loopback
// HTTP with byte ranges, drawn into a real view. Media servers here answer within a few seconds.
class TestVideoPlayer : public QObject {
    Q_OBJECT

    DemoService m_demo{QStringLiteral(QUORVIA_DEMO_DATA_DIR)};
    FakeService m_media; // redirects, and a server that never answers
    VideoEngine m_engine{3s};

    QString video(const QString& name = QStringLiteral("lecture-sample.mp4")) const
    {
        return QStringLiteral("http://127.0.0.1:%1/media/videos/%2").arg(m_demo.port()).arg(name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_demo.listen(0));
        QVERIFY(QCoro::waitFor(m_engine.initialise()));
    }

    void framesArrivePaintedAtTheirAspectRatio()
    {
        VideoPlayer player(&m_engine);
        QVERIFY(player.isValid());
        VideoView view;
        view.resize(640, 480 + VideoView::controlsHeight);
        view.setPlayer(&player);
        view.show();
        QVERIFY(player.open(video()));
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), VideoPlayer::State::Playing, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(view.framesPainted() >= 5, 10000);
        QCOMPARE(player.frames()->frameSize(), QSize(320, 180));
        // 16:9 in a 4:3 area: full width, black bands above and below.
        QCOMPARE(view.pictureRect(), QRect(0, 60, 640, 360));
        const QImage shot = view.grab().toImage();
        QCOMPARE(shot.pixelColor(320, 10), QColor(Qt::black));
        QVERIFY(shot.pixelColor(320, 240) != QColor(Qt::black));
        QTRY_VERIFY_WITH_TIMEOUT(player.time() > 0 && player.length() > 5000, 10000);
        QVERIFY(view.playButton()->toolTip() == QStringLiteral("Pause"));
    }

    void pauseSeekVolumeAndStop()
    {
        VideoPlayer player(&m_engine);
        VideoView view;
        view.resize(400, 300);
        view.setPlayer(&player);
        view.show();
        QVERIFY(player.open(video()));
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), VideoPlayer::State::Playing, 10000);
        view.playButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), VideoPlayer::State::Paused, 5000);
        player.seek(4000);
        QCOMPARE(player.time(), 4000);
        view.volumeBar()->setValue(30);
        QCOMPARE(player.volume(), 30);
        view.playButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), VideoPlayer::State::Playing, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(player.time() > 4000, 5000);

        // Once stopped, no picture reaches the sink any more.
        player.stop();
        QCOMPARE(player.state(), VideoPlayer::State::Stopped);
        const int presented = player.frames()->framesPresented();
        QTest::qWait(400);
        QCOMPARE(player.frames()->framesPresented(), presented);
        QVERIFY(player.frames()->frameSize().isEmpty());
    }

    void anOpenReplacesTheMediaOnTheSamePlayer()
    {
        VideoPlayer player(&m_engine);
        QVERIFY(player.open(video()));
        QTRY_VERIFY_WITH_TIMEOUT(player.frames()->framesPresented() > 3, 10000);
        player.seek(3000);
        const QString intro = QStringLiteral("http://127.0.0.1:%1/media/lectures/videos/"
                                             "00_Introduction_To_Quorvia-1.mp4")
                                  .arg(m_demo.port());
        QVERIFY(player.open(intro));
        QCOMPARE(player.address(), intro);
        QCOMPARE(player.time(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), VideoPlayer::State::Playing, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!player.frames()->frameSize().isEmpty(), 10000);
        QVERIFY(player.time() < 3000);
    }

    void badAddressesEndInTheErrorState_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("missing file") << QStringLiteral("/media/videos/none.mp4") << true;
        QTest::newRow("a refused port") << QStringLiteral("http://127.0.0.1:1/x.mp4") << true;
        QTest::newRow("a server that never answers") << QStringLiteral("silent") << true;
        QTest::newRow("a file address") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("no scheme") << QStringLiteral("videos/a.mp4") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void badAddressesEndInTheErrorState()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        if (address.startsWith(QLatin1Char('/')))
            address = QStringLiteral("http://127.0.0.1:%1").arg(m_demo.port()) + address;
        HttpResponse silent;
        silent.silent = true;
        m_media.setResponse(QStringLiteral("/silent.mp4"), silent);
        if (address == QLatin1String("silent"))
            address = m_media.baseUrl().toString() + QStringLiteral("/silent.mp4");
        VideoPlayer player(&m_engine);
        VideoView view;
        view.setPlayer(&player);
        QCOMPARE(player.open(address), opened);
        // The ring turns no longer than the request time-out.
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), VideoPlayer::State::Error, 10000);
        QVERIFY(!view.showsLoading());
        QVERIFY(view.showsError());
        // The controls do nothing on a failed media.
        player.play();
        player.seek(1000);
        QCOMPARE(player.state(), VideoPlayer::State::Error);
        // The same player opens a good video afterwards.
        QVERIFY(player.open(video()));
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), VideoPlayer::State::Playing, 10000);
    }

    // libVLC follows a server's redirect to any scheme; the player opens nothing but http and https.
    void redirects_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("plays");
        QTest::newRow("to a local file") << "/to-file" << false;
        QTest::newRow("to a local file after two redirects") << "/hop-to-file" << false;
        QTest::newRow("to another http server") << "/to-demo" << true;
        QTest::newRow("twice, the second one relative") << "/hop-to-relative" << true;
    }
    void redirects()
    {
        QFETCH(QString, first);
        QFETCH(bool, plays);
        const QByteArray localFile =
            QUrl::fromLocalFile(QStringLiteral(QUORVIA_DEMO_DATA_DIR "/media/videos/lecture-sample.mp4"))
                .toEncoded();
        QVERIFY(QFile::exists(QUrl::fromEncoded(localFile).toLocalFile()));
        const auto redirect = [this](const QString& path, const QByteArray& to) {
            HttpResponse moved = HttpResponse::text({}, 302);
            moved.headers.append({"Location", to});
            m_media.setResponse(path, moved);
        };
        redirect(QStringLiteral("/to-file"), localFile);
        redirect(QStringLiteral("/hop-to-file"), "/hop-2");
        redirect(QStringLiteral("/hop-2"), localFile);
        redirect(QStringLiteral("/to-demo"), video().toUtf8());
        redirect(QStringLiteral("/hop-to-relative"), "/relative");
        redirect(QStringLiteral("/relative"), "/media/videos/lecture-sample.mp4");
        HttpResponse sample = HttpResponse::text({}, 301);
        sample.headers.append({"Location", video().toUtf8()});
        m_media.setResponse(QStringLiteral("/media/videos/lecture-sample.mp4"), sample);

        VideoPlayer player(&m_engine);
        VideoView view;
        view.resize(320, 180 + VideoView::controlsHeight);
        view.setPlayer(&player);
        view.show();
        QVERIFY(player.open(m_media.baseUrl().toString() + first));
        const VideoPlayer::State ending = plays ? VideoPlayer::State::Playing : VideoPlayer::State::Error;
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), ending, 10000);
        if (plays) {
            QTRY_VERIFY_WITH_TIMEOUT(view.framesPainted() >= 1, 10000);
        } else {
            QVERIFY(view.showsError());
            QTest::qWait(500);
            QCOMPARE(player.frames()->framesPresented(), 0);
        }
    }

    // A media that breaks off after it began: cut short with the rest refused, or a server that goes
    // silent before its answer, after its headers or in the middle of the body. The ring shows while no
    // data comes, and the error sign after one request time-out from the last data (a cut needs none).
    void aMediaThatFailsAfterItBeganEndsInTheError_data()
    {
        QTest::addColumn<FaultyMediaServer::Fault>("fault");
        QTest::addColumn<int>("resumeStatus");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<bool>("timesOut");
        using Fault = FaultyMediaServer::Fault;
        QTest::newRow("cut short, the resume refused") << Fault::CutShort << 0 << false << false;
        QTest::newRow("cut short, the resume answered 416") << Fault::CutShort << 416 << false << false;
        QTest::newRow("cut short while repeating") << Fault::CutShort << 0 << true << false;
        QTest::newRow("a server that never answers") << Fault::NeverAnswers << 0 << false << true;
        QTest::newRow("headers, then silence") << Fault::HeadersThenSilence << 0 << false << true;
        QTest::newRow("some data, then silence") << Fault::SomeDataThenSilence << 0 << false << true;
    }
    void aMediaThatFailsAfterItBeganEndsInTheError()
    {
        QFETCH(FaultyMediaServer::Fault, fault);
        QFETCH(int, resumeStatus);
        QFETCH(bool, repeat);
        QFETCH(bool, timesOut);
        // Long enough that a loaded machine still tells one time-out from two, and a cut from either.
        constexpr std::chrono::milliseconds timeout = 3s;
        constexpr int timeoutMs = int(timeout.count());
        VideoEngine engine(timeout);
        QVERIFY(QCoro::waitFor(engine.initialise()));
        FaultyMediaServer server(sampleFile, fault, 20000, resumeStatus);
        VideoPlayer player(&engine);
        player.setRepeat(repeat);
        VideoView view;
        view.resize(320, 180 + VideoView::controlsHeight);
        view.setPlayer(&player);
        view.show();
        QSignalSpy states(&player, &VideoPlayer::stateChanged);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(player.open(server.url().toString()));
        if (timesOut) {
            QTest::qWait(timeoutMs * 8 / 10);
            QVERIFY(player.state() != VideoPlayer::State::Error);
            QVERIFY(view.showsLoading());
        }
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), VideoPlayer::State::Error, 4 * timeoutMs);
        const qint64 tookMs = clock.elapsed();
        // A time-out of the relay may fire a little early (a coarse timer), never twice over.
        if (timesOut) {
            QVERIFY2(tookMs >= timeoutMs * 9 / 10 && tookMs < 2 * timeoutMs,
                     qPrintable(QString::number(tookMs)));
        } else {
            QVERIFY2(tookMs < timeoutMs, qPrintable(QString::number(tookMs)));
        }
        QVERIFY(view.showsError());
        QVERIFY(!view.showsLoading());
        for (const QList<QVariant>& state : states)
            QVERIFY(state.first().value<VideoPlayer::State>() != VideoPlayer::State::Ended);
        // Nothing of the failed media comes after: no other state, no replay.
        QTest::qWait(500);
        QCOMPARE(player.state(), VideoPlayer::State::Error);
        player.play();
        QCOMPARE(player.state(), VideoPlayer::State::Error);
    }

    // What reaches the end of the media, or comes within a report of libVLC of it, has ended.
    void anEndAtTheLengthIsTheEnd_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<qint64>("seekTo");
        QTest::addColumn<bool>("repeat");
        QTest::newRow("at normal speed") << 1.0 << -1LL << false;
        QTest::newRow("at 2x") << 2.0 << -1LL << false;
        QTest::newRow("at 5x") << 5.0 << -1LL << false;
        QTest::newRow("after a seek close to the end") << 1.0 << 5600LL << false;
        QTest::newRow("repeated") << 1.0 << 5000LL << true;
    }
    void anEndAtTheLengthIsTheEnd()
    {
        QFETCH(double, rate);
        QFETCH(qint64, seekTo);
        QFETCH(bool, repeat);
        VideoPlayer player(&m_engine);
        player.setRate(rate);
        player.setRepeat(repeat);
        QSignalSpy states(&player, &VideoPlayer::stateChanged);
        QVERIFY(player.open(video()));
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), VideoPlayer::State::Playing, 10000);
        if (seekTo >= 0)
            player.seek(seekTo);
        QVERIFY(states.wait(10000));
        QTRY_VERIFY_WITH_TIMEOUT(states.contains({QVariant::fromValue(VideoPlayer::State::Ended)}), 10000);
        QVERIFY(!states.contains({QVariant::fromValue(VideoPlayer::State::Error)}));
        if (repeat) {
            QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying() && player.time() < 3000, 10000);
        } else {
            QCOMPARE(player.state(), VideoPlayer::State::Ended);
            QCOMPARE(player.time(), player.length());
        }
    }

    // The relay gives a media up after one time-out without data and answers every later request for
    // it at once (libVLC asks a second time when the first ask fails, and resumes a body cut off).
    void theRelayGivesAMediaUpOnce_data()
    {
        QTest::addColumn<FaultyMediaServer::Fault>("fault");
        QTest::addColumn<QByteArray>("firstStatus");
        using Fault = FaultyMediaServer::Fault;
        QTest::newRow("a server that never answers") << Fault::NeverAnswers << QByteArray("HTTP/1.1 504");
        QTest::newRow("headers, then silence") << Fault::HeadersThenSilence << QByteArray("HTTP/1.1 206");
        QTest::newRow("some data, then silence") << Fault::SomeDataThenSilence << QByteArray("HTTP/1.1 206");
        QTest::newRow("a good server") << Fault::None << QByteArray("HTTP/1.1 206");
    }
    void theRelayGivesAMediaUpOnce()
    {
        QFETCH(FaultyMediaServer::Fault, fault);
        QFETCH(QByteArray, firstStatus);
        constexpr std::chrono::milliseconds timeout = 1500ms;
        constexpr int timeoutMs = int(timeout.count());
        FaultyMediaServer server(sampleFile, fault);
        MediaRelay relay(timeout);
        QSignalSpy timedOut(&relay, &MediaRelay::timedOut);
        const QUrl address = relay.addressFor(server.url());
        const bool good = fault == FaultyMediaServer::Fault::None;

        const RelayAnswer first = fetch(address, 4 * timeoutMs);
        QVERIFY(first.closed);
        QVERIFY2(first.statusLine().startsWith(firstStatus), first.statusLine().constData());
        if (good) {
            QVERIFY(first.data.endsWith(QByteArray(64, '\0')) || first.data.size() > server.fileSize());
            QVERIFY(first.ms < timeoutMs);
        } else {
            QVERIFY2(first.ms >= timeoutMs * 9 / 10 && first.ms < 2 * timeoutMs,
                     qPrintable(QString::number(first.ms)));
        }

        const RelayAnswer second = fetch(address, 4 * timeoutMs);
        QVERIFY(second.closed);
        QVERIFY(second.ms < timeoutMs / 3);
        QCOMPARE(second.statusLine().startsWith("HTTP/1.1 504"), !good);
        QCOMPARE(server.requests().size(), good ? 2 : 1);
        QTRY_COMPARE(timedOut.size(), good ? 0 : 1);
        if (!good)
            QCOMPARE(timedOut.first().first().toUrl(), address);
    }

    // The relay counts what a media server sent of a media against what its answers announced: an answer
    // that broke off before its length leaves the media short unless a later answer brought the rest; a
    // connection the player leaves is no fault of the server; a body without a stated length tells
    // nothing.
    void theRelayCountsTheBytesOfAMedia_data()
    {
        QTest::addColumn<FaultyMediaServer::Fault>("fault");
        QTest::addColumn<int>("resumeStatus");
        QTest::addColumn<bool>("statesLength");
        QTest::addColumn<QList<QByteArray>>("ranges");
        QTest::addColumn<qint64>("leaveAfter");
        QTest::addColumn<MediaRelay::Delivery>("delivery");
        using Fault = FaultyMediaServer::Fault;
        using Delivery = MediaRelay::Delivery;
        const QList<QByteArray> fromStart{"bytes=0-"};
        const QList<QByteArray> resumed{"bytes=0-", "bytes=20000-"};
        QTest::newRow("nothing asked")
            << Fault::None << 0 << true << QList<QByteArray>() << -1LL << Delivery::Unknown;
        QTest::newRow("the whole file") << Fault::None << 0 << true << fromStart << -1LL << Delivery::Whole;
        QTest::newRow("the start, then the end from further on")
            << Fault::None << 0 << true << QList<QByteArray>{"bytes=0-", "bytes=60000-"} << 2000LL
            << Delivery::Whole;
        QTest::newRow("left by the player after 2 kB")
            << Fault::None << 0 << true << fromStart << 2000LL << Delivery::Whole;
        const QByteArray past = "bytes=" + QByteArray::number(fileBytes(sampleFile).size()) + '-';
        QTest::newRow("the whole file, then a range past its end (416)")
            << Fault::None << 0 << true << QList<QByteArray>{"bytes=0-", past} << -1LL << Delivery::Whole;
        QTest::newRow("the start left by the player, the rest refused")
            << Fault::CutEachTime << 0 << true << QList<QByteArray>{"bytes=0-", "bytes=30000-"} << 2000LL
            << Delivery::Short;
        QTest::newRow("cut at 20 kB, the rest refused")
            << Fault::CutShort << 0 << true << resumed << -1LL << Delivery::Short;
        QTest::newRow("cut at 20 kB, the rest answered 416")
            << Fault::CutShort << 416 << true << resumed << -1LL << Delivery::Short;
        QTest::newRow("cut at 20 kB, the rest not asked")
            << Fault::CutShort << 0 << true << fromStart << -1LL << Delivery::Short;
        QTest::newRow("cut at 20 kB, the rest sent on a resume")
            << Fault::CutShort << 206 << true << resumed << -1LL << Delivery::Whole;
        QTest::newRow("a server that goes silent")
            << Fault::SomeDataThenSilence << 0 << true << fromStart << -1LL << Delivery::Short;
        QTest::newRow("no length stated")
            << Fault::None << 0 << false << fromStart << -1LL << Delivery::Unknown;
        QTest::newRow("no length stated, cut at 20 kB")
            << Fault::CutShort << 0 << false << fromStart << -1LL << Delivery::Unknown;
    }
    void theRelayCountsTheBytesOfAMedia()
    {
        QFETCH(FaultyMediaServer::Fault, fault);
        QFETCH(int, resumeStatus);
        QFETCH(bool, statesLength);
        QFETCH(QList<QByteArray>, ranges);
        QFETCH(qint64, leaveAfter);
        QFETCH(MediaRelay::Delivery, delivery);
        constexpr int timeoutMs = 1500;
        FaultyMediaServer server(sampleFile, fault, 20000, resumeStatus);
        server.setStatesLength(statesLength);
        MediaRelay relay(std::chrono::milliseconds{timeoutMs});
        const QUrl address = relay.addressFor(server.url());
        for (qsizetype i = 0; i < ranges.size(); ++i) {
            const RelayAnswer answer = fetch(address, 4 * timeoutMs, ranges.at(i), i == 0 ? leaveAfter : -1);
            QVERIFY(answer.closed || leaveAfter >= 0);
        }
        // A connection left by this side ends in the relay on a later turn.
        QTest::qWait(50);
        QCOMPARE(relay.delivery(address), delivery);
        relay.forget(address);
        QCOMPARE(relay.delivery(address), MediaRelay::Delivery::Unknown);
    }

    // The end of a media is judged from its bytes, not from its clock: libVLC reads a connection that
    // broke off as an end, its last time report comes up to a report late (more so at speed), and a
    // container may state a length its media does not have. Only a server that states no length leaves
    // the clock to judge.
    void theEndIsJudgedFromTheBytes_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<FaultyMediaServer::Fault>("fault");
        QTest::addColumn<qint64>("sentBytes");
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("statesLength");
        QTest::addColumn<bool>("ends");
        using Fault = FaultyMediaServer::Fault;
        const QByteArray sample = fileBytes(sampleFile);
        const qint64 nearTheEnd = Mp4Fixture::videoOffsetAt(sample, 5500);
        QVERIFY(nearTheEnd > sample.size() * 3 / 4 && nearTheEnd < sample.size());
        const QByteArray overstated = Mp4Fixture::withStatedLength(sample, 1.25);
        QVERIFY(!overstated.isEmpty());
        const QByteArray shortClip = fileBytes(QStringLiteral(QUORVIA_TEST_MEDIA_DIR "/short-clip.mp4"));
        // A cut at 20 kB is a row of aMediaThatFailsAfterItBeganEndsInTheError. libVLC drops about a
        // second it had buffered when the rest is refused: at 1x the clock alone saw this cut as well, at
        // 2x and more it took it for the end.
        for (double rate : {1.0, 2.0, 4.0, 5.0})
            QTest::addRow("cut 0.5 s before the end at %gx", rate)
                << sample << Fault::CutEachTime << nearTheEnd << rate << true << false;
        QTest::newRow("whole, the container stating 7.5 s of 6 s")
            << overstated << Fault::None << 0LL << 1.0 << true << true;
        QTest::newRow("whole, the container stating 7.5 s of 6 s, at 5x")
            << overstated << Fault::None << 0LL << 5.0 << true << true;
        QTest::newRow("whole and under a second") << shortClip << Fault::None << 0LL << 1.0 << true << true;
        QTest::newRow("no length stated, cut at 20 kB")
            << sample << Fault::CutShort << 20000LL << 1.0 << false << false;
    }
    void theEndIsJudgedFromTheBytes()
    {
        QFETCH(QByteArray, content);
        QFETCH(FaultyMediaServer::Fault, fault);
        QFETCH(qint64, sentBytes);
        QFETCH(double, rate);
        QFETCH(bool, statesLength);
        QFETCH(bool, ends);
        FaultyMediaServer server(content, fault, sentBytes);
        server.setStatesLength(statesLength);
        VideoPlayer player(&m_engine);
        player.setRate(rate);
        QSignalSpy states(&player, &VideoPlayer::stateChanged);
        QVERIFY(player.open(server.url().toString()));
        QTRY_VERIFY_WITH_TIMEOUT(player.state() == VideoPlayer::State::Ended ||
                                     player.state() == VideoPlayer::State::Error,
                                 20000);
        const auto reached = [&states](VideoPlayer::State state) {
            return states.contains({QVariant::fromValue(state)});
        };
        QVERIFY(reached(VideoPlayer::State::Playing));
        if (content.size() > 60000 && fault == FaultyMediaServer::Fault::None)
            QVERIFY2(qAbs(player.length() - 7500) < 100, qPrintable(QString::number(player.length())));
        if (ends) {
            QVERIFY(!reached(VideoPlayer::State::Error));
            QCOMPARE(player.state(), VideoPlayer::State::Ended);
            QCOMPARE(player.time(), player.length());
        } else {
            QVERIFY(!reached(VideoPlayer::State::Ended));
            QCOMPARE(player.state(), VideoPlayer::State::Error);
        }
    }

    // Connections that never complete their request (another program on the machine) are closed after
    // a few seconds, and only a few are kept at once: a player still gets through meanwhile.
    void theRelayClosesConnectionsWithoutARequest()
    {
        constexpr std::chrono::milliseconds timeout = 2s;
        constexpr int timeoutMs = int(timeout.count());
        VideoEngine engine(timeout);
        QVERIFY(QCoro::waitFor(engine.initialise()));
        const QUrl address = engine.relay().addressFor(QUrl(video()));
        constexpr int opened = 200;
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        int closed = 0;
        for (int i = 0; i < opened; ++i) {
            auto& socket = sockets.emplace_back(std::make_unique<QTcpSocket>());
            connect(socket.get(), &QTcpSocket::disconnected, this, [&closed] { ++closed; });
            socket->connectToHost(address.host(), quint16(address.port()));
            socket->write("GET " + address.path().toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        }
        QElapsedTimer clock;
        clock.start();
        // Beyond the few it keeps, the relay closes the connections as they come.
        QTRY_VERIFY_WITH_TIMEOUT(closed >= opened - MediaRelay::maxConnections, timeoutMs);
        QVERIFY(closed < opened);

        VideoPlayer player(&engine);
        QVERIFY(player.open(video()));
        QTRY_VERIFY_WITH_TIMEOUT(player.frames()->framesPresented() >= 3, 10000);
        // The rest go once their time is up.
        QTRY_COMPARE_WITH_TIMEOUT(closed, opened, 2 * timeoutMs);
        QVERIFY(clock.elapsed() >= timeoutMs / 2);
    }

    // A fetch whose request head is in the relay's socket, unread, when a burst of connections without
    // a request comes in the same turn of the event loop: the relay reads what is there before it
    // judges a connection idle, so the fetch is never the one closed to make room. The fetch runs on a
    // thread of its own, as libVLC's do, and has sent its head before the burst connects.
    void aBurstOfIdleConnectionsNeverCutsAFetch()
    {
        MediaRelay relay(2s);
        const QUrl address = relay.addressFor(QUrl(video()));
        const qint64 fileSize = fileBytes(sampleFile).size();
        constexpr int rounds = 20;
        constexpr int burst = 100;
        for (int round = 0; round < rounds; ++round) {
            std::atomic<bool> sent{false};
            std::atomic<bool> done{false};
            QByteArray answer;
            std::thread fetcher([&] {
                QTcpSocket socket;
                socket.connectToHost(QHostAddress::LocalHost, quint16(address.port()));
                if (socket.waitForConnected(5000)) {
                    socket.write("GET " + address.path().toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
                    socket.waitForBytesWritten(5000);
                    sent = true;
                    while (socket.waitForReadyRead(10000))
                        answer += socket.readAll();
                    answer += socket.readAll();
                }
                sent = true;
                done = true;
            });
            while (!sent)
                std::this_thread::sleep_for(1ms);
            std::vector<std::unique_ptr<QTcpSocket>> idle;
            for (int i = 0; i < burst; ++i) {
                auto& socket = idle.emplace_back(std::make_unique<QTcpSocket>());
                socket->connectToHost(address.host(), quint16(address.port()));
                socket->write("GET " + address.path().toLatin1() + " HTTP/1.1\r\n");
            }
            QTRY_VERIFY_WITH_TIMEOUT(done, 15000);
            fetcher.join();
            const qsizetype body = answer.indexOf("\r\n\r\n") + 4;
            QVERIFY2(answer.startsWith("HTTP/1.1 200") && answer.size() - body == fileSize,
                     qPrintable(QStringLiteral("round %1: %2 bytes").arg(round).arg(answer.size())));
        }
    }

    void aPlayerWithoutEngineRefusesEverything()
    {
        VideoPlayer player(nullptr);
        QVERIFY(!player.isValid());
        QVERIFY(!player.open(video()));
        QCOMPARE(player.state(), VideoPlayer::State::Error);
        player.play();
        QCOMPARE(player.state(), VideoPlayer::State::Error);
    }

    // A player made before the engine's instance waits for it, and plays what it was asked to meanwhile.
    void aPlayerWaitsForTheEngine()
    {
        VideoEngine notStarted;
        VideoPlayer player(&notStarted);
        QVERIFY(notStarted.isInitialising());
        QVERIFY(!player.isValid());
        QVERIFY(!player.open(QStringLiteral("file:///etc/passwd")));
        QCOMPARE(player.state(), VideoPlayer::State::Error);
        QVERIFY(player.open(video()));
        QCOMPARE(player.state(), VideoPlayer::State::Opening);
        VideoView view;
        view.setPlayer(&player);
        view.show();
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), VideoPlayer::State::Playing, 10000);
        QVERIFY(player.isValid());
        QTRY_VERIFY_WITH_TIMEOUT(view.framesPainted() >= 1, 10000);
    }

    void preparingRefusesControlsUntilOpened()
    {
        VideoPlayer player(&m_engine);
        QSignalSpy prepared(&player, &VideoPlayer::prepared);
        QVERIFY(player.prepare(video()));
        player.play();
        QCOMPARE(player.state(), VideoPlayer::State::Opening);
        QVERIFY(prepared.wait(10000));
        QCOMPARE(prepared.first().first().toBool(), true);
        QVERIFY(player.isPrepared());
        QVERIFY(player.length() > 5000);
        QCOMPARE(player.state(), VideoPlayer::State::Idle);
        player.play();
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), VideoPlayer::State::Playing, 10000);

        VideoPlayer failing(&m_engine);
        QSignalSpy failed(&failing, &VideoPlayer::prepared);
        failing.prepare(video(QStringLiteral("none.mp4")));
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.first().first().toBool(), false);
        failing.play();
        QCOMPARE(failing.state(), VideoPlayer::State::Error);
    }

    void onlyTheOwnerStopsASharedPlayer()
    {
        VideoPlayer& player = m_engine.lecturePlayer();
        QCOMPARE(&m_engine.lecturePlayer(), &player);
        const int older = player.claim();
        const int newer = player.claim();
        QVERIFY(player.open(video()));
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), VideoPlayer::State::Playing, 10000);
        QVERIFY(!player.stopIfOwner(older));
        QCOMPARE(player.state(), VideoPlayer::State::Playing);
        QVERIFY(player.stopIfOwner(newer));
        QCOMPARE(player.state(), VideoPlayer::State::Stopped);
    }

    void theEngineStopsEveryPlayer()
    {
        VideoPlayer first(&m_engine);
        VideoPlayer second(&m_engine);
        QVERIFY(first.open(video()));
        QVERIFY(second.open(video()));
        QTRY_VERIFY_WITH_TIMEOUT(first.isPlaying() && second.isPlaying(), 10000);
        m_engine.stopAll();
        QCOMPARE(first.state(), VideoPlayer::State::Stopped);
        QCOMPARE(second.state(), VideoPlayer::State::Stopped);
    }

    void clockTexts()
    {
        QCOMPARE(VideoView::clockText(0), QStringLiteral("0:00"));
        QCOMPARE(VideoView::clockText(65400), QStringLiteral("1:05"));
        QCOMPARE(VideoView::clockText(3723000), QStringLiteral("1:02:03"));
    }
};

QTEST_MAIN(TestVideoPlayer)
#include "tst_video_player.moc"
