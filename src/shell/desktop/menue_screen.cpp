/*
 * Builds the desktop side menu from a fixed table of twelve entries, each giving a row's label,
 * icon, indent and gap share, plus two function pointers: one judges the highlight from
 * MenueProveder and one runs on tap. The constructor puts the rows and their gaps in a scroll area
 * and mirrors the area's hidden scroll bar onto an overlay bar in the right margin. It then
 * watches the holder, so highlights and sub-menu visibility follow it, and watches the window
 * size, so gaps, icon gaps and label size follow it. Taps only change holder state and start
 * loads; the column redraws through refresh when the holder notifies.
 */
#include "menue_screen.h"

#include "shell/pages/menue_row.h"

#include "core/holder_registry.h"
#include "courses/blog_list_provider.h"
#include "courses/order_list_provider.h"
#include "exams/all_test_list_proveder.h"
#include "exams/page_names.h"
#include "exams/test_series_proveder.h"
#include "lectures/lecture_proveder.h"
#include "shell/home_screen_provider.h"
#include "shell/menue_proveder.h"
#include "shell/page_names.h"
#include "shell/session_ender.h"
#include "widgets/background.h"
#include "widgets/holder_watch.h"
#include "widgets/navigator.h"
#include "widgets/page_parts.h"
#include "widgets/theme.h"
#include "widgets/window_size_watch.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <array>

