// The decode figures: a large "/index" reply parsed by QJsonDocument alone, and parsed and read into
// shell::HomeModel, so the cost of the record tables shows against the parser's own.
#include "bench.h"

#include "core/decode_error.h"
#include "shell/records.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <functional>

namespace {

// Each of the two measurements is taken this many times, and the median of each is reported.
constexpr int runs = 15;
// These two lists set most of the reply's size; indexReply fixes the others at 12 banners, 40
// courses and 3 purchases.
constexpr int lectureCount = 2500;
constexpr int notificationCount = 3000;
// One timestamp string serves as created_at and updated_at in every row.
const QString stamp = QStringLiteral("2024-05-17T09:30:00.000000Z");

// Topics repeat every 40 rows and faculty every 12, so row 53 has topic 13 and faculty 5;
// thumbnails repeat every 50 rows.
QJsonObject lecture(int i)
{
    return {{QStringLiteral("id"), i},
            {QStringLiteral("topic"),
             QJsonObject{{QStringLiteral("id"), i % 40},
                         {QStringLiteral("topic_name"), QStringLiteral("Topic %1: ratios").arg(i % 40)}}},
            {QStringLiteral("faculty"),
             QJsonObject{{QStringLiteral("id"), i % 12},
                         {QStringLiteral("faculty_name"), QStringLiteral("Faculty member %1").arg(i % 12)},
                         {QStringLiteral("email"), QStringLiteral("faculty%1@example.com").arg(i % 12)}}},
            {QStringLiteral("is_deleted"), false},
            {QStringLiteral("title"), QStringLiteral("Quantitative aptitude, session %1").arg(i)},
            {QStringLiteral("url"), QStringLiteral("https://meet.example.com/lecture-%1").arg(i)},
            {QStringLiteral("lecture_type"), QStringLiteral("live")},
            {QStringLiteral("subject"), QStringLiteral("Quantitative Aptitude")},
            {QStringLiteral("videos"), QStringLiteral("videos/lecture-%1.mp4").arg(i)},
            {QStringLiteral("lacture_date"), QStringLiteral("2024-05-20")},
            {QStringLiteral("start_time"), QStringLiteral("10:00:00")},
            {QStringLiteral("end_time"), QStringLiteral("11:30:00")},
            {QStringLiteral("thumbnail"), QStringLiteral("images/thumb-%1.png").arg(i % 50)},
            {QStringLiteral("video_description"),
             QStringLiteral("Worked examples of ratios, proportions and mixtures.")},
            {QStringLiteral("created_at"), stamp},
            {QStringLiteral("updated_at"), stamp}};
}

QJsonObject notification(int i)
{
    return {
        {QStringLiteral("id"), i},
        {QStringLiteral("is_deleted"), false},
        {QStringLiteral("message"), QStringLiteral("Mock test %1 results are out, see your score").arg(i)},
        {QStringLiteral("redirect_url"), QStringLiteral("https://example.com/results/%1").arg(i)},
        {QStringLiteral("created_at"), stamp},
        {QStringLiteral("updated_at"), stamp}};
}

QJsonObject banner(int i)
{
    return {{QStringLiteral("id"), i},
            {QStringLiteral("is_deleted"), false},
            {QStringLiteral("banner_image"), QStringLiteral("banners/%1.png").arg(i)},
            {QStringLiteral("position"), QStringLiteral("top")},
            {QStringLiteral("status"), QStringLiteral("active")},
            {QStringLiteral("redirect_url"), QStringLiteral("https://example.com/offer")},
            {QStringLiteral("created_at"), stamp},
            {QStringLiteral("updated_at"), stamp}};
}

// Every price is a string, not a number; exam_master_id cycles through i % 5.
QJsonObject course(int i)
{
    return {{QStringLiteral("id"), i},
            {QStringLiteral("is_deleted"), false},
            {QStringLiteral("course_name"), QStringLiteral("Course %1").arg(i)},
            {QStringLiteral("subtitle"), QStringLiteral("<p>Full preparation with <b>mock tests</b></p>")},
            {QStringLiteral("features"), QStringLiteral("Live lectures, recorded lectures, mock tests")},
            {QStringLiteral("image"), QStringLiteral("courses/%1.png").arg(i)},
            {QStringLiteral("exam_category_id"), 1},
            {QStringLiteral("exam_master_id"), i % 5},
            {QStringLiteral("duration"), 365},
            {QStringLiteral("description"), QStringLiteral("A year of lectures and tests.")},
            {QStringLiteral("area_price"), QStringLiteral("499")},
            {QStringLiteral("sectional_price"), QStringLiteral("999")},
            {QStringLiteral("minimock_price"), QStringLiteral("299")},
            {QStringLiteral("fullmock_price"), QStringLiteral("1499")},
            {QStringLiteral("lectures_price"), QStringLiteral("4999")},
            {QStringLiteral("full_price"), QStringLiteral("11800")},
            {QStringLiteral("status"), QStringLiteral("active")},
            {QStringLiteral("created_at"), stamp},
            {QStringLiteral("updated_at"), stamp}};
}

// Rows are numbered 1 to count, each made by make; a count of 0 gives an empty array.
QJsonArray listOf(int count, const std::function<QJsonObject(int)>& make)
{
    QJsonArray list;
    for (int i = 1; i <= count; ++i)
        list.append(make(i));
    return list;
}

// Builds the whole reply once and writes it compact, so every run of both measurements parses the
// same bytes.
QByteArray indexReply()
{
    const QJsonObject reply{
        {QStringLiteral("success"), true},
        {QStringLiteral("access"), 1},
        {QStringLiteral("today"), QStringLiteral("2024-05-17")},
        {QStringLiteral("banners"), listOf(12, banner)},
        {QStringLiteral("lectures"), listOf(lectureCount, lecture)},
        {QStringLiteral("courses"), listOf(40, course)},
        {QStringLiteral("purchase"), listOf(3,
                                            [](int i) {
                                                return QJsonObject{{QStringLiteral("id"), i}};
                                            })},
        {QStringLiteral("notifications"), listOf(notificationCount, notification)}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// nsecsElapsed divided by 1e6 keeps fractions of a millisecond.
double timeMs(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int runDecode(int& argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray text = indexReply();
    qsizetype sink = 0; // read after the loops so the work cannot be left out
    QList<double> bare, records;
    // A DecodeError from any run ends the loops and returns 1 without printing figures.
    try {
        for (int i = 0; i < runs; ++i) {
            // The bare run only parses, adding the object's key count to sink so the result is
            // used.
            bare << timeMs([&] { sink += QJsonDocument::fromJson(text).object().size(); });
            records << timeMs([&] {
                const shell::HomeModel model =
                    shell::HomeModel::fromJson(QJsonDocument::fromJson(text).object());
                // A reply without lectures counts as an empty list through value_or.
                sink += model.lectures.value_or(QList<shell::Lectures>{}).size();
            });
        }
    } catch (const DecodeError& error) {
        std::fprintf(stderr, "the reply does not decode: %s\n", error.what());
        return 1;
    }

    using bench::number;
    // ratio is records over bare: 40 ms against 20 ms gives 2.00, which still meets the "<= 2.00"
    // target.
    const double bareMs = bench::median(bare), recordsMs = bench::median(records);
    const double ratio = recordsMs / bareMs;
    std::printf(
        "\n\"/index\" reply: %.2f MB, %d lectures, %d notifications; medians of %d runs (check %lld)\n",
        text.size() / 1048576.0, lectureCount, notificationCount, runs, qlonglong(sink));
    bench::printRow(QStringLiteral("QJsonDocument::fromJson (ms)"), number(bareMs, 2));
    bench::printRow(QStringLiteral("fromJson + HomeModel::fromJson (ms)"), number(recordsMs, 2));
    bench::printRow(QStringLiteral("ratio records/bare"), number(ratio, 2), QStringLiteral("<= 2.00"),
                    ratio <= 2.0);
    return 0;
}

namespace {
// Registers the "decode" mode at static initialisation.
const bench::Mode decodeMode{"decode", runDecode};
} // namespace
