/*
 * Builds the desktop blog pane and keeps it in step with the shared BlogListProvider. Each holder
 * change runs refresh. Refresh rebuilds the category chips only when the categories or the chosen
 * id changed. It adds cards for newly loaded articles when the cards already shown are still a
 * prefix of the list, and otherwise rebuilds every card. Chip and View More taps go back to the
 * holder, and a card tap opens its article in a SideSheet on the enclosing Page. Window changes
 * size the four gaps and each card's picture.
 */
#include "blog_screen.h"

#include "blog_article_sheet.h"
#include "blog_card.h"

#include "courses/blog_list_provider.h"
#include "courses/pages/course_page_parts.h"

#include "core/holder_registry.h"
#include "widgets/background.h"
#include "widgets/flow_layout.h"
#include "widgets/holder_watch.h"
#include "widgets/labels.h"
#include "widgets/page.h"
#include "widgets/page_parts.h"
#include "widgets/side_sheet.h"
#include "widgets/theme.h"
#include "widgets/window_size_watch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Fraction of the window height for each of the first three gaps: an 800-high window gives int(800
// * 0.03) = 24 pixels.
constexpr qreal gapFraction = 0.03;
constexpr qreal footFraction = 0.04;

// The chosen chip is filled with the brand colour and has white text. The others are transparent
// with brand text and a grey border. Both styles share the radius and padding, so a chip keeps its
// size whichever one is chosen.
QString chipStyle(bool chosen)
{
    return chosen ? QStringLiteral("QPushButton { background: %1; color: white; border: 1px solid %1; "
                                   "border-radius: %2px; padding: 5px 15px; }")
                        .arg(theme::brandName())
                        .arg(theme::radius::card)
                  : QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %2; "
                                   "border-radius: %3px; padding: 5px 15px; }")
                        .arg(theme::brandName(), theme::grey().name())
                        .arg(theme::radius::card);
}

// Two article lists show the same articles when every record has the same id and title.
bool sameArticle(const courses::BlogListModel& a, const courses::BlogListModel& b)
{
    // The creation date is compared too, so a record whose date changed breaks the prefix match in
    // syncCards and forces a full rebuild.
    return a.id == b.id && a.blogTitle == b.blogTitle && a.createdAt == b.createdAt;
}

} // namespace

BlogScreen::BlogScreen(QWidget* parent)
    : QWidget(parent)
    , m_holder(&holders().get<BlogListProvider>())
    , m_scroll(PageParts::scrollArea(Qt::white, this))
{
    Background::fill(this);
    m_scroll->setObjectName(QStringLiteral("blogScroll"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(50, 0, 50, 0);
    column->setSpacing(0);
    const auto addGap = [&] {
        auto* gap = new QWidget(content);
        m_gaps.append(gap);
        column->addWidget(gap);
    };
    addGap();
    m_heading = Labels::make(QStringLiteral("Blog"), theme::font(25, QFont::Medium), theme::brand(), content);
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setContentsMargins(8, 8, 8, 8);
    column->addWidget(m_heading);
    addGap();
    m_chipBox = new QWidget(content);
    m_chipFlow = new FlowLayout(m_chipBox);
    m_chipFlow->setContentsMargins(0, 0, 0, 0);
    m_chipFlow->setArrangement(FlowLayout::Arrangement::Start);
    m_chipFlow->setSpacing(10);
    m_chipFlow->setRunSpacing(8);
    column->addWidget(m_chipBox);
    addGap();
    m_cardBox = new QWidget(content);
    m_cardFlow = new FlowLayout(m_cardBox);
    m_cardFlow->setContentsMargins(5, 0, 5, 0);
    m_cardFlow->setArrangement(FlowLayout::Arrangement::Start);
    m_cardFlow->setSpacing(12);
    m_cardFlow->setRunSpacing(12);
    column->addWidget(m_cardBox);
    m_loadFailed = CoursePageParts::loadFailed(content);
    column->addWidget(m_loadFailed);

    m_viewMore = new QPushButton(QStringLiteral("View More"), content);
    m_viewMore->setObjectName(QStringLiteral("viewMore"));
    m_viewMore->setCursor(Qt::PointingHandCursor);
    m_viewMore->setFont(theme::font(16, QFont::Bold));
    m_viewMore->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                             "padding: 5px 20px; }")
                                  .arg(theme::brandName()));
    connect(m_viewMore, &QPushButton::clicked, this, &BlogScreen::tapViewMore);
    auto* foot = new QHBoxLayout;
    foot->setContentsMargins(15, 15, 15, 15);
    foot->addStretch(1);
    foot->addWidget(m_viewMore);
    column->addLayout(foot);
    addGap();
    column->addStretch(1);
    m_scroll->setWidget(content);

    PageParts::fillWithScroll(this, m_scroll);

    // The watch runs refresh on later holder changes, and the direct call fills the pane with what
    // the holder already has. Every widget that refresh touches must exist by this point.
    new HolderWatch(m_holder, this, [this] { refresh(); });
    refresh();
    new WindowSizeWatch(this, [this](const QSize& window) { applyWindowSize(window); });
}

BlogScreen::~BlogScreen()
{
    // The sheet is parented to the host page or window, not to this pane, so it would outlive the
    // pane. The QPointer is already null if the sheet closed and deleted itself.
    if (m_sheet)
        m_sheet->deleteLater();
}

