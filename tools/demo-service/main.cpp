#include "demo_service.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <optional>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {
#ifdef Q_OS_UNIX
// A signal handler may only write to a descriptor; the event loop reads the byte and quits.
int signalPipe[2] = {-1, -1};

// Ignores the write's result. The write end is non-blocking, so a full socket drops the byte
// instead of stalling the handler.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

void quitOnSignals(QCoreApplication& app)
{
    // If the socket pair cannot be made, no handlers are installed and both signals keep their
    // default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    // The notifier is connected before the handlers are installed, so a byte written by the first
    // signal always has a reader.
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
        // Disabled after the first activation: later signals only write bytes that are never read,
        // and quit() runs once.
        notifier->setEnabled(false);
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls interrupted by the signal instead of letting them fail with
    // EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}
#else
// Elsewhere Ctrl+C ends the process at once, which loses nothing: the service keeps no state.
void quitOnSignals(QCoreApplication&) {}
#endif

// "0" is accepted and lets the system choose. "65536", "-1" and non-digits all give nullopt.
std::optional<quint16> parsePort(const QString& text)
{
    bool ok = false;
    const uint port = text.toUInt(&ok);
    if (!ok || port > 65535)
        return std::nullopt;
    return static_cast<quint16>(port);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvia-demo-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The web service with sample data, on 127.0.0.1 only."));
    parser.addHelpOption();
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Folder of the sample data."),
                                        QStringLiteral("DIR"), QStringLiteral(QUORVIA_DEMO_DATA_DIR));
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port on 127.0.0.1 (0 lets the system choose)."),
                                        QStringLiteral("N"), QStringLiteral("8787"));
    parser.addOption(dataOption);
    parser.addOption(portOption);
    parser.process(app);

    const auto port = parsePort(parser.value(portOption));
    if (!port) {
        qCritical().noquote() << "Not a port:" << parser.value(portOption);
        return 2;
    }
    const QString dataDir = parser.value(dataOption);
    // The folder is checked here, so a wrong --data path fails at start-up and not on the first
    // request.
    if (!QDir(dataDir).exists()) {
        qCritical().noquote() << "No data folder at" << dataDir;
        return 2;
    }

    DemoService service(dataDir);
    if (!service.listen(*port)) {
        qCritical().noquote() << "Cannot listen on 127.0.0.1 port" << *port;
        return 1;
    }
    // Signal handling is installed only after listening has succeeded, so early exits keep the
    // default behaviour.
    quitOnSignals(app);
    // Asks the service for its port rather than echoing *port; this matters when 0 was given.
    qInfo().noquote() << QStringLiteral("Demo service on http://127.0.0.1:") + QString::number(service.port())
                      << "with data from" << QDir(dataDir).absolutePath();
    const int code = app.exec();
    qInfo() << "Demo service stopped";
    return code;
}
