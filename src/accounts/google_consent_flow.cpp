#include "google_consent_flow.h"

#include "build_settings.h"
#include "core/holder_registry.h"
#include "core/log.h"
#include "core/log_redaction.h"
#include "core/single_send_body.h"
#include "core/web_service.h"
#include "platform/link_opener.h"

#include <QCborValue>
#include <QCoroNetworkReply>
#include <QCoroSignal>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace {

// Used for both the token exchange and the userinfo request: a transfer with no data moving for 30
// seconds is aborted.
constexpr int transferTimeoutMs = 30000;
// A redirect head is a few hundred bytes; anything much larger is not the browser's redirect.
constexpr qsizetype maxHeadSize = qsizetype(16) * 1024;
constexpr const char* exchangeError = "Failed to exchange authorization code. Invalid server response.";
constexpr const char* endedError = "The sign-in was ended before the browser answered.";
constexpr const char* strayError = "Invalid response from server (too many requests for other paths).";
// A browser asks for its icon, and other local programs may knock on the port, before the redirect
// comes; this many such requests get a 404 and the listener goes on waiting.
constexpr int maxStrayRequests = 10;
// Ports the system picks on 127.0.0.1 that another program already holds on ::1 are skipped; a few
// tries find a free pair.
constexpr int portTries = 8;

// Six 32-bit values from the system generator make 24 bytes, which encode as base64url without
// padding to 32 characters; checkRedirect expects the redirect to bring this text back unchanged.
QString randomState()
{
    QByteArray bytes;
    for (int i = 0; i < 6; ++i) {
        const quint32 number = QRandomGenerator::system()->generate();
        bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
    }
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString randomVerifier()
{
    // The 66 characters that PKCE allows in a verifier: the digits, the four marks and both letter
    // cases.
    static constexpr char alphabet[] = "0123456789-._~abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr quint32 size = sizeof alphabet - 1;
    QString verifier;
    verifier.reserve(128);
    // 128 characters is the longest verifier that PKCE permits.
    for (int i = 0; i < 128; ++i)
        verifier += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(size)]);
    return verifier;
}

qsizetype headEnd(const QByteArray& buffer)
{
    const qsizetype crlf = buffer.indexOf("\r\n\r\n");
    // Returns the offset where the blank line begins, so left(end) is the head without its closing
    // line break. A head ended by bare newlines is found only when no CRLF pair is, and -1 means
    // the head is still incomplete.
    return crlf >= 0 ? crlf : buffer.indexOf("\n\n");
}

