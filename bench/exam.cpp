// The exam figures, offscreen, for the desktop page at 1400x900 and the phone page at 412x860: a test
// of 100 questions, each holding a table and three pictures that the loader already has. Save & Next is
// timed from the save reply (the holder moving on) to the next question painted; a clock tick is timed
// to the clock painted, counting the widgets it repaints; memory is the resident set after every
// question was shown, against the window before the start.
#include "bench.h"

#include "support/pages/page_test_app.h"

#include "app/holder_table.h"
#include "exams/desktop/start_exam_screen.h"
#include "exams/mobile/questions_page.h"
#include "exams/pages/exam_question_view.h"
#include "exams/registration/exams_pages.h"
#include "exams/start_test_proveder.h"
#include "widgets/html_view.h"
#include "widgets/image_loader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include <cstdio>
#include <functional>

using namespace std::chrono_literals;

namespace {

using bench::elapsedMs;
using bench::waitUntil;

// Save & Next is pressed questionCount - 1 times, so 100 questions give 99 timings.
constexpr int questionCount = 100;
// Clock ticks timed after the last question has been shown.
constexpr int ticks = 30;
constexpr int timeoutMs = 30000;

// The current resident set from the VmRSS line, in KiB; 0 when the file cannot be opened or has no
// such line.
qint64 rssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    // MultilineOption lets ^ match at the start of every line of the file; the static means the
    // expression is compiled once.
    static const QRegularExpression line(QStringLiteral("^VmRSS:\\s*(\\d+)\\s*kB"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

// With the 99 save timings at 0.95, int(94.05) = 94, so the 95th smallest value is returned.
double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(qMin(values.size() - 1, qsizetype(p * values.size())));
}

// A rectangle filled with colour and a white ring inset 10 px, encoded as PNG into the reply body.
HttpResponse picture(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::white, 6));
    painter.drawEllipse(image.rect().adjusted(10, 10, -10, -10));
    painter.end();
    HttpResponse response;
    // The buffer writes straight into response.body; the painter is ended before save so the
    // drawing is complete.
    QBuffer buffer(&response.body);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    response.contentType = "image/png";
    return response;
}