namespace {

// Looked up in the registry on every call rather than cached, so taps and highlights always reach
// the registered holder.
MenueProveder& menu()
{
    return holders().get<MenueProveder>();
}

// Each tap starts its loads and goes on; the holders apply the replies whenever they come.
void tapHome()
{
    menu().updateScreen(shell::screens::Home);
    // A dashboard whose last load failed would otherwise stay empty for the rest of the session.
    holders().get<HomeScreenProvider>().reloadIfFailed();
}

// updateScreen keeps the sub-menu state only for "Test" and updateData then toggles it. From Home
// the first tap opens the sub-menu (false to true), and a second tap while on Test closes it (true
// to false).
void tapTest()
{
    menu().updateScreen(shell::screens::Test);
    holders().get<TestSeriesProveder>().loadTestSeriesList(1);
    menu().updateData();
}

// The test type becomes the sub-menu label, which is exactly what the Area Test and Sectional
// highlights compare against; the screen name is left as it is.
void tapSeries(const QString& type, int seriesType)
{
    menu().testTypeData(type);
    holders().get<TestSeriesProveder>().loadTestSeriesList(seriesType);
}

// A mock list is shown as a test list, so the test type ends at the test list's mode.
void tapMockList(const QString& title, int id)
{
    menu().testTypeData(title);
    // This overwrites the title set just above, so watchers hear two notifications and the mode
    // that stays is the one PaneChoice maps to AllTestScreen.
    menu().testTypeData(shell::screens::allTestType);
    holders().get<AllTestListProveder>().loadAllTestList(id, title);
}

// While a lecture plays, "Learn" only goes back to the lists it already has.
void tapLearn()
{
    // A non-empty video mode means the Learn pane shows a lecture; clearing it sends PaneChoice
    // back to AllLectureScreen without the screen switch or the reloads below.
    if (!menu().videoType().isEmpty()) {
        menu().videoTypeData(QString());
        return;
    }
    menu().updateScreen(shell::screens::Learn);
    LectureProveder& lectures = holders().get<LectureProveder>();
    lectures.loadSubjectData();
    lectures.loadLiveLecturesData();
}

void tapAnalysis()
{
    // The Analysis entry opens a page through the navigator instead of switching the pane; without
    // a registered Navigator the tap does nothing.
    if (Navigator* navigator = holders().service<Navigator>())
        navigator->open(exams::pages::AnalyzeScreen);
}

void tapBlogs()
{
    BlogListProvider& blog = holders().get<BlogListProvider>();
    blog.loadBlogCategory();
    menu().updateScreen(shell::screens::Blog);
    blog.loadBlogDetails(1, true);
}

void tapCourses()
{
    menu().updateScreen(shell::screens::MyCourse);
    holders().get<OrderListProvider>().loadAllOrderList();
}

void tapSupport()
{
    menu().updateScreen(shell::screens::Support);
}

void tapLogOut()
{
    SessionEnder::endSession(false);
}

// Exact comparison with the holder's current screen name.
bool screenIs(const MenueProveder& m, QLatin1String name)
{
    return m.screenName() == name;
}

// One menu row: gapAfter is a share of the window height, subMenu rows are indented and shown only
// while the Test sub-menu is open, and highlighted and tap are plain function pointers, so the
// lambdas in the table must capture nothing.
struct Entry {
    const char* label;
    const char* icon;
    int iconSize;
    double gapAfter; // of the window height
    bool subMenu;
    bool dropDown;
    bool (*highlighted)(const MenueProveder&);
    void (*tap)();
};

// Table order is the column order from top to bottom, and Item::entry indexes into it. In an 800
// px high window, most gaps are qRound(800 × 0.03) = 24 px, the gap after Blogs is 16 px and the
// gap after Log Out is 0.
const std::array<Entry, 12> entries{{
    {"Home", "home_outline", 36, 0.03, false, false,
     [](const MenueProveder& m) { return screenIs(m, shell::screens::Home); }, tapHome},
    {"Test", "note_add", 35, 0.03, false, true,
     [](const MenueProveder& m) { return screenIs(m, shell::screens::Test); }, tapTest},
    {"Area Test", "", 0, 0.03, true, false,
     [](const MenueProveder& m) { return m.testType() == QLatin1String("Area Test"); },
     [] { tapSeries(QStringLiteral("Area Test"), 1); }},
    {"Sectional", "", 0, 0.03, true, false,
     [](const MenueProveder& m) { return m.testType() == QLatin1String("Sectional"); },
     [] { tapSeries(QStringLiteral("Sectional"), 2); }},
    // The mock lists leave the test type at the test list's mode, so they are never highlighted.
    {"Mini Mock", "", 0, 0.03, true, false, [](const MenueProveder&) { return false; },
     [] { tapMockList(QStringLiteral("Mini Mock"), 3); }},
    {"Full Mock", "", 0, 0.03, true, false, [](const MenueProveder&) { return false; },
     [] { tapMockList(QStringLiteral("Full Mock"), 4); }},
    {"Learn", "home_outline", 40, 0.03, false, false,
     [](const MenueProveder& m) { return screenIs(m, shell::screens::Learn); }, tapLearn},
    {"Analysis", "analytics", 35, 0.03, false, false, [](const MenueProveder&) { return false; },
     tapAnalysis},
    {"Blogs", "edit_note", 35, 0.02, false, false,
     [](const MenueProveder& m) { return screenIs(m, shell::screens::Blog); }, tapBlogs},
    {"My Courses", "computer", 35, 0.03, false, false,
     [](const MenueProveder& m) { return screenIs(m, shell::screens::MyCourse); }, tapCourses},
    {"Support", "help_outline", 35, 0.03, false, false, [](const MenueProveder&) { return false; },
     tapSupport},
    {"Log Out", "login", 35, 0.0, false, false, [](const MenueProveder&) { return false; }, tapLogOut},
}};

// Shares of the window size: an 800 px high window gives a 40 px top gap, and a 1280 px wide one
// gives an icon gap of qRound(12.8) = 13 px.
constexpr double topGapShare = 0.05;
constexpr double iconGapShare = 0.01;

// Gaps start at zero height; applyWindowSize sets their real heights once the window size is
// known.
QWidget* gapWidget(QWidget* parent)
{
    auto* gap = new QWidget(parent);
    gap->setFixedHeight(0);
    return gap;
}

} // namespace

MenueScreen::MenueScreen(QWidget* parent)
    : QWidget(parent)
    , m_holder(&holders().get<MenueProveder>())
{
    setObjectName(QStringLiteral("MenueScreen"));
    setFixedWidth(columnWidth);
    Background::fill(this);

    m_scroll = PageParts::scroll(buildContent(), Qt::ScrollBarAlwaysOff, this);
    // The area's own bar stays off; the overlay bar built in buildScrollBar is the only one shown.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(innerMargin, innerMargin, innerMargin, innerMargin);
    layout->addWidget(m_scroll);
    buildScrollBar();

    // The watch is set up before the first refresh, so no holder notification is missed. The
    // explicit calls below then set the column up before any resize or notification arrives.
    new HolderWatch(m_holder, this, [this] { refresh(); });
    applyWindowSize();
    refresh();
    new WindowSizeWatch(this, [this](const QSize&) { applyWindowSize(); });
}

