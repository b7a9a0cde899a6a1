/*
 * Keeps the blog's categories and the articles of the chosen category, loaded page by page.
 * loadBlogDetails raises the wanted page count in m_wanted and starts fetchPages unless a run is
 * already going. fetchPages asks fetchPage for lastPage() + 1 until that count is reached. Each
 * reply goes through applyPage and keepPage into m_pages, and rebuildBlogs flattens m_pages into
 * m_blogs. A failure goes to pageFailed, which caps m_wanted at lastPage(). Categories load
 * through m_categoryLoad, apart from the pages.
 */
#include "blog_list_provider.h"

#include "core/holder_load.h"
#include "core/log.h"
#include "core/session.h"

#include <QPointer>

#include <algorithm>

namespace {
constexpr QLatin1String blogsEndpoint{"/blogs/"};
constexpr QLatin1String categoryEndpoint{"/blog_category"};
} // namespace

BlogListProvider::BlogListProvider(QObject* parent)
    : Holder(parent)
{}

QCoro::Task<> BlogListProvider::loadBlogDetails(int page, bool clear)
{
    if (clear) {
        // The run below carries the generation taken here and stops asking for pages as soon as
        // m_pageLoad no longer counts it current.
        const int generation = m_pageLoad.begin(m_categoryId);
        clearData();
        m_wanted = page;
        notify();
        co_await fetchPages(generation, true);
        co_return;
    }
    // Never lowers the target: asking for page 2 while page 4 is wanted keeps 4.
    m_wanted = std::max(m_wanted, page);
    notify();
    // A run already going sees the raised m_wanted at its next loop check, so this task ends at
    // once.
    if (!isFetching())
        co_await fetchPages(m_pageLoad.current(), false);
}

QCoro::Task<> BlogListProvider::loadNextPage()
{
    // With m_wanted at 3 this asks for pages up to 4.
    return loadBlogDetails(m_wanted + 1, false);
}

QCoro::Task<> BlogListProvider::fetchPages(int generation, bool fresh)
{
    // The provider can be destroyed while a page is awaited; the guard lets the loop leave without
    // touching members.
    const QPointer<BlogListProvider> alive(this);
    m_fetching = generation;
    // One page per pass, each after the last one read whole: with lastPage() 2 and m_wanted 4,
    // page 3 is asked for, then page 4.
    while (m_pageLoad.isCurrent(generation) && lastPage() < m_wanted) {
        const int page = lastPage() + 1;
        co_await fetchPage(generation, page, fresh);
        if (!alive)
            co_return;
        // Only the clearing load's first page goes through run with its generation; every later
        // page goes through runMore.
        fresh = false;
        // A page that landed whole has raised lastPage() to page; anything else (failed, empty or
        // part-read) leaves it lower and ends the loop here.
        if (m_pageLoad.isCurrent(generation) && lastPage() < page)
            m_wanted = lastPage(); // past the last page: the next tap asks for it again
    }
    // A newer run may have set m_fetching meanwhile; only the run that still owns it clears it.
    if (m_fetching == generation)
        m_fetching.reset();
}

QCoro::Task<> BlogListProvider::fetchPage(int generation, int page, bool fresh)
{
    log(session().apiBaseUrl + blogsEndpoint);
    FormFields fields{{QStringLiteral("category_id"), QString::number(m_categoryId)},
                      {QStringLiteral("page"), QString::number(page)}};
    // The page number is captured so keepPage can check that the page still follows the ones read.
    const auto apply = [this, page](const QJsonValue& reply) {
        applyPage(page, reply);
        log(QStringLiteral("blogs: %1").arg(m_blogs.size()));
        notify();
    };
    if (fresh)
        co_await m_pageLoad.run(this, generation, blogsEndpoint, std::move(fields), apply,
                                [this] { pageFailed(); });
    else
        co_await m_pageLoad.runMore(this, blogsEndpoint, std::move(fields), apply, [this] { pageFailed(); });
}

bool BlogListProvider::isFetching() const
{
    return m_fetching && m_pageLoad.isCurrent(*m_fetching);
}

void BlogListProvider::applyPage(int page, const QJsonValue& reply)
{
    QList<courses::BlogListModel> articles;
    try {
        // An element that cannot be read throws, leaving in articles only the elements read before
        // it.
        courses::appendEach(reply, articles, "blogs");
    } catch (...) {
        // The articles before the bad element stay, as they would in a list filled element by element;
        // a page that brought none keeps the copy shown before.
        keepPage(page, std::move(articles), false);
        // The exception goes on to the caller of apply after the partial page is kept.
        throw;
    }
    keepPage(page, std::move(articles), true);
}

void BlogListProvider::keepPage(int page, QList<courses::BlogListModel> articles, bool whole)
{
    if (page != lastPage() + 1)
        return; // the articles were emptied while the page was on its way
    // A whole page with articles becomes page n + 1 and drops any partial copy. A whole but empty
    // page, or a partial one with articles, replaces part. A partial page with none leaves part as
    // it was.
    if (whole && !articles.isEmpty()) {
        m_pages.whole.append(std::move(articles));
        m_pages.part.clear();
    } else if (whole || !articles.isEmpty()) {
        m_pages.part = std::move(articles);
    }
    rebuildBlogs();
}

// The failed page ends the run waiting for it, and the pages wanted after it are dropped.
void BlogListProvider::pageFailed()
{
    rebuildBlogs();
    // The failed page becomes the next one asked for: with lastPage() 2, m_wanted drops to 2 and
    // the next loadNextPage asks for page 3.
    m_wanted = lastPage();
    m_fetching.reset();
    notify();
}

void BlogListProvider::rebuildBlogs()
{
    // Rebuilt from scratch each time, so m_blogs is always the whole pages in order followed by
    // part.
    m_blogs.clear();
    for (const QList<courses::BlogListModel>& page : m_pages.whole)
        m_blogs.append(page);
    m_blogs.append(m_pages.part);
}

QCoro::Task<> BlogListProvider::loadBlogCategory()
{
    const int generation = m_categoryLoad.begin();
    m_categories.clear();
    notify();
    log(session().apiBaseUrl + categoryEndpoint);

    co_await m_categoryLoad.run(
        this, generation, categoryEndpoint, FormFields{},
        [this](const QJsonValue& reply) {
            courses::appendEach(reply, m_categories, "blog categories");
            log(QStringLiteral("blog categories: %1").arg(m_categories.size()));
            notify();
        },
        [this] { notify(); });
}

void BlogListProvider::clearData()
{
    // Resetting m_pages brings lastPage() to 0, so the next run starts at page 1.
    m_pages = {};
    m_blogs.clear();
    m_wanted = 0;
    notify();
}

QCoro::Task<> BlogListProvider::selectCategory(courses::BlogCategoryModel category)
{
    log(QStringLiteral("object"));
    // Returns before the category id or the list changes.
    if (!category.id)
        co_return;
    m_categoryId = *category.id;
    log(QStringLiteral("NewUpdate: ") + QString::number(m_categoryId));
    co_await loadBlogDetails(1, true);
}
