/*
 * Connects the HttpServer to a route table: the server passes each request to handle, which either
 * parks it for the tests or passes it to answer. answer takes the first entry whose method matches
 * and whose path matches exactly or by prefix, runs it, logs one line and responds. The
 * constructor registers every route through addSampleRoutes and the add* functions of the
 * features. Since find returns the first match, the order of registration decides which of two
 * overlapping entries answers. Media files are served from data/media only after checks that keep
 * the path inside that folder.
 */
#include "demo_service.h"

#include "account_service.h"
#include "demo_routes.h"
#include "oauth_stand_in.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <utility>

namespace {
// Used both to register the media route and to strip the prefix in media(), so the two always
// agree.
const QString mediaPrefix = QStringLiteral("/media/");

// The account endpoints and the stand-in of Google's consent flow share their state through the route
// table: the routes own it, so it lives as long as the service.
void addAccountRoutes(DemoService& service, const QDir& dataDir)
{
    // One OAuthStandIn serves both AccountService and the /oauth routes, so a token issued by
    // /oauth/token is recognised at Google sign-in.
    auto oauth = std::make_shared<OAuthStandIn>();
    // The data folder doubles as the sample folder, so new account ids come after the sample
    // students.
    auto accounts = std::make_shared<AccountService>(oauth, dataDir.path());
    using Handler = HttpResponse (AccountService::*)(const HttpRequest&);
    const std::pair<const char*, Handler> endpoints[] = {
        {"/api/login", &AccountService::login},
        {"/api/register", &AccountService::registerAccount},
        {"/api/update-registration", &AccountService::updateRegistration},
        {"/api/forget-password", &AccountService::forgetPassword},
        {"/api/reset-password", &AccountService::resetPassword},
        {"/api/google-login", &AccountService::googleLogin},
        {"/api/google-registration", &AccountService::googleRegistration},
    };
    // Each lambda holds a copy of the shared pointer, which keeps the AccountService alive as long
    // as its routes.
    for (const auto& [path, handler] : endpoints)
        service.addRoute("POST", QString::fromLatin1(path),
                         [accounts, handler](const HttpRequest& r) { return (accounts.get()->*handler)(r); });
    service.addRoute("GET", QStringLiteral("/oauth/authorize"),
                     [oauth](const HttpRequest& r) { return oauth->authorize(r); });
    service.addRoute("POST", QStringLiteral("/oauth/token"),
                     [oauth](const HttpRequest& r) { return oauth->token(r); });
    service.addRoute("GET", QStringLiteral("/oauth/userinfo"),
                     [oauth](const HttpRequest& r) { return oauth->userinfo(r); });
}
} // namespace

DemoService::DemoService(const QString& dataDir, QObject* parent)
    : QObject(parent)
    , m_server(this)
    , m_dataDir(dataDir)
{
    // Both the handler and the routes are set up here in the constructor, so they are all in place
    // before listen() can be called.
    m_server.setHandler(
        [this](const HttpRequest& request, HttpServer::Respond respond) { handle(request, respond); });
    addSampleRoutes();
}

bool DemoService::listen(quint16 port)
{
    // Loopback only: the sample service is for the developer's own machine.
    return m_server.listen(QHostAddress::LocalHost, port);
}

void DemoService::addRoute(const QByteArray& method, const QString& path, Route route)
{
    // Entries are appended, and find checks them in this order, so an earlier entry wins for the
    // same method and path.
    m_routes.push_back({method, path, false, std::move(route)});
}

void DemoService::addPrefixRoute(const QByteArray& method, const QString& prefix, Route route)
{
    m_routes.push_back({method, prefix, true, std::move(route)});
}

HttpResponse DemoService::notFound()
{
    return HttpResponse::json(R"({"message":"not found"})", 404);
}

void DemoService::addSampleRoutes()
{
    addRoute("POST", QStringLiteral("/api/index"),
             [this](const HttpRequest&) { return dataFile(QStringLiteral("index.json")); });
    addRoute("POST", QStringLiteral("/api/notifications"),
             [this](const HttpRequest& r) { return notifications(r); });
    addRoute("GET", QStringLiteral("/ip"),
             [](const HttpRequest&) { return HttpResponse::text("127.0.0.1"); });
    addPrefixRoute("GET", mediaPrefix, [this](const HttpRequest& r) { return media(r); });
    addAccountRoutes(*this, m_dataDir);
    addExamRoutes(*this, m_dataDir);
    addDrillRoutes(*this, m_dataDir);
    addCourseRoutes(*this, m_dataDir);
    addLectureRoutes(*this, m_dataDir);
}

