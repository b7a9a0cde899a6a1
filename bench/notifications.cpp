// The notification-list figures: 10,000 records loaded from a FakeService, the page's first paint at
// the window's size, and a scroll from top to bottom one viewport at a time with a repaint per step.
#include "bench.h"

#include "support/pages/page_test_app.h"

#include "shell/notifications_list_provider.h"
#include "shell/pages/my_app.h"
#include "shell/pages/notification_screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QLoggingCategory>
#include <QScrollBar>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

using bench::elapsedMs;

constexpr int recordCount = 10000;
constexpr int loadTimeoutMs = 60000;
const QSize windowSize(1280, 800);

QByteArray notificationsReply()
{
    QByteArray body = "[";
    for (int i = 1; i <= recordCount; ++i) {
        if (i > 1)
            body += ',';
        // Every seventh message is longer than a card is wide, so wrapping is part of the layout and paint.
        const QByteArray message = "Notice " + QByteArray::number(i) + ": the results of mock test " +
                                   QByteArray::number(i % 90) +
                                   (i % 7 ? QByteArray()
                                          : QByteArray(", with the section scores, the rank "
                                                       "among all students and the answer key"
                                                       " of every question, are out now"));
        body += R"({"id":)" + QByteArray::number(i) + R"(,"is_deleted":false,"message":")" + message +
                R"(","redirect_url":"https://example.com/n/)" + QByteArray::number(i) +
                R"(","created_at":"2024-03-05T09:00:00.000000Z","updated_at":"2024-03-05T09:00:00.000000Z"})";
    }
    return body + "]";
}

// Lets the event loop run until done() holds or the time is up; true when done() holds.
bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Pushes the page and times it to its first complete paint. The view may lay its rows out across
// event-loop turns, so that is the first paint after the row at the viewport's bottom edge has its place.
std::optional<double> openAndPaint(Navigator& navigator, NotificationScreen* page)
{
    QElapsedTimer clock;
    clock.start();
    navigator.push(page);
    QListView* list = page->listView();
    const QPoint bottomEdge(list->viewport()->width() / 2, list->viewport()->height() - 1);
    if (!waitUntil([&] { return list->indexAt(bottomEdge).isValid(); }, loadTimeoutMs))
        return std::nullopt;
    navigator.repaint();
    return elapsedMs(clock);
}

// Scrolls from the top to the bottom one viewport height at a time, timing each step with its repaint.
QList<double> scrollThrough(QListView* list)
{
    QScrollBar* bar = list->verticalScrollBar();
    const int step = list->viewport()->height();
    QList<double> steps;
    QElapsedTimer clock;
    for (int value = 0;; value = qMin(value + step, bar->maximum())) {
        clock.start();
        bar->setValue(value);
        list->viewport()->repaint();
        steps << elapsedMs(clock);
        if (value == bar->maximum())
            return steps;
    }
}

} // namespace

int runNotifications(int& argc, char** argv)
{
    QApplication qapp(argc, argv);
    MyApp::applyTheme(qapp);
    // The web service logs every reply whole; a 10,000-record body would flood the terminal.
    QLoggingCategory::setFilterRules(QStringLiteral("default.info=false"));
    PageTestApp app;
    session().deviceType = QStringLiteral("Windows");
    app.registry.add<NotificationsListProvider>();
    app.service.setResponse(QStringLiteral("/api/notifications"), HttpResponse::json(notificationsReply()));

    auto& holder = app.registry.get<NotificationsListProvider>();
    QElapsedTimer clock;
    clock.start();
    QCoro::Task<> loading = holder.loadNotificationsList();
    if (!waitUntil([&] { return !holder.isLoading(); }, loadTimeoutMs) ||
        holder.notifications().size() != recordCount) {
        std::fprintf(stderr, "the list did not load: %lld records\n",
                     qlonglong(holder.notifications().size()));
        return 1;
    }
    const double loadMs = elapsedMs(clock);

    app.navigator.push(new Page);
    app.navigator.resize(windowSize);
    app.navigator.show();
    clock.restart();
    auto* page = new NotificationScreen;
    const std::optional<double> firstPaintMs = openAndPaint(app.navigator, page);
    QListView* list = page->listView();
    const QModelIndex lastRow = list->model()->index(recordCount - 1, 0);
    if (!firstPaintMs || !waitUntil([&] { return list->visualRect(lastRow).isValid(); }, loadTimeoutMs)) {
        std::fprintf(stderr, "the list did not lay out its rows\n");
        return 1;
    }
    const double laidOutMs = elapsedMs(clock);
    const QList<double> steps = scrollThrough(list);
    const qsizetype rowWidgets = list->viewport()->findChildren<QWidget*>().size();

    using bench::number;
    const double medianMs = bench::median(steps), maxMs = bench::maximum(steps);
    std::printf("\nnotification list: %d records, %dx%d, desktop look, viewport %dx%d, %lld scroll steps\n",
                recordCount, windowSize.width(), windowSize.height(), list->viewport()->width(),
                list->viewport()->height(), qlonglong(steps.size()));
    bench::printRow(QStringLiteral("load from the fake service (ms)"), number(loadMs));
    bench::printRow(QStringLiteral("page build + first full paint (ms)"), number(*firstPaintMs, 2));
    bench::printRow(QStringLiteral("page build until every row is laid out (ms)"), number(laidOutMs));
    bench::printRow(QStringLiteral("scroll step + repaint, median (ms)"), number(medianMs, 2),
                    QStringLiteral("< 16"), medianMs < 16);
    bench::printRow(QStringLiteral("scroll step + repaint, max (ms)"), number(maxMs, 2),
                    QStringLiteral("< 16"), maxMs < 16);
    bench::printRow(QStringLiteral("widgets inside the list's viewport"), QString::number(rowWidgets),
                    QStringLiteral("0"), rowWidgets == 0);
    return 0;
}

namespace {
const bench::Mode notificationsMode{"notifications", runNotifications};
} // namespace
