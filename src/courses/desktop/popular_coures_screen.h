#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class CourseCard;
class OrderListProvider;
class ProgressRing;
class QLabel;
class QScrollArea;

// The desktop pane "My Course": below a blank of 3 % of the window height (none in a window narrower
// than 600), the progress ring while the orders load, "No Data" when there are none (the load-failed
// message when the load that left none failed), and otherwise one card per order, whose "View Details"
// opens the order's page. An order without a course still gets its card, with an empty name and a grey
// picture. It rebuilds when the holder notifies.
class PopularCouresScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int topGapFrom = 600;
    static constexpr qreal topGapFraction = 0.03;

    explicit PopularCouresScreen(QWidget* parent = nullptr);

    QScrollArea* scrollArea() const { return m_scroll; }
    QWidget* topGap() const { return m_topGap; }
    bool showsRing() const;
    bool showsNoData() const;
    bool showsFailure() const;
    const QList<CourseCard*>& cards() const { return m_cards; }

private:
    void refresh();
    void applyWindowSize(const QSize& window);

    QPointer<OrderListProvider> m_holder;
    QScrollArea* m_scroll;
    QWidget* m_topGap = nullptr;
    QWidget* m_body = nullptr;
    ProgressRing* m_ring = nullptr;
    QLabel* m_noData = nullptr;
    QLabel* m_loadFailed = nullptr;
    QList<CourseCard*> m_cards;
};
