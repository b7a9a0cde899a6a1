/*
 * Builds the side drawer's column from the constexpr entries table. Each entry becomes a MenueRow,
 * sub-entries go into a hidden block placed right after the Practice Test row, and a tap runs the
 * entry's function and then refresh. Highlighting follows MenusProveder::selectedMenu: refresh
 * runs at construction, after each tap and on every notify of the watched holder. The social link
 * buttons open their URLs through the LinkOpener service.
 */
#include "main_drawer.h"

#include "drawer_avatar.h"
#include "phone_scroll_bar.h"

#include "core/holder_registry.h"
#include "core/log.h"
#include "core/session.h"
#include "courses/blog_list_provider.h"
#include "courses/order_list_provider.h"
#include "courses/page_names.h"
#include "exams/all_test_list_proveder.h"
#include "exams/page_names.h"
#include "exams/test_series_proveder.h"
#include "platform/link_opener.h"
#include "shell/menus_proveder.h"
#include "shell/page_names.h"
#include "shell/pages/contact_card.h"
#include "shell/pages/menue_row.h"
#include "shell/session_ender.h"
#include "widgets/background.h"
#include "widgets/elided_label.h"
#include "widgets/holder_watch.h"
#include "widgets/icons.h"
#include "widgets/labels.h"
#include "widgets/navigator.h"
#include "widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr int labelPixels = 18;
// The drawer's own selection while its Practice Test list is open; no page has this name.
constexpr QLatin1String practiceTest{"Practice Test"};
constexpr int linkSize = 30;
// Any icon of the set: a sub-entry draws it in no colour.
constexpr const char* invisibleIcon = "description";

MenusProveder& menus()
{
    return holders().get<MenusProveder>();
}

void open(const QString& page, const QVariantMap& args = {})
{
    // If no Navigator service is registered, the tap changes no page.
    if (Navigator* navigator = holders().service<Navigator>())
        navigator->open(page, args);
}

QVariantMap titled(const char* title)
{
    return exams::pages::ListArgs{QString::fromLatin1(title)}.toArgs();
}

void tapHome()
{
    // The selection is set before the page opens, so the refresh that follows the tap highlights
    // Home.
    menus().showData(shell::screens::Home);
    open(shell::pages::Home);
}

void tapSeries(int seriesType, const char* title)
{
    // Like tapMockList, this starts the provider's load first and then opens the page, with the
    // table's title as the list title.
    holders().get<TestSeriesProveder>().loadTestSeriesList(seriesType);
    open(exams::pages::TestSeriesScreen, titled(title));
}

void tapMockList(int id, const char* title)
{
    holders().get<AllTestListProveder>().loadAllTestList(id, QString::fromLatin1(title));
    open(exams::pages::MobileAllTestScreen, titled(title));
}

void tapBlogs()
{
    menus().showData(shell::screens::Blog);
    holders().get<BlogListProvider>().loadBlogDetails(1, true);
    open(courses::pages::BlogList);
}

void tapCourses()
{
    menus().showData(shell::screens::MyCourse);
    holders().get<OrderListProvider>().loadAllOrderList();
    open(courses::pages::OrderList);
}

// The phone's logout also sets the exam category to 0; the session ender brings the login page.
void tapLogOut()
{
    SessionEnder::endSession(true);
}

// Entry is a top-level row, PracticeTest toggles the sub-list, and SubEntry lives inside that
// sub-list.
enum class Kind { Entry, PracticeTest, SubEntry };

struct Entry {
    const char* text = nullptr;
    const char* icon = nullptr;
    // An empty value means the row is never highlighted.
    QLatin1String highlight; // the MenusProveder value that highlights it, or none
    Kind kind = Kind::Entry;
    // This is null only for Practice Test, whose row is wired to togglePracticeTest instead.
    void (*tap)() = nullptr;
};