int BlogScreen::pageCounter() const
{
    return m_holder ? m_holder->lastPage() : 0;
}

void BlogScreen::refresh()
{
    if (!m_holder)
        return;
    rebuildChips();
    syncCards();
    // The notice shows only when no article is listed and the last load failed. A failed later
    // page leaves the shown cards in place and the notice hidden.
    m_loadFailed->setVisible(m_holder->blogs().isEmpty() && m_holder->lastLoadFailed());
}

void BlogScreen::rebuildChips()
{
    const QList<courses::BlogCategoryModel>& categories = m_holder->categories();
    // The chips are kept when the holder's chosen id matches m_chipsFor and every category has the
    // same id and name in the same order. Any other difference rebuilds them all, so the filled
    // style moves to the new choice.
    bool same = m_chipsFor == m_holder->categoryId() && categories.size() == m_chipCategories.size();
    for (qsizetype i = 0; same && i < categories.size(); ++i)
        same = categories[i].id == m_chipCategories[i].id &&
               categories[i].categoryName == m_chipCategories[i].categoryName;
    if (same)
        return;
    qDeleteAll(m_chips);
    m_chips.clear();
    m_chipCategories = categories;
    m_chipsFor = m_holder->categoryId();
    for (qsizetype i = 0; i < categories.size(); ++i) {
        const courses::BlogCategoryModel& category = categories[i];
        const bool chosen = category.id && *category.id == m_holder->categoryId();
        auto* chip = new QPushButton(category.categoryName.value_or(QString()), m_chipBox);
        chip->setObjectName(QStringLiteral("chip"));
        chip->setProperty("chosen", chosen);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setFont(theme::font(14));
        chip->setFixedHeight(32);
        chip->setStyleSheet(chipStyle(chosen));
        // The index is captured by value, and m_chipCategories is replaced only together with the
        // chips, so each chip's index keeps naming its own category.
        connect(chip, &QPushButton::clicked, this, [this, i] { tapChip(int(i)); });
        m_chipFlow->addWidget(chip);
        m_chips.append(chip);
    }
}

// New pages are added after the cards already shown; any other change of the list builds them afresh.
void BlogScreen::syncCards()
{
    const QList<courses::BlogListModel>& blogs = m_holder->blogs();
    // Shown cards are kept only if they match the start of the holder's list one by one. With 10
    // cards shown and 20 articles whose first 10 match, cards 11 to 20 are added. A list of 5, or
    // a differing first article, deletes every card and builds anew.
    bool prefix = m_cards.size() <= blogs.size();
    for (qsizetype i = 0; prefix && i < m_cards.size(); ++i)
        prefix = sameArticle(m_cards[i]->blog(), blogs[i]);
    if (!prefix) {
        qDeleteAll(m_cards);
        m_cards.clear();
    }
    // New cards take the current window height here, because applyWindowSize sizes only the cards
    // that already exist when it runs.
    const int height = window()->height();
    for (qsizetype i = m_cards.size(); i < blogs.size(); ++i) {
        auto* card = new BlogCard(blogs[i], m_cardBox);
        card->applyWindowHeight(height);
        // The record is copied into the lambda, so the tap opens the right article even after the
        // holder's list changes.
        const courses::BlogListModel blog = blogs[i];
        connect(card, &BlogCard::tapped, this, [this, blog] { openArticle(blog); });
        m_cardFlow->addWidget(card);
        m_cards.append(card);
    }
}

void BlogScreen::tapChip(int index)
{
    if (!m_holder || index < 0 || index >= m_chipCategories.size())
        return;
    m_holder->selectCategory(m_chipCategories[index]);
}

void BlogScreen::tapViewMore()
{
    if (m_holder)
        m_holder->loadNextPage();
}

QWidget* BlogScreen::sheetHost() const
{
    // The sheet covers the page the pane stands in (the layout), so it takes the window's height.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<Page*>(w))
            return w;
    return window();
}

void BlogScreen::openArticle(const courses::BlogListModel& blog)
{
    if (m_sheet)
        m_sheet->deleteLater();
    auto* sheet = new SideSheet(sheetHost(), 0.5, SideSheet::Edge::Right);
    sheet->setObjectName(QStringLiteral("blogSheet"));
    auto* article = new BlogArticleSheet(blog);
    connect(article, &BlogArticleSheet::backRequested, sheet, [sheet] { sheet->dismiss(); });
    sheet->setContent(article);
    // A closed sheet deletes itself, and that clears m_sheet through the QPointer.
    connect(sheet, &SideSheet::closed, sheet, &QObject::deleteLater);
    m_sheet = sheet;
    sheet->open();
}

void BlogScreen::applyWindowSize(const QSize& window)
{
    // The gaps are indexed in creation order: 0 to 2 are above the heading, chips and cards, and 3
    // is under View More. Below 600 wide the first three collapse to zero. At 1000 by 800 they are
    // 24 and the last is 32. At 500 by 800 they are 0 and 32.
    const int g = window.width() >= gapsFrom ? int(window.height() * gapFraction) : 0;
    for (int i = 0; i < 3 && i < m_gaps.size(); ++i)
        m_gaps[i]->setFixedHeight(g);
    if (m_gaps.size() > 3)
        m_gaps[3]->setFixedHeight(int(window.height() * footFraction));
    for (BlogCard* card : m_cards)
        card->applyWindowHeight(window.height());
}