QWidget* MenueScreen::buildContent()
{
    auto* content = new QWidget;
    Background::fill(content);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_topGap = gapWidget(content);
    column->addWidget(m_topGap);
    // Each entry adds its row and then its gap widget, and m_items keeps the table index with both
    // so later passes need no lookup by label.
    for (int i = 0; i < int(entries.size()); ++i) {
        const Entry& entry = entries.at(i);
        MenueRow::Look look{QString::fromLatin1(entry.icon), entry.iconSize,
                            entry.subMenu ? subMenuIndent : 0, entry.dropDown};
        auto* row = new MenueRow(QString::fromLatin1(entry.label), look, content);
        // Only the function pointer is captured, not a reference into the table.
        void (*tap)() = entry.tap;
        connect(row, &MenueRow::tapped, this, [tap] { tap(); });
        QWidget* gap = gapWidget(content);
        column->addWidget(row);
        column->addWidget(gap);
        m_items.append({i, row, gap});
    }
    // The stretch keeps the rows at the top when the window is taller than the column.
    column->addStretch(1);
    return content;
}

// The scroll bar stands in the column's right margin, so a low window does not narrow the rows.
void MenueScreen::buildScrollBar()
{
    m_bar = new QScrollBar(Qt::Vertical, this);
    m_bar->setObjectName(QStringLiteral("menueScrollBar"));
    m_bar->hide();
    m_bar->setStyleSheet(QStringLiteral("QScrollBar:vertical { background: transparent; width: 6px; }"
                                        "QScrollBar::handle:vertical { background: %1;"
                                        " border-radius: 3px; min-height: 30px; }"
                                        "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
                                        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
                             .arg(theme::scrollHandle().name(QColor::HexArgb)));
    QScrollBar* inner = m_scroll->verticalScrollBar();
    // The overlay copies the inner bar's range and steps, and shows only when the content
    // overflows (maximum > minimum).
    connect(inner, &QScrollBar::rangeChanged, m_bar, [this, inner](int minimum, int maximum) {
        m_bar->setRange(minimum, maximum);
        m_bar->setPageStep(inner->pageStep());
        m_bar->setSingleStep(inner->singleStep());
        m_bar->setVisible(maximum > minimum);
    });
    // The two value links do not loop, because QScrollBar emits valueChanged only when the value
    // actually changes.
    connect(inner, &QScrollBar::valueChanged, m_bar, &QScrollBar::setValue);
    connect(m_bar, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);
}

void MenueScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    constexpr int barWidth = 6;
    // x = 210 − (20 + 6) / 2 = 197, so the 6 px bar sits inside the 20 px right margin, clear of
    // the rows.
    m_bar->setGeometry(width() - (innerMargin + barWidth) / 2, innerMargin, barWidth,
                       height() - 2 * innerMargin);
}

MenueRow* MenueScreen::row(const QString& label) const
{
    // Linear scan with an exact label match; the first matching row wins.
    for (const Item& item : m_items)
        if (item.row->label() == label)
            return item.row;
    return nullptr;
}

void MenueScreen::applyWindowSize()
{
    // The window's size, not the column's, because the column width is fixed.
    const QSize size = window()->size();
    m_topGap->setFixedHeight(qRound(size.height() * topGapShare));
    for (const Item& item : m_items) {
        item.gap->setFixedHeight(qRound(size.height() * entries.at(item.entry).gapAfter));
        item.row->setIconGap(qRound(size.width() * iconGapShare));
    }
    fitLabels();
}

// The labels keep one size, 19 where the font allows; a wider font or a wide window (a wider icon
// gap) makes them all a little smaller rather than clip "My Courses" in the fixed column.
void MenueScreen::fitLabels()
{
    // With the constants, room is 210 − 2 × 20 = 170 px.
    const int room = columnWidth - 2 * innerMargin;
    int size = MenueRow::labelSize;
    // Each row starts from the size the previous row returned, so one size comes out of all rows.
    // The second loop then applies that single size to every row.
    for (const Item& item : m_items)
        size = item.row->fittingLabelSize(size, room - item.row->fixedWidth());
    for (const Item& item : m_items)
        item.row->setLabelPixelSize(size);
}

void MenueScreen::refresh()
{
    // The holder is held by QPointer; once it is destroyed, refresh does nothing.
    if (!m_holder)
        return;
    const bool open = m_holder->testMenuOpen();
    for (const Item& item : m_items) {
        const Entry& entry = entries.at(item.entry);
        item.row->setHighlighted(entry.highlighted(*m_holder));
        // A sub-menu row and its gap hide together, so a closed sub-menu leaves no empty space.
        if (entry.subMenu) {
            item.row->setVisible(open);
            item.gap->setVisible(open);
        }
    }
}