// The browser's page after a successful exchange; the tab is of no further use to the client.
QByteArray successAnswer()
{
    const QByteArray body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                            "<title>Authorization successful.</title></head><body>"
                            "<h1>Application has successfully obtained access credentials</h1>"
                            "<p>This window can be closed now.</p></body></html>";
    // Content-Length is computed from the body itself, so the page text can change without
    // touching the header.
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=UTF-8\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray notFoundAnswer()
{
    return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// The path a request head asks for ("/" for the redirect, whose URI has no path of its own).
QString requestPath(const QByteArray& head)
{
    // Only the first line matters. For example, "GET /?code=a&state=b HTTP/1.1" gives the target
    // "/?code=a&state=b", which is cut at the '?' to "/", while "GET /favicon.ico HTTP/1.1" gives
    // "/favicon.ico".
    const QByteArray requestLine = head.left(head.indexOf('\n')).trimmed();
    const QByteArray target = requestLine.split(' ').value(1);
    QString path;
    if (target.startsWith('/')) {
        // The usual form: read by hand, since a URL parser takes a leading "//" for a host.
        qsizetype end = target.size();
        // Whichever of '?' and '#' comes first ends the path; when neither occurs, the whole
        // target is the path.
        for (const char stop : {'?', '#'})
            if (const qsizetype at = target.indexOf(stop); at >= 0 && at < end)
                end = at;
        path = QUrl::fromPercentEncoding(target.left(end));
    } else {
        path = QUrl::fromEncoded(target).path(); // an absolute address, as a proxy is sent
    }
    return path.isEmpty() ? QStringLiteral("/") : path;
}

bool isRedirectPath(const QByteArray& head)
{
    return requestPath(head) == QLatin1String("/");
}

QByteArray failureAnswer()
{
    return "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// The answered socket leaves the flow's ownership, so the answer is still delivered when the flow
// object goes away right after; it deletes itself once the browser has the answer.
void answer(QTcpSocket* socket, const QByteArray& response)
{
    if (!socket)
        return;
    socket->setParent(nullptr);
    socket->write(response);
    socket->disconnectFromHost();
    // A socket that is already unconnected after disconnectFromHost is scheduled for deletion
    // here; one that is still writing is deleted by the disconnected connection made in
    // acceptConnections.
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
}

bool isInteger(const QJsonValue& value)
{
    // Accepts a JSON value only when its CBOR form is an integer, so a string or a fractional
    // number fails the check on expires_in.
    return QCborValue::fromJsonValue(value).isInteger();
}

} // namespace

GoogleConsentConfig GoogleConsentConfig::fromBuildSettings()
{
    return {QString::fromUtf8(buildsettings::googleAuthUrl), QString::fromUtf8(buildsettings::googleTokenUrl),
            QString::fromUtf8(buildsettings::googleUserinfoUrl),
            QString::fromUtf8(buildsettings::googleClientId),
            QString::fromUtf8(buildsettings::googleClientSecret)};
}

GoogleConsentFlow::GoogleConsentFlow(QObject* parent, GoogleConsentConfig config)
    : QObject(parent)
    , m_config(std::move(config))
    , m_listener(new QTcpServer(this))
    , m_listenerV6(new QTcpServer(this))
    , m_network(new QNetworkAccessManager(this))
{
    // Both listeners feed acceptConnections, so the head flag and the stray count are shared by
    // the IPv4 and IPv6 sockets.
    for (QTcpServer* listener : {m_listener, m_listenerV6})
        connect(listener, &QTcpServer::newConnection, this,
                [this, listener] { acceptConnections(listener); });
}

GoogleConsentFlow::~GoogleConsentFlow()
{
    // Aborting resumes a waiting exchange while this object is still whole.
    const auto replies = m_network->findChildren<QNetworkReply*>();
    for (QNetworkReply* reply : replies)
        reply->abort();
}

bool GoogleConsentFlow::isListening() const
{
    return m_listener->isListening() || m_listenerV6->isListening();
}

QList<QHostAddress> GoogleConsentFlow::listenAddresses() const
{
    QList<QHostAddress> addresses;
    for (const QTcpServer* listener : {m_listener, m_listenerV6})
        if (listener->isListening())
            addresses << listener->serverAddress();
    return addresses;
}

void GoogleConsentFlow::end()
{
    if (m_ended)
        return;
    m_ended = true;
    closeListeners();
    // A flow that waits for the browser goes on at once; one in its code exchange when that aborts.
    const auto replies = m_network->findChildren<QNetworkReply*>();
    for (QNetworkReply* reply : replies)
        reply->abort();
    // If no head has arrived yet, a queued requestHeadRead with no socket resumes a run that is
    // waiting for the browser; runSteps then sees m_ended, and answer ignores the null socket.
    // Setting m_headRead first makes later connections drain their data instead of emitting the
    // signal again.
    if (!m_headRead) {
        m_headRead = true;
        QMetaObject::invokeMethod(
            this, [this] { emit requestHeadRead(nullptr, {}); }, Qt::QueuedConnection);
    }
}

void GoogleConsentFlow::closeListeners()
{
    for (QTcpServer* listener : {m_listener, m_listenerV6})
        listener->close();
}

bool GoogleConsentFlow::listen()
{
    for (int attempt = 0; attempt < portTries; ++attempt) {
        if (!m_listener->listen(QHostAddress::LocalHost, 0)) {
            fail(QStringLiteral("Could not open the local sign-in listener: ") + m_listener->errorString());
            return false;
        }
        const quint16 port = m_listener->serverPort();
        if (m_listenerV6->listen(QHostAddress::LocalHostIPv6, port))
            return true;
        if (m_listenerV6->serverError() != QAbstractSocket::AddressInUseError) {
            // A machine without ::1: the browser can only use 127.0.0.1 then.
            log(QStringLiteral("The sign-in listener uses 127.0.0.1 only: ") + m_listenerV6->errorString());
            return true;
        }
        m_listener->close();
    }
    fail(
        QStringLiteral("Could not open the local sign-in listener: no free port on both loopback addresses"));
    return false;
}

QString GoogleConsentFlow::challengeFor(const QString& verifier)
{
    // The S256 challenge is the SHA-256 of the verifier's bytes in base64url without padding; the
    // 32-byte digest gives 43 characters.
    const QByteArray digest = QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256);
    return QString::fromLatin1(
        digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QCoro::Task<std::optional<GoogleConsentResult>> GoogleConsentFlow::run(QStringList scopes)
{
    // Per-run state is cleared here, so a second run on the same object starts with no old error,
    // head or stray count; m_ended is not cleared, so an ended flow stays ended.
    m_error.clear();
    m_headRead = false;
    m_strayRequests = 0;
    std::optional<GoogleConsentResult> result = co_await runSteps(std::move(scopes));
    // The listeners close on every exit from runSteps, including its early returns.
    closeListeners();
    co_return result;
}

QCoro::Task<std::optional<GoogleConsentResult>> GoogleConsentFlow::runSteps(QStringList scopes)
{
    if (m_ended) {
        fail(QString::fromLatin1(endedError));
        co_return std::nullopt;
    }
    if (!listen())
        co_return std::nullopt;
    // Kept apart from the listener: the exchange sends it again after the listener has closed.
    m_redirectUri = QStringLiteral("http://localhost:") + QString::number(m_listener->serverPort());
    m_state = randomState();
    m_verifier = randomVerifier();
    openInBrowser(consentUrl(scopes, challengeFor(m_verifier)));

    // Waits for the first requestHeadRead, which comes either from a real head or from end(); the
    // socket may be null.
    const auto [socketPtr, head] = co_await qCoro(this, &GoogleConsentFlow::requestHeadRead);
    // The pointer is guarded because the socket deletes itself on disconnect, and the browser may
    // close it before the flow answers.
    QPointer<QTcpSocket> socket(socketPtr);
    // Connections other than the one that carried the redirect are of no use any more.
    closeListeners();
    for (QTcpServer* listener : {m_listener, m_listenerV6}) {
        const auto spare = listener->findChildren<QTcpSocket*>();
        for (QTcpSocket* other : spare)
            if (other != socketPtr)
                other->abort();
    }
    if (m_ended) {
        answer(socket, failureAnswer());
        fail(QString::fromLatin1(endedError));
        co_return std::nullopt;
    }

    if (!isRedirectPath(head)) {
        answer(socket, failureAnswer());
        fail(QString::fromLatin1(strayError));
        co_return std::nullopt;
    }
    QString code;
    // Checks run in this order: an ended flow, then a head for another path (reached only after
    // the stray limit), then the redirect's method, state, error and code. Each failure sends the
    // browser a 500.
    if (const auto error = checkRedirect(head, code)) {
        answer(socket, failureAnswer());
        fail(*error);
        co_return std::nullopt;
    }
    std::optional<GoogleConsentResult> result = co_await exchange(std::move(code));
    // end() during the exchange aborts the reply, which leaves no valid result; the flag is
    // checked again so that an exchange which finished anyway is also dropped.
    if (m_ended) {
        result.reset();
        fail(QString::fromLatin1(endedError));
    }
    // The browser is answered only after the exchange, so its page tells whether the code was
    // accepted.
    answer(socket, result ? successAnswer() : failureAnswer());
    co_return result;
}

void GoogleConsentFlow::acceptConnections(QTcpServer* listener)
{
    while (QTcpSocket* socket = listener->nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // A browser may open spare connections and send nothing on them: only a complete head counts.
        auto buffer = std::make_shared<QByteArray>();
        auto answered = std::make_shared<bool>(false);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, answered] {
            // Once a head has been taken, or this socket has been answered with a 404, further
            // data is read and dropped so that it does not pile up.
            if (m_headRead || *answered) {
                socket->readAll();
                return;
            }
            // At most one byte more than the limit is read in total: with 16000 bytes buffered, up
            // to 385 more are read, which is enough to detect an oversized head.
            buffer->append(socket->read(maxHeadSize + 1 - buffer->size()));
            const qsizetype end = headEnd(*buffer);
            // After ten strays, a head for another path falls to the next branch and is passed on
            // as the head; runSteps then rejects it with strayError.
            if (end >= 0 && end <= maxHeadSize && !isRedirectPath(buffer->left(end)) &&
                m_strayRequests < maxStrayRequests) {
                // Not the redirect (a browser's icon, say): the flow waits on for the real one.
                ++m_strayRequests;
                *answered = true;
                log(QStringLiteral("The sign-in listener answered 404 to a request for another path"));
                answer(socket, notFoundAnswer());
            } else if (end >= 0 && end <= maxHeadSize) {
                m_headRead = true;
                // Queued, so the flow never goes on (and may end) inside this socket's own signal.
                QMetaObject::invokeMethod(
                    this,
                    [this, socket = QPointer<QTcpSocket>(socket), head = buffer->left(end)] {
                        emit requestHeadRead(socket.data(), head);
                    },
                    Qt::QueuedConnection);
            } else if (buffer->size() > maxHeadSize) {
                // No terminator arrived within the limit: the connection is dropped without an
                // answer, and the flow keeps waiting.
                log(QStringLiteral("Ignored an oversized request on the sign-in listener"));
                socket->abort();
            }
        });
    }
}

std::optional<QString> GoogleConsentFlow::checkRedirect(const QByteArray& head, QString& code) const
{
    const QByteArray requestLine = head.left(head.indexOf('\n')).trimmed();
    const QList<QByteArray> parts = requestLine.split(' ');
    const QString method = QString::fromLatin1(parts.value(0));
    // Only GET is accepted; a returned text becomes the flow's error through fail.
    if (method != QLatin1String("GET"))
        return QStringLiteral("Invalid response from server (expected GET request callback, got: ") + method +
               QStringLiteral(").");
    // The query is read from the request target, and its items keep their encoding until each
    // value is decoded on its own.
    const QUrlQuery query(QUrl::fromEncoded(parts.value(1)).query(QUrl::FullyEncoded));
    // A missing state and a state other than the one sent in the consent URL are both rejected,
    // before any error or code is read.
    if (!query.hasQueryItem(QStringLiteral("state")) ||
        query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != m_state)
        return QStringLiteral("Invalid response from server (state did not match).");
    // An error reported by the consent page takes precedence over any code that came with it.
    if (query.hasQueryItem(QStringLiteral("error")))
        return QStringLiteral("Error occurred while obtaining access credentials: ") +
               query.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded);
    // code is written before the emptiness check, so the caller must look at the return value, not
    // at code.
    code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    if (code.isEmpty())
        return QStringLiteral("Invalid response from server (no auth code transmitted).");
    return std::nullopt;
}

