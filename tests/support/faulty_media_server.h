#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A media server on 127.0.0.1 that fails on purpose, for the players' failure tests: it serves one file
// (or the bytes given) over HTTP/1.1 (one request per connection) with one fault. It records every
// request it read and when it came, counted from the server's start.
class FaultyMediaServer : public QObject {
    Q_OBJECT
public:
    enum class Fault {
        None,                // the file whole, or the byte range asked for
        NeverAnswers,        // reads the request and sends nothing, keeping the connection open
        HeadersThenSilence,  // the status and the headers of the whole file, then nothing
        SomeDataThenSilence, // the headers and the first sentBytes, then nothing
        CutShort,            // the headers and the first sentBytes, then closes a moment later; what is
                             // asked after (a resume) is refused: closed without an answer, or
                             // answered with resumeStatus (206: the rest of the file is sent whole)
        CutEachTime,         // as CutShort, for every request from the start of the file (libVLC may
                             // open a media more than once); what is asked from further on as CutShort
    };
    Q_ENUM(Fault)

    struct Request {
        QByteArray range; // the Range header, empty without one
        qint64 atMs = 0;
    };

    FaultyMediaServer(const QString& file, Fault fault, qint64 sentBytes = 20000, int resumeStatus = 0,
                      QObject* parent = nullptr);
    FaultyMediaServer(QByteArray content, Fault fault, qint64 sentBytes = 20000, int resumeStatus = 0,
                      QObject* parent = nullptr);
    // Whether an answer states its length (Content-Length, Content-Range); without it, a body ends
    // where its connection closes and the server takes no byte range. On unless turned off.
    void setStatesLength(bool states) { m_statesLength = states; }

    QUrl url() const;
    qint64 fileSize() const { return m_content.size(); }
    const QList<Request>& requests() const { return m_requests; }
    qint64 elapsedMs() const { return m_clock.elapsed(); }

private:
    void accept();
    void read(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QByteArray& range);
    void sendPart(QTcpSocket* socket, qint64 from, qint64 to, bool ranged);

    static QByteArray readFile(const QString& file);

    QByteArray m_content;
    Fault m_fault;
    bool m_statesLength = true;
    qint64 m_sentBytes;
    int m_resumeStatus;
    QTcpServer m_server;
    QElapsedTimer m_clock;
    QList<Request> m_requests;
};
