#pragma once

#include "support/fake_service.h"
#include "support/log_capture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QStringList>
#include <QtTest>

#include <algorithm>

// The orders in which the answers to a chip's first page and the "View More" pages asked for right
// after it can come, each a success or a failure, and a driver that gives them in that order: the
// fake service holds every page request until the driver answers it. A page that the client has not
// asked for (yet) when its turn comes waits until it is asked for, or is never answered.
namespace blogorders {

inline const QString blogsPath = QStringLiteral("/api/blogs/");

// A page of articles whose titles say their category and page ("c5 p2 #1").
inline QByteArray articles(int category, int page, int count = 2)
{
    QJsonArray array;
    for (int i = 1; i <= count; ++i)
        array.append(QJsonObject{
            {QStringLiteral("id"), category * 1000 + page * 10 + i},
            {QStringLiteral("blog_title"), QStringLiteral("c%1 p%2 #%3").arg(category).arg(page).arg(i)},
            {QStringLiteral("blog_image"), QStringLiteral("blog/blog1.png")},
            {QStringLiteral("blog_discription"), QStringLiteral("Plain text, not <b>HTML</b>.")},
            {QStringLiteral("blog_status"), QStringLiteral("published")},
            {QStringLiteral("slug"), QStringLiteral("exam-tips")},
            {QStringLiteral("created_at"), QStringLiteral("2023-05-10T23:30:00.000000Z")}});
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// The titles of pages 1…pages of a category, as articles() writes them.
inline QStringList titles(int category, int pages)
{
    QStringList out;
    for (int page = 1; page <= pages; ++page)
        out << QStringLiteral("c%1 p%2 #1").arg(category).arg(page)
            << QStringLiteral("c%1 p%2 #2").arg(category).arg(page);
    return out;
}

struct Reply {
    int page = 1;
    bool ok = true;
};
using Order = QList<Reply>;

// Every order of the answers to pages 1…2 and 1…3, each answer a success or a failure, as rows of
// the column "order" named like "2 fails, 1, 3 fails"; the column "again" tells whether the chip is
// the chosen one tapped again (its pages 1…2 shown before) or another one.
inline void addRows()
{
    QTest::addColumn<Order>("order");
    QTest::addColumn<bool>("again");
    for (bool again : {false, true})
        for (int pages = 2; pages <= 3; ++pages) {
            QList<int> numbers;
            for (int page = 1; page <= pages; ++page)
                numbers << page;
            do {
                for (int failing = 0; failing < (1 << pages); ++failing) {
                    Order order;
                    QStringList name;
                    for (int page : numbers) {
                        const bool ok = !(failing & (1 << (page - 1)));
                        order.append({page, ok});
                        name << (ok ? QString::number(page) : QStringLiteral("%1 fails").arg(page));
                    }
                    const QString row = (again ? QStringLiteral("again: ") : QStringLiteral("another: ")) +
                                        name.join(QStringLiteral(", "));
                    QTest::newRow(qPrintable(row)) << order << again;
                }
            } while (std::next_permutation(numbers.begin(), numbers.end()));
        }
}

// The pages shown before the chip when it is the chosen one tapped again.
constexpr int pagesBefore = 2;

// The pages shown once every answer is in: those before the first failed one; when the first page
// fails, the pages shown before when the chip was the chosen one, else none.
inline int pagesShown(const Order& order, bool again)
{
    int shown = int(order.size());
    for (const Reply& reply : order)
        if (!reply.ok)
            shown = std::min(shown, reply.page - 1);
    return shown == 0 && again ? pagesBefore : shown;
}

inline bool anyFails(const Order& order)
{
    return std::any_of(order.begin(), order.end(), [](const Reply& reply) { return !reply.ok; });
}

// Holds the blog's page requests from its construction on and answers them as a row orders.
class HeldPages {
public:
    explicit HeldPages(FakeService& service)
        : m_service(service)
        , m_before(service.requestsTo(blogsPath).size())
    {
        service.holdAnswers(blogsPath);
    }

    // Waits until every page request the client has sent waits at the service.
    bool allArrived()
    {
        return QTest::qWaitFor([&] { return m_service.requestsTo(blogsPath).size() - m_before >= sent(); },
                               5000);
    }
    // The request for that page of that category waits for its answer.
    bool waits(int category, int page) const { return indexOf(category, page) >= 0; }

    // Answers the first reply of `pending` whose request waits and takes it off; returns once the
    // client has read the answer. False when none of them waits.
    bool answerNext(int category, Order& pending)
    {
        if (!allArrived())
            return false;
        for (qsizetype i = 0; i < pending.size(); ++i) {
            const qsizetype index = indexOf(category, pending[i].page);
            if (index < 0)
                continue;
            const Reply reply = pending.takeAt(i);
            const QByteArray body = reply.ok ? articles(category, reply.page)
                                             : QByteArrayLiteral("<html>502 Bad Gateway, page ") +
                                                   QByteArray::number(reply.page) + "</html>";
            HttpResponse answer = reply.ok ? HttpResponse::json(body) : HttpResponse::text(body, 502);
            const QString read = QStringLiteral("requestBodyData: ") + QString::fromUtf8(body);
            const qsizetype before = m_log.lines().count(read);
            m_service.answerHeld(blogsPath, index, answer);
            return QTest::qWaitFor([&] { return m_log.lines().count(read) > before; }, 5000);
        }
        return false;
    }

private:
    // The page requests the client has sent since the holding began.
    qsizetype sent() const
    {
        return std::count_if(m_log.lines().begin(), m_log.lines().end(), [](const QString& line) {
            return line.startsWith(QStringLiteral("requestBody: {category_id: "));
        });
    }
    qsizetype indexOf(int category, int page) const
    {
        const QList<FakeService::Request> held = m_service.held(blogsPath);
        for (qsizetype i = 0; i < held.size(); ++i)
            if (held[i].field(QStringLiteral("category_id")) == QString::number(category) &&
                held[i].field(QStringLiteral("page")) == QString::number(page))
                return i;
        return -1;
    }

    FakeService& m_service;
    const qsizetype m_before; // the page requests answered before the holding began
    LogCapture m_log;
};

} // namespace blogorders

Q_DECLARE_METATYPE(blogorders::Order)
