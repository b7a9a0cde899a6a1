#pragma once

#include "records.h"

#include "core/holder.h"
#include "core/list_load.h"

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
    // The number of the last page shown; 0 when none is.
    int lastPage() const;
    // The latest page load failed.
    bool lastLoadFailed() const { return m_pageLoad.lastFailed(); }

    // Sends the request for one page before it returns; `clear` empties the articles first. A page
    // that comes back replaces an earlier copy of the same page, and a clearing load makes the replies
    // of the loads before it be dropped, so the list never mixes categories or holds a page twice. A
    // clearing load that fails before it read any article of its page leaves the list empty, or puts
    // back the pages shown before when they were of the same category, and drops the pages still on
    // their way; a failed later page keeps the pages shown.
    QCoro::Task<> loadBlogDetails(int page, bool clear);
    QCoro::Task<> loadBlogCategory();
    // Empties the articles (not the categories).
    void clearData();
    // A tap on a category chip: chooses its category and loads page 1 of it afresh. A category without
    // an id changes nothing.
    QCoro::Task<> selectCategory(courses::BlogCategoryModel category);

signals:
    // The articles were emptied for a fresh first page: a pager that counts pages starts again at 1.
    void cleared();
    // A page load failed: the list shows the pages up to lastPage (0 when none), and a pager that
    // counts pages goes on from there.
    void pageLoadFailed(int lastPage);

private:
    void applyPage(int page, const QJsonValue& reply);
    // The page's articles replace an earlier copy of it; a page without articles is no page shown.
    void keepPage(int page, QList<courses::BlogListModel> articles);
    void pageFailed();
    void rebuildBlogs();

    // The pages of one category with articles, by page number. The list counts as shown once its first page
    // brought articles: a later page alone is never put in front of the student.
    struct Pages {
        std::map<int, QList<courses::BlogListModel>> byNumber;
        bool isEmpty() const;
    };

    QList<courses::BlogListModel> m_blogs;
    Pages m_pages;
    QList<courses::BlogCategoryModel> m_categories;
    int m_categoryId = 0;
    ListLoad<Pages, int> m_pageLoad{m_pages}; // by category; the pages of one list share its number
    ListLoad<QList<courses::BlogCategoryModel>> m_categoryLoad{m_categories};
};
