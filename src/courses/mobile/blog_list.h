#pragma once

#include "widgets/page.h"

#include <QPointer>

class BlogListProvider;
class PageView;
class QLabel;
class ProgressRing;
class QStackedLayout;
class QToolButton;

// The phone blog feed: one article per screen in a vertical page view that loops, and a tap on an
// article opens its page. The header ("  My Feed" with the back arrow) stays hidden until the student
// taps an article's text. While there are no articles the page shows the progress ring, or after a
// failed load the load-failed message, with a back arrow so that the student is never stuck on it.
class BlogList : public Page {
    Q_OBJECT
public:
    explicit BlogList(QWidget* parent = nullptr);

    QAbstractButton* backControl() const override;
    bool headerHidden() const { return m_headerHidden; }
    bool showsRing() const;
    // No article, and the load failed: the message in place of the ring.
    bool showsFailure() const;
    PageView* pageView() const { return m_pages; }
    QWidget* header() const { return m_header; }
    ProgressRing* ring() const { return m_ring; }

private:
    QWidget* buildWaiting();
    QWidget* buildFeed();
    void refresh();
    void showHeader();
    QWidget* buildPage(int index);

    QPointer<BlogListProvider> m_holder;
    bool m_headerHidden = true;
    QStackedLayout* m_states = nullptr;
    QWidget* m_waiting = nullptr;
    QToolButton* m_waitingBack = nullptr;
    ProgressRing* m_ring = nullptr;
    QLabel* m_loadFailed = nullptr;
    QWidget* m_feed = nullptr;
    QWidget* m_header = nullptr;
    QToolButton* m_headerBack = nullptr;
    PageView* m_pages = nullptr;
};
