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

constexpr int runs = 15;
constexpr int lectureCount = 2500;
constexpr int notificationCount = 3000;
const QString stamp = QStringLiteral("2024-05-17T09:30:00.000000Z");

QJsonObject lecture(int i)
{
    return {{"id", i},
            {"topic",
             QJsonObject{{"id", i % 40}, {"topic_name", QStringLiteral("Topic %1: ratios").arg(i % 40)}}},
            {"faculty", QJsonObject{{"id", i % 12},
                                    {"faculty_name", QStringLiteral("Faculty member %1").arg(i % 12)},
                                    {"email", QStringLiteral("faculty%1@example.com").arg(i % 12)}}},
            {"is_deleted", false},
            {"title", QStringLiteral("Quantitative aptitude, session %1").arg(i)},
            {"url", QStringLiteral("https://meet.example.com/lecture-%1").arg(i)},
            {"lecture_type", "live"},
            {"subject", "Quantitative Aptitude"},
            {"videos", QStringLiteral("videos/lecture-%1.mp4").arg(i)},
            {"lacture_date", "2024-05-20"},
            {"start_time", "10:00:00"},
            {"end_time", "11:30:00"},
            {"thumbnail", QStringLiteral("images/thumb-%1.png").arg(i % 50)},
            {"video_description", "Worked examples of ratios, proportions and mixtures."},
            {"created_at", stamp},
            {"updated_at", stamp}};
}

QJsonObject notification(int i)
{
    return {{"id", i},
            {"is_deleted", false},
            {"message", QStringLiteral("Mock test %1 results are out, see your score").arg(i)},
            {"redirect_url", QStringLiteral("https://example.com/results/%1").arg(i)},
            {"created_at", stamp},
            {"updated_at", stamp}};
}

QJsonObject banner(int i)
{
    return {{"id", i},
            {"is_deleted", false},
            {"banner_image", QStringLiteral("banners/%1.png").arg(i)},
            {"position", "top"},
            {"status", "active"},
            {"redirect_url", "https://example.com/offer"},
            {"created_at", stamp},
            {"updated_at", stamp}};
}

QJsonObject course(int i)
{
    return {{"id", i},
            {"is_deleted", false},
            {"course_name", QStringLiteral("Course %1").arg(i)},
            {"subtitle", "<p>Full preparation with <b>mock tests</b></p>"},
            {"features", "Live lectures, recorded lectures, mock tests"},
            {"image", QStringLiteral("courses/%1.png").arg(i)},
            {"exam_category_id", 1},
            {"exam_master_id", i % 5},
            {"duration", 365},
            {"description", "A year of lectures and tests."},
            {"area_price", "499"},
            {"sectional_price", "999"},
            {"minimock_price", "299"},
            {"fullmock_price", "1499"},
            {"lectures_price", "4999"},
            {"full_price", "11800"},
            {"status", "active"},
            {"created_at", stamp},
            {"updated_at", stamp}};
}

QJsonArray listOf(int count, const std::function<QJsonObject(int)>& make)
{
    QJsonArray list;
    for (int i = 1; i <= count; ++i)
        list.append(make(i));
    return list;
}

QByteArray indexReply()
{
    const QJsonObject reply{{"success", true},
                            {"access", 1},
                            {"today", "2024-05-17"},
                            {"banners", listOf(12, banner)},
                            {"lectures", listOf(lectureCount, lecture)},
                            {"courses", listOf(40, course)},
                            {"purchase", listOf(3,
                                                [](int i) {
                                                    return QJsonObject{{"id", i}};
                                                })},
                            {"notifications", listOf(notificationCount, notification)}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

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
    try {
        for (int i = 0; i < runs; ++i) {
            bare << timeMs([&] { sink += QJsonDocument::fromJson(text).object().size(); });
            records << timeMs([&] {
                const shell::HomeModel model =
                    shell::HomeModel::fromJson(QJsonDocument::fromJson(text).object());
                sink += model.lectures.value_or(QList<shell::Lectures>{}).size();
            });
        }
    } catch (const DecodeError& error) {
        std::fprintf(stderr, "the reply does not decode: %s\n", error.what());
        return 1;
    }

    using bench::number;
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
const bench::Mode decodeMode{"decode", runDecode};
} // namespace
