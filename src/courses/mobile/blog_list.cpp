/*
 * Shows the blog holder's articles in one of two stacked panes: a waiting pane with a back arrow,
 * the ring and the load-failed message, or the feed pane with a hidden header over a page view.
 * refresh picks the pane from the article count, once at construction and again on each holder
 * notification. Feed pages are built on demand through buildPage, which reads the holder's list as
 * it is at that moment. Once a tap on a page's text reveals the header, it stays shown.
 */
#include "blog_list.h"

#include "blog_feed_page.h"

#include "courses/blog_list_provider.h"
#include "courses/page_names.h"
#include "courses/pages/course_page_parts.h"
#include "courses/pages/course_symbols.h"

#include "core/holder_registry.h"
#include "core/log.h"
#include "widgets/background.h"
#include "widgets/holder_watch.h"
#include "widgets/icons.h"
#include "widgets/labels.h"
#include "widgets/navigator.h"
#include "widgets/page_view.h"
#include "widgets/progress_ring.h"
#include "widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Makes a back arrow that pops the navigator on click and does nothing if no navigator service is
// registered; each pane gets its own arrow, since a widget has only one parent.
QToolButton* backArrow(int size, QWidget* parent)
{
    auto* back = new QToolButton(parent);
    back->setObjectName(QStringLiteral("backButton"));
    back->setAutoRaise(true);
    back->setIconSize({size, size});
    back->setIcon(Icons::icon(QStringLiteral("arrow_back"), size, theme::strongText()));
    back->setCursor(Qt::PointingHandCursor);
    back->setFocusPolicy(Qt::NoFocus);
    QObject::connect(back, &QToolButton::clicked, back, [] {
        if (Navigator* navigator = holders().service<Navigator>())
            navigator->pop();
    });
    return back;
}

} // namespace

BlogList::BlogList(QWidget* parent)
    : Page(parent)
    , m_holder(&holders().get<BlogListProvider>())
{
    Background::fill(this, theme::warmBackground());
    m_states = new QStackedLayout(this);
    m_states->setContentsMargins(0, 0, 0, 0);
    m_states->addWidget(buildWaiting());
    m_states->addWidget(buildFeed());

    new HolderWatch(m_holder, this, [this] { refresh(); });
    refresh();
}

QAbstractButton* BlogList::backControl() const
{
    // On the waiting pane its arrow is the back control; in the feed there is none until the
    // header shows, so a hidden arrow is never reported.
    if (m_states->currentWidget() == m_waiting)
        return m_waitingBack;
    return m_headerHidden ? nullptr : m_headerBack;
}

bool BlogList::showsRing() const
{
    // The waiting pane must be current, because the ring and the message keep their visibility
    // flags while the feed shows.
    return m_states->currentWidget() == m_waiting && !m_ring->isHidden();
}

bool BlogList::showsFailure() const
{
    return m_states->currentWidget() == m_waiting && !m_loadFailed->isHidden();
}

QWidget* BlogList::buildWaiting()
{
    m_waiting = new QWidget(this);
    m_waiting->setObjectName(QStringLiteral("waiting"));
    auto* column = new QVBoxLayout(m_waiting);
    column->setContentsMargins(10, 30, 10, 10);
    m_waitingBack = backArrow(30, m_waiting);
    column->addWidget(m_waitingBack, 0, Qt::AlignLeft);
    column->addStretch(1);
    m_ring = new ProgressRing(m_waiting);
    m_ring->setObjectName(QStringLiteral("ring"));
    column->addWidget(m_ring, 0, Qt::AlignHCenter);
    m_loadFailed = CoursePageParts::loadFailed(m_waiting);
    column->addWidget(m_loadFailed);
    column->addStretch(1);
    // The arrow takes the room above the ring as much as below, so the ring stays in the middle.
    column->addSpacing(m_waitingBack->sizeHint().height());
    return m_waiting;
}

QWidget* BlogList::buildFeed()
{
    m_feed = new QWidget(this);
    auto* column = new QVBoxLayout(m_feed);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_header = new QWidget(m_feed);
    m_header->setObjectName(QStringLiteral("feedHeader"));
    auto* row = new QHBoxLayout(m_header);
    row->setContentsMargins(10, 30, 10, 10);
    m_headerBack = backArrow(30, m_header);
    row->addWidget(m_headerBack);
    QLabel* title = Labels::make(QStringLiteral("  My Feed"), theme::font(18, QFont::Bold),
                                 theme::defaultText(), m_header);
    title->setObjectName(QStringLiteral("feedTitle"));
    row->addWidget(title, 1);
    auto* filter = new QLabel(m_header);
    filter->setObjectName(QStringLiteral("filter"));
    filter->setPixmap(CourseSymbols::filter(24, theme::defaultText()));
    row->addWidget(filter);
    row->addSpacing(10);
    m_header->hide();
    column->addWidget(m_header);

    m_pages = new PageView(m_feed);
    m_pages->setObjectName(QStringLiteral("feed"));
    connect(m_pages, &PageView::currentChanged, this, [] { log(QStringLiteral("data pased")); });
    column->addWidget(m_pages, 1);
    return m_feed;
}

void BlogList::refresh()
{
    if (!m_holder)
        return;
    // With 0 articles the feed is emptied and the waiting pane shows the ring while the last load
    // has not failed, the message once it has.
    const int count = int(m_holder->blogs().size());
    if (count == 0) {
        m_pages->setPages(0, {});
        const bool failed = m_holder->lastLoadFailed();
        m_ring->setVisible(!failed);
        m_loadFailed->setVisible(failed);
        m_states->setCurrentWidget(m_waiting);
        return;
    }
    // The builder captures this rather than the list, so pages built later read what the holder
    // holds then.
    m_pages->setPages(count, [this](int index) { return buildPage(index); });
    m_states->setCurrentWidget(m_feed);
}

QWidget* BlogList::buildPage(int index)
{
    const QList<courses::BlogListModel>& blogs = m_holder->blogs();
    // An index outside the current list gets a blank page instead of reading past the end.
    if (index < 0 || index >= blogs.size())
        return new QWidget;
    // The record is copied so the open lambda still has it after the holder's list changes.
    const courses::BlogListModel blog = blogs[index];
    // The picture height comes from the window's height at the moment this page is built.
    auto* page = new BlogFeedPage(blog, window()->height());
    connect(page, &BlogFeedPage::textTapped, this, [this] { showHeader(); });
    connect(page, &BlogFeedPage::opened, this, [index, blog] {
        CoursePageParts::open(courses::pages::BlogDetail,
                              courses::pages::BlogDetailArgs::forArticle(index, blog).toArgs());
    });
    return page;
}

void BlogList::showHeader()
{
    m_headerHidden = false;
    m_header->show();
}
