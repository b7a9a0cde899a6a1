/*
 * Serves one media body over raw TCP sockets with one chosen fault. A connection's bytes collect
 * in a "head" property until the blank line that ends the headers. read() then records the Range
 * header and the time, and answer() works out the range start and whether the request is a resume.
 * From those and the fault, it decides how much sendPart writes and whether and when the
 * connection closes. Bytes that arrive on a connection after its answer are read and dropped.
 */
#include "faulty_media_server.h"

#include <QFile>
#include <QTcpSocket>
#include <QTimer>

namespace {

// A head that passes this size with no blank line aborts the connection instead of growing the
// buffer.
constexpr qsizetype maxHeadBytes = 16 * 1024;
// The pause in milliseconds between writing the partial body and closing, in the two cut faults.
constexpr int cutPauseMs = 300;

// The first byte a "bytes=N-" or "bytes=N-M" range asks for; 0 without one.
qint64 rangeStart(const QByteArray& range)
{
    if (!range.startsWith("bytes="))
        return 0;
    // Takes the text between "bytes=" and the first '-': "bytes=1500-1999" gives 1500. Text that
    // is not a number gives 0.
    return range.mid(6, range.indexOf('-') - 6).trimmed().toLongLong();
}

QByteArray statusLine(int status)
{
    // 206 gives "HTTP/1.1 206 OK\r\n"; 416 or any other status of 300 and up gets " Failed".
    return "HTTP/1.1 " + QByteArray::number(status) + (status < 300 ? " OK" : " Failed") + "\r\n";
}

} // namespace

FaultyMediaServer::FaultyMediaServer(const QString& file, Fault fault, qint64 sentBytes, int resumeStatus,
                                     QObject* parent)
    : FaultyMediaServer(readFile(file), fault, sentBytes, resumeStatus, parent)
{}

FaultyMediaServer::FaultyMediaServer(QByteArray content, Fault fault, qint64 sentBytes, int resumeStatus,
                                     QObject* parent)
    : QObject(parent)
    , m_content(std::move(content))
    , m_fault(fault)
    , m_sentBytes(sentBytes)
    , m_resumeStatus(resumeStatus)
{
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("the media server cannot listen on 127.0.0.1");
    connect(&m_server, &QTcpServer::newConnection, this, &FaultyMediaServer::accept);
    // The clock starts with the server, so each request's atMs counts from construction.
    m_clock.start();
}

QByteArray FaultyMediaServer::readFile(const QString& file)
{
    QFile media(file);
    if (!media.open(QIODevice::ReadOnly))
        qFatal("no media file %s", qPrintable(file));
    return media.readAll();
}

QUrl FaultyMediaServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/media/lecture.mp4").arg(m_server.serverPort()));
}

void FaultyMediaServer::accept()
{
    // Drains every pending connection on one signal; each socket belongs to the server and is
    // deleted once its peer disconnects.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void FaultyMediaServer::read(QTcpSocket* socket)
{
    // One request per connection: once answered, further bytes are discarded.
    if (socket->property("answered").toBool()) {
        socket->readAll();
        return;
    }
    // The headers read so far are kept on the socket between readyRead calls.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (head.size() > maxHeadBytes)
            socket->abort();
        else
            socket->setProperty("head", head);
        return;
    }
    socket->setProperty("answered", true);
    QByteArray range;
    // Splitting on '\n' leaves each '\r', which trimmed() removes; the name is compared in lower
    // case, and the last Range line wins.
    for (const QByteArray& line : head.left(end).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "range")
            range = line.mid(colon + 1).trimmed();
    }
    m_requests.append({range, m_clock.elapsed()});
    answer(socket, range);
}

void FaultyMediaServer::answer(QTcpSocket* socket, const QByteArray& range)
{
    const qint64 size = m_content.size();
    // Without stated lengths every answer starts at byte 0. qBound clamps a start past the end to
    // size, which then gets the 416 answer.
    const qint64 from = m_statesLength ? qBound<qint64>(0, rangeStart(range), size) : 0;
    const bool ranged = !range.isEmpty() && m_statesLength;
    // A fault hits the first request; what comes after it (libVLC's resume or second try) finds it again.
    const bool resumed = from > 0 || (m_requests.size() > 1 && m_fault != Fault::CutEachTime);
    // A range from the end of the file on, which libVLC may ask for at the end, is not satisfiable.
    if (ranged && from >= size) {
        socket->write(statusLine(416) + "Content-Range: bytes */" + QByteArray::number(size) +
                      "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    switch (m_fault) {
    case Fault::None:
        sendPart(socket, from, size, ranged);
        socket->disconnectFromHost();
        return;
    case Fault::NeverAnswers:
        return;
    case Fault::HeadersThenSilence:
        // Passing from as both ends sends the headers and no body bytes.
        sendPart(socket, from, from, ranged);
        return;
    case Fault::SomeDataThenSilence:
        // A first request writes sentBytes of the body: with 20000 of a 50000-byte file, the
        // headers declare 50000 and 20000 follow. A resume gets only the headers.
        sendPart(socket, from, resumed ? from : qMin(size, m_sentBytes), ranged);
        return;
    case Fault::CutShort:
    case Fault::CutEachTime:
        // For CutEachTime only a start past byte 0 counts as a resume, so every request from the
        // start is cut again; CutShort cuts only the first.
        if (!resumed) {
            // Broken off a moment after the data went out, so that the player has it before the close.
            sendPart(socket, 0, qMin(size, m_sentBytes), ranged);
            // The timer belongs to the socket, so it cannot fire once the socket has been deleted.
            QTimer::singleShot(cutPauseMs, socket, [socket] { socket->disconnectFromHost(); });
            return;
        }
        // Sends the rest from the asked start; the status line is 206 only when the request was
        // ranged, 200 otherwise.
        if (m_resumeStatus == 206) {
            sendPart(socket, from, size, ranged);
            socket->disconnectFromHost();
            return;
        }
        // A resumeStatus of 0 closes with no bytes; any other value sends an empty answer with
        // that status first.
        if (m_resumeStatus != 0)
            socket->write(statusLine(m_resumeStatus) + "Content-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
}

// The head of the answer for the bytes from the start to the end of the file, followed by the bytes
// from there up to (not including) to.
void FaultyMediaServer::sendPart(QTcpSocket* socket, qint64 from, qint64 to, bool ranged)
{
    const qint64 size = m_content.size();
    QByteArray head = statusLine(ranged ? 206 : 200);
    head += "Content-Type: video/mp4\r\nConnection: close\r\n";
    if (m_statesLength)
        head += "Accept-Ranges: bytes\r\nContent-Length: " + QByteArray::number(size - from) + "\r\n";
    if (ranged)
        head += "Content-Range: bytes " + QByteArray::number(from) + '-' + QByteArray::number(size - 1) +
                '/' + QByteArray::number(size) + "\r\n";
    socket->write(head + "\r\n");
    socket->write(m_content.mid(from, to - from));
}
