#pragma once

#include "form_fields.h"
#include "web_reply.h"

#include <QCoroTask>
#include <QObject>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

// Which family a request belongs to; each writes its own log lines.
enum class LogFamily {
    Loader,  // "requestBody: " fields, "requestBodyData: " reply text
    Account, // the field map and the decoded reply, without prefixes
    Google,  // the field map, then "API Response: " text on 200 or "API Error: " status
};

// Every request to the web service: a POST to session().apiBaseUrl + endpoint, with text fields in
// order, as a multipart form (kind A) or url-encoded (kind B). The values of secret fields are blanked
// in every log line. Each request has a transfer time-out and is sent once: nothing is retried, not even
// by the network layer when a connection closes before the reply. No cookie is stored or sent. A reply
// counts as arrived only when it arrived whole: one cut short or undecompressable is a transport failure
// whatever its status, while an error status (a 500 with a JSON body) is a reply like any other.
class WebService : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultTimeout{30000};

    explicit WebService(QObject* parent = nullptr, std::chrono::milliseconds timeout = defaultTimeout);
    // Requests still in flight end with a transport failure.
    ~WebService() override;

    QCoro::Task<WebReply> postForm(QString endpoint, FormFields fields, LogFamily family = LogFamily::Loader);
    QCoro::Task<WebReply> postUrlEncoded(QString endpoint, FormFields fields,
                                         LogFamily family = LogFamily::Google);

    QNetworkAccessManager* network() const { return m_network; }
    std::chrono::milliseconds timeout() const { return m_timeout; }

    // The url-encoded body: each key and value percent-encoded (so '+' and non-ASCII survive).
    static QByteArray urlEncode(const FormFields& fields);
    // A url-encoded reply's text in the charset its content type names.
    static QString decodeCharset(const QByteArray& body, const QString& contentType);

private:
    QCoro::Task<WebReply> exchange(QNetworkReply* reply, LogFamily family, bool namedCharset);

    QNetworkAccessManager* m_network;
    bool m_closing = false;
    std::chrono::milliseconds m_timeout;
};