// Table order is the drawer's order, and m_rows stores indices into this table. Lambdas without
// captures convert to plain function pointers, which keeps the array constexpr.
constexpr std::array<Entry, 11> entries{{
    {"Home", "home", shell::screens::Home, Kind::Entry, tapHome},
    {"Practice Test", "description", practiceTest, Kind::PracticeTest, nullptr},
    {"Area Mocks", nullptr, {}, Kind::SubEntry, [] { tapSeries(1, "Area Mocks"); }},
    {"Sectional Mocks", nullptr, {}, Kind::SubEntry, [] { tapSeries(2, "Sectional Mocks"); }},
    {"Mini Mocks", nullptr, {}, Kind::SubEntry, [] { tapMockList(3, "Mini Mocks"); }},
    {"Full Mocks", nullptr, {}, Kind::SubEntry, [] { tapMockList(4, "Full Mocks"); }},
    {"Analyse", "analytics", {}, Kind::Entry, [] { open(exams::pages::AnalyzeScreen); }},
    {"Blogs", "newspaper", shell::screens::Blog, Kind::Entry, tapBlogs},
    {"My Courses", "list", shell::screens::MyCourse, Kind::Entry, tapCourses},
    {"Support", "help_outline", {}, Kind::Entry, [] { open(shell::pages::HelpScreen); }},
    {"Log Out", "logout", {}, Kind::Entry, tapLogOut},
}};

// A long name or address is cut with an ellipsis, so that the drawer keeps its width.
QLabel* centredLabel(const QString& text, const QFont& font, const QColor& colour, QWidget* parent)
{
    QLabel* label = Labels::style(new ElidedLabel(text, parent), font, colour);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

QToolButton* linkButton(const QString& name, const QIcon& icon, const QString& link, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize({linkSize, linkSize});
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    // The link is captured by value. The button is the connection's context, so the connection
    // ends with the button.
    QObject::connect(button, &QToolButton::clicked, button, [link] {
        if (LinkOpener* opener = holders().service<LinkOpener>())
            opener->launchURL(link);
    });
    return button;
}

} // namespace

int MainDrawer::widthFor(int hostWidth)
{
    // The width is at most 304 and leaves 56 px of the host showing: a 360 px host gives 304, a
    // 300 px host gives 244, and anything under 56 gives 0.
    return qMax(0, qMin(304, hostWidth - 56));
}

MainDrawer::MainDrawer(QWidget* host)
    : SideSheet(host, &MainDrawer::widthFor, Edge::Left)
    , m_holder(&holders().get<MenusProveder>())
{
    setObjectName(QStringLiteral("MainDrawer"));
    setContent(buildContent());
    // The drawer's scroll area is found by searching under the panel. If there is none, apply does
    // nothing.
    PhoneScrollBar::apply(panel()->findChild<QScrollArea*>());
    // The watch is parented to the drawer, so its refresh callback lives only as long as the
    // drawer.
    new HolderWatch(m_holder, this, [this] { refresh(); });
    refresh();
}

