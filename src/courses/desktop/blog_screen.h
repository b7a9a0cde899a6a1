#pragma once

#include "courses/records.h"

#include "widgets/side_sheet.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class BlogCard;
class BlogListProvider;
class FlowLayout;
class QLabel;
class QPushButton;
class QScrollArea;

// The desktop pane "Blog": the heading, one chip per category (the chosen one filled), the articles
// loaded so far as 300-wide cards, several to a line, and "View More", which asks for the next page.
// A chip chooses its category and starts again at page 1. A card opens the whole article in a side
// sheet over the right half of the window. The page counter is the number of pages shown, which the
// holder keeps: a rebuild or a resize leaves it, a fresh first page starts it again, and a failed page
// is the next one "View More" asks for. A tap while a page is on its way asks for one page more, which
// follows once that page has landed. A list left empty by a failed load says so where the cards go.
class BlogScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int gapsFrom = 600;

    explicit BlogScreen(QWidget* parent = nullptr);
    // An article still open in its sheet goes with the pane.
    ~BlogScreen() override;

    int pageCounter() const;
    QScrollArea* scrollArea() const { return m_scroll; }
    QLabel* heading() const { return m_heading; }
    const QList<QPushButton*>& chips() const { return m_chips; }
    const QList<BlogCard*>& cards() const { return m_cards; }
    QPushButton* viewMoreButton() const { return m_viewMore; }
    QLabel* loadFailed() const { return m_loadFailed; }
    QWidget* gap(int index) const { return m_gaps.value(index); }
    SideSheet* articleSheet() const { return m_sheet; }

    void tapChip(int index);
    void tapViewMore();
    void openArticle(const courses::BlogListModel& blog);

private:
    void refresh();
    void rebuildChips();
    void syncCards();
    void applyWindowSize(const QSize& window);
    QWidget* sheetHost() const;

    QPointer<BlogListProvider> m_holder;
    QScrollArea* m_scroll;
    QLabel* m_heading = nullptr;
    QWidget* m_chipBox = nullptr;
    FlowLayout* m_chipFlow = nullptr;
    QList<QPushButton*> m_chips;
    QList<courses::BlogCategoryModel> m_chipCategories;
    int m_chipsFor = -1; // the category marked when the chips were made
    QWidget* m_cardBox = nullptr;
    FlowLayout* m_cardFlow = nullptr;
    QList<BlogCard*> m_cards;
    QLabel* m_loadFailed = nullptr;
    QPushButton* m_viewMore = nullptr;
    QList<QWidget*> m_gaps;
    QPointer<SideSheet> m_sheet;
};
