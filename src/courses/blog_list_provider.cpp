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
    if (clear) {
        m_pagesFallback.begin({m_pages, m_categoryId});
        clearData();
    }
    notify();
    const int generation = m_pageGeneration;
    log(session().apiBaseUrl + blogsEndpoint);

    FormFields fields{{QStringLiteral("category_id"), QString::number(m_categoryId)},
                      {QStringLiteral("page"), QString::number(page)}};
    co_await HolderLoad::run(
        this, m_pageLoads, generation, blogsEndpoint, std::move(fields),
        [this, page](const QJsonValue& reply) {
            applyPage(page, reply);
            m_pagesFallback.done();
            log(QStringLiteral("blogs: %1").arg(m_blogs.size()));
            notify();
        },
        [this](const QString&) {
            restorePagesAfterFailure();
            notify();
        });
}

void BlogListProvider::applyPage(int page, const QJsonValue& reply)
{
    QList<courses::BlogListModel>& articles = m_pages[page];
    articles.clear();
    try {
        courses::appendEach(reply, articles, "blogs");
    } catch (...) {
        // The articles before the bad element stay, as they would in a list filled element by element.
        rebuildBlogs();
        throw;
    }
    rebuildBlogs();
}

void BlogListProvider::restorePagesAfterFailure()
{
    // A list the failed load left empty shows again the pages, and keeps asking for the category, that
    // it showed before; articles read before a bad one stay.
    if (!m_pages.empty() || !m_pagesFallback.isPending())
        return;
    Pages before = m_pagesFallback.takeBack();
    m_pages = std::move(before.pages);
    m_categoryId = before.categoryId;
    rebuildBlogs();
}

void BlogListProvider::rebuildBlogs()
{
    m_blogs.clear();
    for (const auto& [page, articles] : m_pages)
        m_blogs.append(articles);
}

QCoro::Task<> BlogListProvider::loadBlogCategory()
{
    const int generation = m_categoryLoads.next();
    m_categoriesFallback.begin(m_categories);
    m_categories.clear();
    notify();
    log(session().apiBaseUrl + categoryEndpoint);

    co_await HolderLoad::run(
        this, m_categoryLoads, generation, categoryEndpoint, FormFields{},
        [this](const QJsonValue& reply) {
            courses::appendEach(reply, m_categories, "blog categories");
            m_categoriesFallback.done();
            log(QStringLiteral("blog categories: %1").arg(m_categories.size()));
            notify();
        },
        [this](const QString&) {
            m_categoriesFallback.putBackIfEmpty(m_categories);
            notify();
        });
}

void BlogListProvider::clearData()
{
    m_pageGeneration = m_pageLoads.next();
    m_pages.clear();
    m_blogs.clear();
    emit cleared();
    notify();
}

QCoro::Task<> BlogListProvider::selectCategory(courses::BlogCategoryModel category)
{
    log("object");
    if (!category.id)
        co_return;
    m_pagesFallback.begin({m_pages, m_categoryId});
    m_categoryId = *category.id;
    log("NewUpdate: " + QString::number(m_categoryId));
    co_await loadBlogDetails(1, true);
}