QWidget* MainDrawer::buildContent()
{
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("drawerContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 50, 0, 10);
    column->setSpacing(0);

    m_avatar = new DrawerAvatar(session().userName, content);
    column->addWidget(m_avatar, 0, Qt::AlignHCenter);
    column->addSpacing(5);
    m_name = centredLabel(session().userName, theme::font(18, QFont::Bold), theme::text(), content);
    m_name->setObjectName(QStringLiteral("drawerName"));
    column->addWidget(m_name);
    m_email = centredLabel(session().userEmail, theme::font(14), theme::grey(), content);
    m_email->setObjectName(QStringLiteral("drawerEmail"));
    column->addWidget(m_email);
    column->addSpacing(12);

    // The four test entries stand in one white block right under "Practice Test".
    m_subList = new QWidget(content);
    m_subList->setObjectName(QStringLiteral("practiceTestList"));
    auto* subColumn = new QVBoxLayout(m_subList);
    subColumn->setContentsMargins(0, 0, 0, 0);
    subColumn->setSpacing(0);
    // The index, not the row, is what refresh uses to find the entry's highlight value.
    for (int i = 0; i < int(entries.size()); ++i) {
        const Entry& entry = entries.at(i);
        const bool sub = entry.kind == Kind::SubEntry;
        MenueRow::Look look;
        // A sub-entry is indented by an invisible icon: one in no colour, taking the room and the gap of
        // the other entries' icons, so that its label starts where theirs do.
        look.icon = QString::fromLatin1(sub ? invisibleIcon : entry.icon);
        look.iconSize = iconSize;
        look.indent = 6;
        look.dropDown = entry.kind == Kind::PracticeTest;
        look.iconColour = sub ? QColor(Qt::transparent) : theme::grey();
        look.labelColour = sub ? theme::grey() : theme::text();
        // Sub-entry rows are parented to the block that Practice Test shows and hides.
        auto* row = new MenueRow(QString::fromLatin1(entry.text), look, sub ? m_subList : content);
        row->setLabelPixelSize(labelPixels);
        row->setIconGap(24);
        row->setFixedHeight(rowHeight);
        if (entry.kind == Kind::PracticeTest)
            connect(row, &MenueRow::tapped, this, [this] { togglePracticeTest(); });
        else if (entry.tap) {
            // The function pointer is copied into the lambda, so the connection does not refer
            // back to the table entry.
            void (*tap)() = entry.tap;
            connect(row, &MenueRow::tapped, this, [this, tap] {
                tap();
                // The highlight is re-applied after every tap, including taps such as Analyse or
                // Support that do not change the selection.
                refresh();
            });
        }
        m_rows.append({i, row});
        if (sub)
            subColumn->addWidget(row);
        else
            column->addWidget(row);
        // The block goes into the main column right after the Practice Test row, so opening it
        // pushes the later entries down.
        if (entry.kind == Kind::PracticeTest)
            column->addWidget(m_subList);
    }
    // The block starts hidden, so each new drawer opens with the sub-list closed.
    m_subList->setVisible(false);

    column->addSpacing(20);
    column->addWidget(buildFollowRow(content));
    // The stretch keeps the rows at the top when the content is shorter than the drawer.
    column->addStretch(1);
    return content;
}

QWidget* MainDrawer::buildFollowRow(QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("followUs"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(15);
    layout->addStretch(1);
    auto* label = new QLabel(QStringLiteral("Follow us on : -"), row);
    label->setTextFormat(Qt::PlainText);
    label->setFont(theme::font(18, QFont::Bold));
    layout->addWidget(label);
    layout->addSpacing(5 - 15);
    m_links << linkButton(QStringLiteral("facebookLink"),
                          Icons::icon(QStringLiteral("facebook"), linkSize, theme::facebook()),
                          ContactCard::facebookLink(), row)
            << linkButton(QStringLiteral("youTubeLink"), QIcon(QStringLiteral(":/assets/images/f2.png")),
                          ContactCard::youTubeLink(), row)
            << linkButton(QStringLiteral("instagramLink"), QIcon(QStringLiteral(":/assets/images/f3.png")),
                          ContactCard::instagramLink(), row);
    // std::as_const avoids detaching the list while iterating over it.
    for (QToolButton* link : std::as_const(m_links))
        layout->addWidget(link);
    layout->addStretch(1);
    return row;
}

void MainDrawer::togglePracticeTest()
{
    // Opening or closing the list selects the drawer-only name, so Practice Test becomes the
    // highlighted row and every other row loses its highlight.
    menus().showData(practiceTest);
    m_practiceTestOpen = !m_practiceTestOpen;
    log(m_practiceTestOpen ? QStringLiteral("true") : QStringLiteral("false"));
    m_subList->setVisible(m_practiceTestOpen);
    refresh();
}

MenueRow* MainDrawer::row(const QString& text) const
{
    // A linear search by label that returns the first row whose text matches.
    for (const auto& [index, row] : m_rows)
        if (row->label() == text)
            return row;
    return nullptr;
}

void MainDrawer::refresh()
{
    // Once the holder has been destroyed, the highlights stay as they were.
    if (!m_holder)
        return;
    const QString& selected = m_holder->selectedMenu();
    for (const auto& [index, row] : m_rows) {
        const QLatin1String highlight = entries.at(index).highlight;
        // An entry with an empty highlight value never matches, even when the selection is also
        // empty.
        row->setHighlighted(!highlight.isEmpty() && selected == highlight);
    }
}