// Question i (from 0) is numbered i + 1 and holds a table with a header row and six rows, then
// three img tags under media.
QByteArray startReply(const QString& media)
{
    QJsonArray questions, answers;
    for (int i = 0; i < questionCount; ++i) {
        QString html = QStringLiteral("<p>Question <b>%1</b>: the table gives the units sold.</p>"
                                      "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">"
                                      "<tr><th>Month</th><th>Pens</th><th>Files</th></tr>")
                           .arg(i + 1);
        for (int row = 0; row < 6; ++row)
            html += QStringLiteral("<tr><td>Month %1</td><td>%2</td><td>%3</td></tr>")
                        .arg(row + 1)
                        .arg(100 + row * i % 50)
                        .arg(40 + row);
        html += QStringLiteral("</table><p><img src=\"%1/p1.png\" width=\"160\" height=\"100\"> "
                               "<img src=\"%1/p2.png\" width=\"160\" height=\"100\"> "
                               "<img src=\"%1/p3.png\" width=\"160\" height=\"100\"></p>"
                               "<p>In which month were the most pens sold?</p>")
                    .arg(media);
        questions.append(QJsonObject{
            {QStringLiteral("id"), 1000 + i},
            {QStringLiteral("question_type"), QStringLiteral("mcq")},
            {QStringLiteral("question"), html},
            {QStringLiteral("options"), QStringLiteral(R"(["Month 1","Month 2","Month 3","Month 4"])")}});
        // Answer ids run from 0 while question ids start at 1000; every answer starts with
        // answer_id "0", not attempted and not bookmarked.
        answers.append(QJsonObject{{QStringLiteral("id"), i},
                                   {QStringLiteral("answer_id"), QStringLiteral("0")},
                                   {QStringLiteral("attempted"), 0},
                                   {QStringLiteral("bookmarked"), 0}});
    }
    const QJsonObject reply{
        {QStringLiteral("success"), true},
        {QStringLiteral("message"), QStringLiteral("Test started")},
        {QStringLiteral("test"),
         QJsonArray{QJsonObject{{QStringLiteral("id"), 1},
                                {QStringLiteral("mock_title"), QStringLiteral("Full Mock 100")}}}},
        {QStringLiteral("result"),
         QJsonArray{QJsonObject{{QStringLiteral("id"), 2}, {QStringLiteral("time_left"), 3600}}}},
        {QStringLiteral("questions"), questions},
        {QStringLiteral("answers"), answers}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// Counts paint events: every widget painted, and whether the watched one was.
class PaintWatch : public QObject {
public:
    // Installed on qApp, it collects every object that received a Paint since the last clear.
    QSet<QObject*> painted;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted.insert(watched);
        return false;
    }
};

// ok is set only at the very end of measure; every early return leaves it false with whatever
// lists were filled.
struct Figures {
    QList<double> saveMs;
    QList<double> tickMs;
    int widgetsPerTick = 0;
    int buildsPerTick = 0;
    qint64 memoryKb = 0;
    bool ok = false;
};

Figures measure(bool phone, const QSize& size)
{
    Figures figures;
    PageTestApp app;
    session().deviceType = phone ? QStringLiteral("Android") : QStringLiteral("Windows");
    session().customersId = 1;
    HolderTable::registerAll(app.registry);
    ExamsPages::registerExamPages(app.navigator);
    app.service.setResponse(QStringLiteral("/media/p1.png"), picture({320, 200}, QColor(0x23, 0x36, 0x68)));
    app.service.setResponse(QStringLiteral("/media/p2.png"), picture({320, 200}, QColor(0x4c, 0xaf, 0x50)));
    app.service.setResponse(QStringLiteral("/media/p3.png"), picture({320, 200}, QColor(0x9c, 0x27, 0xb0)));
    // The pictures' full URL on the fake service, so the img sources in the questions match the
    // URLs the loader fetched below.
    const QString media = app.service.baseUrl().toString() + QStringLiteral("/media");
    app.service.setResponse(QStringLiteral("/api/start-test"), HttpResponse::json(startReply(media)));
    app.service.setResponse(QStringLiteral("/api/save-answer"),
                            HttpResponse::json(R"({"success":true,"message":"Saved"})"));
    // The pictures are in the loader's cache before the test starts.
    ImageLoader& loader = ImageLoader::current();
    // Counts the loader's callbacks; the wait ends at three or after timeoutMs, and its result is
    // not checked.
    int arrived = 0;
    for (const char* name : {"/p1.png", "/p2.png", "/p3.png"})
        loader.load(QUrl(media + QLatin1String(name)), &app.navigator, [&](auto) { ++arrived; });
    waitUntil([&] { return arrived == 3; }, timeoutMs);

    app.navigator.push(new Page);
    app.navigator.resize(size);
    app.navigator.show();
    waitUntil([] { return false; }, 200);
    // The resident set with only the empty page shown: the baseline for memoryKb.
    const qint64 before = rssKb();

    StartTestProveder& exam = app.registry.get<StartTestProveder>();
    // Runs the start-test load to its end; the navigator's top page must then hold the named view,
    // save button and clock, or measure returns with ok false.
    QCoro::waitFor(exam.loadStartTestData(1));
    Page* page = app.navigator.top();
    auto* view = page->findChild<ExamQuestionView*>(QStringLiteral("questionView"));
    auto* save = page->findChild<QAbstractButton*>(QStringLiteral("saveButton"));
    QWidget* clock = page->findChild<QWidget*>(QStringLiteral("clock"));
    if (!view || !save || !clock)
        return figures;
    waitUntil([] { return false; }, 300);

    PaintWatch watch;
    qApp->installEventFilter(&watch);
    QElapsedTimer timer;
    int expected = 0;
    // The timer starts at the first changed signal showing currentIndex equal to expected, the
    // holder moving on after the save reply; it is invalidated before each click so earlier
    // signals do not count.
    QObject::connect(&exam, &Holder::changed, &app.navigator, [&] {
        if (exam.currentIndex() == expected && !timer.isValid())
            timer.start();
    });
    // i runs from 0 to 98: question 99 (the 100th) is shown but never saved.
    for (int i = 0; i + 1 < questionCount; ++i) {
        // The answers cycle through 1 to 4: question i gets 1 + i % 4, so i = 5 gets 2.
        exam.setAnswerId(i, QString::number(1 + i % 4));
        waitUntil([] { return false; }, 2);
        expected = i + 1;
        timer.invalidate();
        const int builds = view->builds();
        save->click();
        // Painted: the new question was built and its text has been painted.
        const bool shown = waitUntil(
            [&] {
                // Done only when the build count has risen, the question text exists, and its
                // viewport has been painted since the last clear.
                if (view->builds() == builds || !view->questionText())
                    return false;
                if (watch.painted.contains(view->questionText()->viewport())) {
                    return true;
                }
                return false;
            },
            timeoutMs);
        // If no paint came within timeoutMs, or the holder never reported the new index, measure
        // stops with ok false.
        if (!shown || !timer.isValid())
            return figures;
        figures.saveMs << elapsedMs(timer);
        // Cleared after each recording, so the next question's check starts with no paints.
        watch.painted.clear();
    }

    // Ticks: the countdown and the elapsed counter tick together, as every second.
    waitUntil([] { return false; }, 100);
    const int buildsBefore = view->builds();
    for (int i = 0; i < ticks; ++i) {
        watch.painted.clear();
        QElapsedTimer tick;
        tick.start();
        // Advances the manual tick source by one second; the tick is timed until the widget named
        // clock receives a Paint.
        app.ticks.fire(1000ms);
        waitUntil([&] { return watch.painted.contains(clock); }, timeoutMs);
        figures.tickMs << elapsedMs(tick);
        waitUntil([] { return false; }, 20); // anything else the tick repaints
        // Keeps the largest number of widgets painted by any one tick, counting the 20 ms after
        // it; the target is 1, the clock alone.
        figures.widgetsPerTick = qMax(figures.widgetsPerTick, int(watch.painted.size()));
    }
    // Question builds during the ticks; the target is 0.
    figures.buildsPerTick = view->builds() - buildsBefore;
    qApp->removeEventFilter(&watch);
    // Resident set now minus the baseline, in KiB; printed divided by 1024, so 15360 KiB shows as
    // 15.0 MB, under the 20 MB limit.
    figures.memoryKb = rssKb() - before;
    figures.ok = true;
    return figures;
}

int run(int& argc, char** argv)
{
    QApplication qapp(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false\n*.debug=false"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    using bench::number;
    int status = 0;
    // Desktop first, then phone; each measure call builds its own PageTestApp.
    for (const auto& [phone, size] : {std::pair{false, QSize(1400, 900)}, std::pair{true, QSize(412, 860)}}) {
        const Figures figures = measure(phone, size);
        std::printf("\nexam, %s page %dx%d: %d questions, each a table and three cached pictures\n",
                    phone ? "phone" : "desktop", size.width(), size.height(), questionCount);
        if (!figures.ok) {
            std::printf("the run did not complete\n");
            // A failed page sets status 1, but the other page is still measured.
            status = 1;
            continue;
        }
        // The median is held to 16 ms and the 95th percentile to the looser 33 ms.
        const double median = bench::median(figures.saveMs), p95 = percentile(figures.saveMs, 0.95);
        const double tickMedian = bench::median(figures.tickMs), tickMax = bench::maximum(figures.tickMs);
        bench::printRow(QStringLiteral("Save & Next measured"), QString::number(figures.saveMs.size()));
        bench::printRow(QStringLiteral("save reply -> next painted, median (ms)"), number(median, 2),
                        QStringLiteral("< 16"), median < 16);
        bench::printRow(QStringLiteral("save reply -> next painted, p95 (ms)"), number(p95, 2),
                        QStringLiteral("< 33"), p95 < 33);
        bench::printRow(QStringLiteral("clock tick -> clock painted, median (ms)"), number(tickMedian, 3),
                        QStringLiteral("< 1"), tickMedian < 1);
        bench::printRow(QStringLiteral("clock tick -> clock painted, max (ms)"), number(tickMax, 3));
        bench::printRow(QStringLiteral("widgets repainted by a tick"),
                        QString::number(figures.widgetsPerTick), QStringLiteral("1"),
                        figures.widgetsPerTick == 1);
        bench::printRow(QStringLiteral("questions built by the ticks"),
                        QString::number(figures.buildsPerTick), QStringLiteral("0"),
                        figures.buildsPerTick == 0);
        bench::printRow(QStringLiteral("memory over the window before (MB)"),
                        number(figures.memoryKb / 1024.0, 1), QStringLiteral("<= 20"),
                        figures.memoryKb <= 20 * 1024);
    }
    return status;
}

// Registers the "exam" mode at static initialisation.
const bench::Mode mode{"exam", run};

} // namespace
