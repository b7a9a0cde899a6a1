#include "blog_list_provider.h"

#include "core/holder_load.h"
#include "core/log.h"
#include "core/session.h"

namespace {
const QString blogsEndpoint = QStringLiteral("/blogs/");
const QString categoryEndpoint = QStringLiteral("/blog_category");
} // namespace

BlogListProvider::BlogListProvider(QObject* parent)
    : Holder(parent)
{}

QCoro::Task<> BlogListProvider::loadBlogDetails(int page, bool clear)
{
    const int generation = clear ? m_pageLoad.begin(m_categoryId) : 0;
    if (clear)
        clearData();
    notify();
    log(session().apiBaseUrl + blogsEndpoint);

    FormFields fields{{QStringLiteral("category_id"), QString::number(m_categoryId)},
                      {QStringLiteral("page"), QString::number(page)}};
    const auto apply = [this, page](const QJsonValue& reply) {
        applyPage(page, reply);
        log(QStringLiteral("blogs: %1").arg(m_blogs.size()));
        notify();
    };
    if (clear)
        co_await m_pageLoad.run(this, generation, blogsEndpoint, std::move(fields), apply,
                                [this] { pageFailed(); });
    else
        co_await m_pageLoad.runMore(this, blogsEndpoint, std::move(fields), apply, [this] { pageFailed(); });
}

void BlogListProvider::applyPage(int page, const QJsonValue& reply)
{
    QList<courses::BlogListModel> articles;
    try {
        courses::appendEach(reply, articles, "blogs");
    } catch (...) {
        // The articles before the bad element stay, as they would in a list filled element by element;
        // a page that brought none keeps the copy shown before.
        if (!articles.isEmpty())
            keepPage(page, std::move(articles));
        throw;
    }
    keepPage(page, std::move(articles));
}

void BlogListProvider::keepPage(int page, QList<courses::BlogListModel> articles)
{
    if (articles.isEmpty())
        m_pages.byNumber.erase(page);
    else
        m_pages.byNumber[page] = std::move(articles);
    rebuildBlogs();
}

void BlogListProvider::pageFailed()
{
    rebuildBlogs();
    emit pageLoadFailed(lastPage());
    notify();
}

bool BlogListProvider::Pages::isEmpty() const
{
    return !byNumber.contains(1);
}

int BlogListProvider::lastPage() const
{
    return m_pages.byNumber.empty() ? 0 : m_pages.byNumber.rbegin()->first;
}

void BlogListProvider::rebuildBlogs()
{
    m_blogs.clear();
    for (const auto& [page, articles] : m_pages.byNumber)
        m_blogs.append(articles);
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
    m_pages = {};
    m_blogs.clear();
    emit cleared();
    notify();
}

QCoro::Task<> BlogListProvider::selectCategory(courses::BlogCategoryModel category)
{
    log(QStringLiteral("object"));
    if (!category.id)
        co_return;
    m_categoryId = *category.id;
    log(QStringLiteral("NewUpdate: ") + QString::number(m_categoryId));
    co_await loadBlogDetails(1, true);
}