void DemoService::holdNext(const QString& path)
{
    // A path may be queued several times; each copy holds one request.
    m_toHold << path;
}

void DemoService::releaseHeld(bool take)
{
    // m_held is emptied before the loop, so a request held while these are being answered waits
    // for the next release rather than joining this one.
    const std::vector<Held> held = std::exchange(m_held, {});
    for (const Held& request : held) {
        if (take) {
            answer(request.request, request.respond);
            continue;
        }
        // A response with drop set resets the connection; the log shows status 0 for it.
        HttpResponse lost;
        lost.drop = true;
        logRequest(request.request, 0);
        request.respond(lost);
    }
}

void DemoService::handle(const HttpRequest& request, const HttpServer::Respond& respond)
{
    // removeOne takes out only the first copy, and any method matches, so each holdNext holds
    // exactly one request to that path.
    if (m_toHold.removeOne(request.path)) {
        m_held.push_back({request, respond});
        return;
    }
    answer(request, respond);
}

void DemoService::answer(const HttpRequest& request, const HttpServer::Respond& respond) const
{
    const Entry* entry = find(request);
    // With no matching entry the answer is the JSON 404.
    HttpResponse response = entry ? entry->route(request) : notFound();
    logRequest(request, response.status);
    respond(std::move(response));
}

const DemoService::Entry* DemoService::find(const HttpRequest& request) const
{
    for (const Entry& entry : m_routes) {
        if (entry.method != request.method)
            continue;
        // For example "/media/v/a.mp4" matches the prefix "/media/", while an exact entry needs
        // the whole path to be equal.
        if (entry.prefix ? request.path.startsWith(entry.path) : request.path == entry.path)
            return &entry;
    }
    return nullptr;
}

HttpResponse DemoService::dataFile(const QString& name) const
{
    QFile file(m_dataDir.filePath(name));
    // A missing or unreadable file gives the JSON 404.
    if (!file.open(QIODevice::ReadOnly))
        return notFound();
    return HttpResponse::json(file.readAll());
}

HttpResponse DemoService::notifications(const HttpRequest& request) const
{
    // Only the first page holds records; the client never asks for another.
    if (request.field(QStringLiteral("page")) != QLatin1String("1"))
        return HttpResponse::json("[]");
    return dataFile(QStringLiteral("notifications.json"));
}

HttpResponse DemoService::media(const HttpRequest& request) const
{
    // "/media/v/a.mp4" becomes "v/a.mp4".
    const QString path = mediaFile(request.path.mid(mediaPrefix.size()));
    if (path.isEmpty())
        return notFound();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return notFound();
    // Byte ranges let a video player seek without fetching the whole file first.
    return HttpResponse::byteRange(
        request, file.readAll(),
        QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1());
}

// The file under data/media that relative names, or empty when it names none or points outside the
// folder (a ".." segment, an absolute path, or a symbolic link that leads elsewhere).
QString DemoService::mediaFile(const QString& relative) const
{
    // These checks look only at the text, before anything touches the file system.
    if (relative.isEmpty() || relative.contains(QChar(0)) || relative.contains(QLatin1Char('\\')) ||
        QDir::isAbsolutePath(relative) || relative.split(QLatin1Char('/')).contains(QLatin1String("..")))
        return {};
    // canonicalFilePath is empty when the media folder does not exist.
    const QString root = QFileInfo(m_dataDir.filePath(QStringLiteral("media"))).canonicalFilePath();
    if (root.isEmpty())
        return {};
    // Canonicalising resolves symbolic links and gives empty text for a missing file, which then
    // fails the prefix test. The trailing "/" keeps a sibling such as "/d/media-old/x" from
    // passing for root "/d/media".
    const QString canonical = QFileInfo(root + QLatin1Char('/') + relative).canonicalFilePath();
    if (!canonical.startsWith(root + QLatin1Char('/')) || !QFileInfo(canonical).isFile())
        return {};
    return canonical;
}

// One line per request; field values stay out, because they carry passwords and tokens. Path and names
// are logged percent-encoded, so a control character in a request cannot break or forge a log line.
void DemoService::logRequest(const HttpRequest& request, int status)
{
    QStringList names;
    // Only field names are collected; the values never reach the log.
    for (const auto& field : request.fields())
        names << QString::fromLatin1(QUrl::toPercentEncoding(field.first));
    // The "/" characters of the path are left as they are, so the path stays readable.
    qInfo().noquote() << QUrl::toPercentEncoding(QString::fromLatin1(request.method))
                      << QUrl::toPercentEncoding(request.path, "/")
                      << QStringLiteral("fields: [") + names.join(QStringLiteral(", ")) +
                             QStringLiteral("] ->")
                      << status;
}
