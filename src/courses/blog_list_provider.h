#pragma once

#include "records.h"

#include "core/holder.h"
#include "core/load_fallback.h"
#include "core/load_generation.h"

#include <QCoroTask>
#include <QList>

#include <map>

// The blog: its categories from "/blog_category" and the articles of the chosen category, page by page,
// from "/blogs/". The category load and the page loads run independently of each other. The blog is the
// same for every student, so it survives the end of a session.
class BlogListProvider : public Holder {
    Q_OBJECT
public:
    explicit BlogListProvider(QObject* parent = nullptr);

    // The pages loaded since the last clearing, in the order of their page numbers.
    const QList<courses::BlogListModel>& blogs() const { return m_blogs; }
    // The categories of the latest category load, in the reply's order.
    const QList<courses::BlogCategoryModel>& categories() const { return m_categories; }
    // The category every page request asks for; 0 until a category is chosen.
    int categoryId() const { return m_categoryId; }

    // Sends the request for one page before it returns; `clear` empties the articles first. A page
    // that comes back replaces an earlier copy of the same page, and a clearing load makes the replies
    // of the loads before it be dropped, so the list never mixes categories or holds a page twice. A
    // clearing load that fails before it read any article puts back the pages and category before it.
    QCoro::Task<> loadBlogDetails(int page, bool clear);
    QCoro::Task<> loadBlogCategory();
    // Empties the articles (not the categories) and drops the pages still on their way.
    void clearData();
    // A tap on a category chip: chooses its category and loads page 1 of it afresh. A category without
    // an id changes nothing.
    QCoro::Task<> selectCategory(courses::BlogCategoryModel category);

signals:
    // The articles were emptied for a fresh first page: a pager that counts pages starts again at 1.
    void cleared();

private:
    void applyPage(int page, const QJsonValue& reply);
    void rebuildBlogs();
    void restorePagesAfterFailure();

    using PageMap = std::map<int, QList<courses::BlogListModel>>; // page number -> its articles
    struct Pages {
        PageMap pages;
        int categoryId = 0;
    };

    QList<courses::BlogListModel> m_blogs;
    PageMap m_pages;
    QList<courses::BlogCategoryModel> m_categories;
    int m_categoryId = 0;
    LoadGeneration m_pageLoads; // bumped by each clearing: the pages of one list share a generation
    int m_pageGeneration = 0;
    LoadGeneration m_categoryLoads;
    LoadFallback<Pages> m_pagesFallback;
    LoadFallback<QList<courses::BlogCategoryModel>> m_categoriesFallback;
};
