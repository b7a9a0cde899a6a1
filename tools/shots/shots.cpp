#include "shots.h"

#include "app/app_pages.h"
#include "app/holder_table.h"
#include "core/session.h"
#include "demo_service.h"
#include "shell/pages/my_app.h"
#include "support/load_failures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QStringList>
#include <QWidget>

#include <cstdio>

namespace shots {
namespace {

QMap<QString, std::function<void(const Shots&)>>& shooters()
{
    static QMap<QString, std::function<void(const Shots&)>> all;
    return all;
}

} // namespace

const QList<Look>& looks()
{
    static const QList<Look> all = {
        {QStringLiteral("desktop-wide"), QString(), QSize(1400, 900)},
        {QStringLiteral("desktop-narrow"), QString(), QSize(860, 700)},
        {QStringLiteral("phone"), QStringLiteral("Android"), QSize(412, 860)},
        {QStringLiteral("phone-narrow"), QStringLiteral("Android"), QSize(360, 640)}};
    return all;
}

ShotApp::ShotApp(const QString& origin, const Look& shotLook)
    : look(shotLook)
{
    qputenv("QUORVIA_DEVICE_TYPE", look.deviceType.toLatin1());
    session().apiBaseUrl = origin + QStringLiteral("/api");
    session().mediaBaseUrl = origin + QStringLiteral("/media");
    session().deviceType = look.isPhone() ? look.deviceType : QStringLiteral("Windows");
    session().customersId = session().studentId = 1;
    session().examCategoryId = 1;
    session().userName = QStringLiteral("Asha");
    session().userEmail = QStringLiteral("student@example.com");
    session().userMobile = QStringLiteral("9876543210");
    HolderTable::registerAll(registry);
    registry.provide<PaneTable>(&panes);
    AppPages::registerAll(navigator, panes);
}

ShotApp::~ShotApp()
{
    qputenv("QUORVIA_DEVICE_TYPE", QByteArray());
}

void ShotApp::showNavigator()
{
    navigator.resize(look.size);
    navigator.show();
}

void Shots::save(QWidget& widget, const QString& name) const
{
    const QString path = out.filePath(name + QStringLiteral(".png"));
    if (!widget.grab().save(path))
        qFatal("could not write %s", qPrintable(path));
    qInfo().noquote() << "wrote" << path;
}

void withServiceDown(const std::function<void()>& start)
{
    // Every request reads the address when it is sent, before the call that sends it returns.
    const QString served = session().apiBaseUrl;
    session().apiBaseUrl = LoadFailures::refusingBaseUrl();
    start();
    session().apiBaseUrl = served;
}

void waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // As in the event loop proper: the pane host builds its pages after the deferred deletes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void wait(int ms)
{
    waitUntil([] { return false; }, ms);
}

Shooter::Shooter(const char* name, std::function<void(const Shots&)> shoot)
{
    shooters().insert(QString::fromLatin1(name), std::move(shoot));
}

} // namespace shots

namespace {

// What the command line asks: the pictures, or only the use.
struct Request {
    enum class Kind { Shoot, Help, UnknownOption } kind = Kind::Shoot;
    QString outDir = QStringLiteral("shots");
    QStringList areas;
    QString unknown; // the first option that is not known
};

Request readArguments(const QStringList& arguments)
{
    Request request;
    bool outDirGiven = false;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            request.kind = Request::Kind::Help;
            return request;
        }
        // No folder or area starts with "-": such an argument is an option this tool does not know.
        if (argument.startsWith(QLatin1Char('-'))) {
            if (request.unknown.isEmpty())
                request.unknown = argument;
            request.kind = Request::Kind::UnknownOption;
        } else if (!outDirGiven) {
            request.outDir = argument;
            outDirGiven = true;
        } else {
            request.areas << argument;
        }
    }
    return request;
}

void printUse(FILE* to)
{
    QStringList areas;
    for (auto it = shots::shooters().cbegin(); it != shots::shooters().cend(); ++it)
        areas << it.key();
    std::fprintf(
        to,
        "usage: quorvia-shots [output folder] [area ...]\n"
        "Renders the pages of every area, or of the areas named, offscreen against the demo service,\n"
        "one PNG per page and look, into the output folder (default: shots).\n"
        "  -h, --help  print this use and write nothing\n"
        "areas: %s\n",
        qPrintable(areas.join(QLatin1Char(' '))));
}

} // namespace

// quorvia-shots [output folder] [area ...]: renders the pages of every area (or of the areas named)
// offscreen against the demo service, one PNG per page and look, for review.
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication qapp(argc, argv);
    // Qt has taken its own options out of the arguments by now.
    const Request request = readArguments(QCoreApplication::arguments().mid(1));
    if (request.kind == Request::Kind::Help) {
        printUse(stdout);
        return 0;
    }
    if (request.kind == Request::Kind::UnknownOption) {
        std::fprintf(stderr, "quorvia-shots: unknown option %s\n", qPrintable(request.unknown));
        printUse(stderr);
        return 2;
    }
    MyApp::applyTheme(qapp);
    const QDir out(request.outDir);
    QDir().mkpath(out.path());

    DemoService demo(QStringLiteral(QUORVIA_DEMO_DATA_DIR));
    if (!demo.listen(0))
        qFatal("the demo service could not listen");
    const shots::Shots shots{out, QStringLiteral("http://127.0.0.1:%1").arg(demo.port())};
    for (auto it = shots::shooters().cbegin(); it != shots::shooters().cend(); ++it) {
        if (request.areas.isEmpty() || request.areas.contains(it.key()))
            it.value()(shots);
    }
    return 0;
}
