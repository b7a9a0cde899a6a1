#include "web_service.h"

#include "log.h"
#include "log_redaction.h"
#include "session.h"
#include "single_send_body.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QUrl>

namespace {

void logRequest(const QUrl& url, const FormFields& fields, LogFamily family)
{
    log(url.toString());
    const QString map = LogRedaction::fields(fields);
    log(family == LogFamily::Loader ? QStringLiteral("requestBody: ") + map : map);
}

void logReply(const WebReply& reply, LogFamily family)
{
    if (!reply.arrived()) {
        log(QStringLiteral("API Error: ") + reply.failure());
        return;
    }
    switch (family) {
    case LogFamily::Loader:
        log(QStringLiteral("requestBodyData: ") + LogRedaction::text(reply.text));
        break;
    case LogFamily::Account:
        log(LogRedaction::text(reply.text));
        break;
    case LogFamily::Google:
        log(*reply.status == 200 ? QStringLiteral("API Response: ") + LogRedaction::text(reply.text)
                                 : QStringLiteral("API Error: ") + QString::number(*reply.status));
        break;
    }
}

WebReply transportFailure(const QString& reason)
{
    WebReply reply;
    reply.transportError = reason;
    return reply;
}

QNetworkRequest postRequest(const QUrl& url, std::chrono::milliseconds timeout)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    // The service sets no cookie; one that a reply sets anyway is neither kept nor sent again, so
    // nothing of one student's exchanges travels with the next student's.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return request;
}

// A boundary that no field holds in practice: 32 random hexadecimal digits after a fixed word.
QByteArray newBoundary()
{
    quint32 words[4];
    QRandomGenerator::global()->fillRange(words);
    return "boundary_" + QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

// The multipart/form-data body: one part per field, named after it, its value in UTF-8.
QByteArray multipartBody(const FormFields& fields, const QByteArray& boundary)
{
    QByteArray body;
    for (const auto& [name, value] : fields) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + name.toUtf8() + "\"\r\n\r\n";
        body += value.toUtf8() + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return body;
}

// The parameter `name` of a content type such as `text/plain; charset="utf-8"`, lower-cased.
QString contentTypeParameter(const QString& contentType, const QString& name)
{
    const QStringList parts = contentType.split(QLatin1Char(';'));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString part = parts.at(i).trimmed();
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq > 0 && part.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            QString value = part.mid(eq + 1).trimmed();
            if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                value = value.mid(1, value.size() - 2);
            return value.toLower();
        }
    }
    return {};
}

QString decodeAscii(const QByteArray& body)
{
    QString text;
    text.reserve(body.size());
    for (const char byte : body)
        text += static_cast<unsigned char>(byte) < 0x80 ? QChar(QLatin1Char(byte))
                                                        : QChar(QChar::ReplacementCharacter);
    return text;
}

// The error the network layer sets on a reply only because of its HTTP status (NoError below 400).
QNetworkReply::NetworkError statusError(int status)
{
    // As the network layer of Qt 6.4 sorts them (measured on every status from 400 to 599).
    switch (status) {
    case 400:
    case 418:
        return QNetworkReply::ProtocolInvalidOperationError;
    case 401:
        return QNetworkReply::AuthenticationRequiredError;
    case 403:
        return QNetworkReply::ContentAccessDenied;
    case 404:
        return QNetworkReply::ContentNotFoundError;
    case 405:
        return QNetworkReply::ContentOperationNotPermittedError;
    case 407:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409:
        return QNetworkReply::ContentConflictError;
    case 410:
        return QNetworkReply::ContentGoneError;
    case 500:
        return QNetworkReply::InternalServerError;
    case 501:
        return QNetworkReply::OperationNotImplementedError;
    case 503:
        return QNetworkReply::ServiceUnavailableError;
    default:
        break;
    }
    if (status > 500)
        return QNetworkReply::UnknownServerError;
    if (status >= 400)
        return QNetworkReply::UnknownContentError;
    return QNetworkReply::NoError;
}

// Whether a reply with an HTTP status still failed on the way: cut short, not decompressable, or any
// other network-level error. The status is the answer only when the error merely restates it.
bool transferFailed(const QNetworkReply& reply, int status, const QByteArray& body)
{
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::NoError)
        return false;
    // Any error but the one that only restates the status means the bytes did not all arrive.
    if (error != statusError(status))
        return true;
    // A body that fails to decompress is reported with the code of an unlisted 4xx status and leaves
    // nothing to read; a 4xx status of that code with a readable body is an answer.
    const QByteArray coding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    return error == QNetworkReply::UnknownContentError && body.isEmpty() && !coding.isEmpty() &&
           coding != "identity";
}

} // namespace