QCoro::Task<std::optional<GoogleConsentResult>> GoogleConsentFlow::exchange(QString code)
{
    const FormFields fields{{QStringLiteral("client_id"), m_config.clientId},
                            {QStringLiteral("client_secret"), m_config.clientSecret},
                            {QStringLiteral("code"), code},
                            {QStringLiteral("code_verifier"), m_verifier},
                            {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                            {QStringLiteral("redirect_uri"), redirectUri()}};
    QNetworkRequest request{QUrl(m_config.tokenUrl)};
    request.setTransferTimeout(transferTimeoutMs);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded; charset=utf-8"));
    // The body is form-encoded by WebService::urlEncode and sent on the flow's own access manager,
    // so the destructor and end() can find and abort the reply among its children.
    QNetworkReply* reply = SingleSendBody::post(*m_network, request, WebService::urlEncode(fields));
    co_await reply;
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        log(QStringLiteral("The token endpoint could not be reached: ") + reply->errorString());
    else if (status.toInt() != 200)
        log(QStringLiteral("The token endpoint answered with the status ") + QString::number(status.toInt()));
    const QJsonObject token = QJsonDocument::fromJson(reply->readAll()).object();
    // An unreachable endpoint, a status other than 200, a token type other than Bearer, a missing
    // access token or a non-integer expires_in all give the same exchange error.
    if (!status.isValid() || status.toInt() != 200 ||
        token.value(QStringLiteral("token_type")).toString() != QLatin1String("Bearer") ||
        !token.value(QStringLiteral("access_token")).isString() ||
        !isInteger(token.value(QStringLiteral("expires_in")))) {
        fail(QString::fromLatin1(exchangeError));
        co_return std::nullopt;
    }
    if (!token.value(QStringLiteral("scope")).isString()) {
        fail(QStringLiteral("The response did not include a `scope` value of type `String`."));
        co_return std::nullopt;
    }
    GoogleConsentResult result;
    result.accessToken = token.value(QStringLiteral("access_token")).toString();
    result.tokenType = token.value(QStringLiteral("token_type")).toString();
    // Twenty seconds are taken off the lifetime: an expires_in of 3600 gives an expiry 3580
    // seconds from now.
    result.expiry = QDateTime::currentDateTimeUtc().addSecs(
        token.value(QStringLiteral("expires_in")).toVariant().toLongLong() - 20);
    result.refreshToken = token.value(QStringLiteral("refresh_token")).toString();
    result.idToken = token.value(QStringLiteral("id_token")).toString();
    result.grantedScopes =
        token.value(QStringLiteral("scope")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    co_return result;
}

QString GoogleConsentFlow::consentUrl(const QStringList& scopes, const QString& challenge) const
{
    QUrlQuery query;
    // Keys and values are percent-encoded here and the query is then emitted fully encoded, so the
    // space in the joined scope list reaches the browser as %20.
    const auto add = [&query](const QString& key, const QString& value) {
        query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(key)),
                           QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    add(QStringLiteral("client_id"), m_config.clientId);
    add(QStringLiteral("response_type"), QStringLiteral("code"));
    add(QStringLiteral("redirect_uri"), redirectUri());
    add(QStringLiteral("scope"), scopes.join(QLatin1Char(' ')));
    add(QStringLiteral("code_challenge"), challenge);
    add(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    add(QStringLiteral("state"), m_state);
    QUrl url(m_config.authUrl);
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

void GoogleConsentFlow::openInBrowser(const QString& url)
{
    // The consent URL holds only public values (the client id, the challenge and the state). It is
    // written once: the link opener logs every link it is given, so the flow writes it only when there
    // is no opener.
    emit consentUrlReady(url);
    LinkOpener* opener = holders().service<LinkOpener>();
    if (!opener)
        log(url);
    // Without an opener, the URL is therefore logged twice: once plain and once after the failure
    // text.
    if (!opener || !opener->launchURL(url))
        log(QStringLiteral("Could not launch the URL: ") + url);
}

void GoogleConsentFlow::fail(const QString& error)
{
    // Only the last failure is kept; run clears it at the start of each run.
    m_error = error;
    log(QStringLiteral("Google sign-in failed: ") + error);
}

QCoro::Task<std::optional<QJsonObject>> GoogleConsentFlow::userInfo(QString accessToken,
                                                                    GoogleConsentConfig config)
{
    // A fresh access manager is made for each call, so this static request needs no flow object
    // and can run after the flow is gone.
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(config.userinfoUrl)};
    request.setTransferTimeout(transferTimeoutMs);
    request.setRawHeader("Authorization", "Bearer " + accessToken.toUtf8());
    // Declared after the access manager, so the reply is deleted first.
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    co_await reply.get();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &parseError);
    if (!status.isValid() || status.toInt() != 200 || !document.isObject()) {
        log(QStringLiteral("Failed to get user email"));
        co_return std::nullopt;
    }
    // The log gets a copy passed through LogRedaction::json, while the caller receives the object
    // as it was returned.
    log(QStringLiteral("USERDATA: ") +
        QString::fromUtf8(
            QJsonDocument(LogRedaction::json(document.object()).toObject()).toJson(QJsonDocument::Compact)));
    co_return document.object();
}
