#pragma once

#include "records.h"

#include "core/holder.h"
#include "core/list_load.h"

#include <QCoroTask>
#include <QList>

#include <optional>

// The blog: its categories from "/blog_category" and the articles of the chosen category, page by page,
// from "/blogs/". The category load and the page loads run independently of each other. The blog is the
// same for every student, so it survives the end of a session.
//
// The articles are pages 1…n of the chosen category, each once, in order, with no gap, whatever the
// order of replies and failures: the pages are asked for one at a time, each once the one before it has
// landed, and pages asked for meanwhile wait their turn. n is lastPage(), which a pager counts from, so
// a failed page is the next one asked for.
class BlogListProvider : public Holder {
    Q_OBJECT
public:
    explicit BlogListProvider(QObject* parent = nullptr);

    // Pages 1…lastPage() in order, then the articles read of the next page when its load failed
    // part-way.
    const QList<courses::BlogListModel>& blogs() const { return m_blogs; }
    // The categories of the latest category load, in the reply's order.
    const QList<courses::BlogCategoryModel>& categories() const { return m_categories; }
    // The category every page request asks for; 0 until a category is chosen.
    int categoryId() const { return m_categoryId; }
    // The number of pages read whole, 1…n; 0 when none is.
    int lastPage() const { return int(m_pages.whole.size()); }
    // The latest page load failed, and no page is on its way again.
    bool lastLoadFailed() const { return m_pageLoad.lastFailed() && !isFetching(); }

    // Asks for the pages of the chosen category up to `page`, each after the one before it; `clear`
    // empties the articles first and starts again at page 1, making the replies of the loads before it
    // be dropped. Without clearing, pages already read are not asked for again, and while a page is on
    // its way the pages wanted are only noted: the run on its way asks for them when its page lands
    // (the returned task then ends at once). A clearing load that fails before it read any article
    // leaves the list empty, or puts back the pages shown before when they were of the same category;
    // a failed later page keeps the pages shown. A failed or empty page ends the run: the pages
    // wanted after it are dropped, and it is the next page asked for.
    QCoro::Task<> loadBlogDetails(int page, bool clear);
    // "View More": one page more than asked for so far.
    QCoro::Task<> loadNextPage();
    QCoro::Task<> loadBlogCategory();
    // Empties the articles (not the categories).
    void clearData();
    // A tap on a category chip: chooses its category and loads page 1 of it afresh. A category without
    // an id changes nothing.
    QCoro::Task<> selectCategory(courses::BlogCategoryModel category);

private:
    // Asks for the page after those read whole until the pages wanted are in, a page fails or brings
    // nothing, or another list takes over. `fresh`: the first page is the clearing load's own.
    QCoro::Task<> fetchPages(int generation, bool fresh);
    QCoro::Task<> fetchPage(int generation, int page, bool fresh);
    bool isFetching() const;
    void applyPage(int page, const QJsonValue& reply);
    void keepPage(int page, QList<courses::BlogListModel> articles, bool whole);
    void pageFailed();
    void rebuildBlogs();

    // The pages of one category read so far: pages 1…n whole, and the articles read of page n + 1 when
    // its load failed part-way (asking for it again replaces them). The list counts as shown once it
    // holds an article.
    struct Pages {
        QList<QList<courses::BlogListModel>> whole;
        QList<courses::BlogListModel> part;
        bool isEmpty() const { return whole.isEmpty() && part.isEmpty(); }
    };

    QList<courses::BlogListModel> m_blogs;
    Pages m_pages;
    int m_wanted = 0;              // the last page asked for; lastPage() once no page is on its way
    std::optional<int> m_fetching; // the list number of the run asking for pages
    QList<courses::BlogCategoryModel> m_categories;
    int m_categoryId = 0;
    ListLoad<Pages, int> m_pageLoad{m_pages}; // by category; the pages of one list share its number
    ListLoad<QList<courses::BlogCategoryModel>> m_categoryLoad{m_categories};
};