WebService::WebService(QObject* parent, std::chrono::milliseconds timeout)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_timeout(timeout)
{}

WebService::~WebService()
{
    // Aborting resumes every waiting exchange now, while this object is still whole; a reply deleted
    // with the access manager would leave its exchange waiting for ever.
    m_closing = true;
    const auto replies = m_network->findChildren<QNetworkReply*>();
    for (QNetworkReply* reply : replies)
        reply->abort();
}

QCoro::Task<WebReply> WebService::postForm(QString endpoint, FormFields fields, LogFamily family)
{
    const QUrl url(session().apiBaseUrl + endpoint);
    logRequest(url, fields, family);
    if (m_closing)
        co_return transportFailure(QStringLiteral("the web service is shut down"));
    const QByteArray boundary = newBoundary();
    QNetworkRequest request = postRequest(url, m_timeout);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      "multipart/form-data; boundary=\"" + boundary + '"');
    QNetworkReply* reply = SingleSendBody::post(*m_network, request, multipartBody(fields, boundary));
    co_return co_await exchange(reply, family, false);
}

QCoro::Task<WebReply> WebService::postUrlEncoded(QString endpoint, FormFields fields, LogFamily family)
{
    const QUrl url(session().apiBaseUrl + endpoint);
    logRequest(url, fields, family);
    if (m_closing)
        co_return transportFailure(QStringLiteral("the web service is shut down"));
    QNetworkRequest request = postRequest(url, m_timeout);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    co_return co_await exchange(SingleSendBody::post(*m_network, request, urlEncode(fields)), family, true);
}

QCoro::Task<WebReply> WebService::exchange(QNetworkReply* reply, LogFamily family, bool namedCharset)
{
    const QPointer<WebService> self(this);
    const QPointer<QNetworkReply> guard(reply);
    co_await reply;
    if (!self || !guard)
        co_return transportFailure(QStringLiteral("the web service is shut down"));

    WebReply result;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QByteArray body = reply->readAll();
    if (status.isValid() && !transferFailed(*reply, status.toInt(), body)) {
        result.status = status.toInt();
        result.body = body;
        result.contentType = QString::fromLatin1(reply->rawHeader("Content-Type"));
        result.text =
            namedCharset ? decodeCharset(result.body, result.contentType) : QString::fromUtf8(result.body);
    } else if (reply->error() == QNetworkReply::ContentReSendError) {
        // The connection closed before the reply; the network layer would have sent the request again.
        result.transportError = QStringLiteral("the connection closed before the reply");
    } else if (reply->error() == QNetworkReply::OperationCanceledError && !m_closing) {
        // The transfer time-out cancels the reply; say so rather than "Operation canceled".
        result.transportError = QStringLiteral("no answer within %1 ms (time-out)").arg(m_timeout.count());
    } else if (status.isValid()) {
        // A head came, but not the whole reply: cut short, not decompressable, or redirected in a loop.
        result.transportError = QStringLiteral("the reply did not arrive whole (status %1): %2")
                                    .arg(status.toInt())
                                    .arg(reply->errorString());
    } else {
        result.transportError = reply->errorString();
    }
    reply->deleteLater();
    logReply(result, family);
    co_return result;
}

QByteArray WebService::urlEncode(const FormFields& fields)
{
    QByteArray body;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i)
            body += '&';
        body +=
            QUrl::toPercentEncoding(fields.at(i).first) + '=' + QUrl::toPercentEncoding(fields.at(i).second);
    }
    return body;
}

QString WebService::decodeCharset(const QByteArray& body, const QString& contentType)
{
    const QString charset = contentTypeParameter(contentType, QStringLiteral("charset"));
    if (charset == QLatin1String("utf-8"))
        return QString::fromUtf8(body);
    if (charset == QLatin1String("us-ascii"))
        return decodeAscii(body);
    if (charset.isEmpty()) {
        // A JSON reply without a charset is UTF-8 by the JSON standard; reading it as ISO-8859-1 would
        // garble every non-ASCII letter.
        const QString mime = contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
        if (mime == QLatin1String("application/json") || mime.endsWith(QLatin1String("+json")))
            return QString::fromUtf8(body);
    }
    return QString::fromLatin1(body);
}
