/*
 * Builds the phone Learn page: an app bar, a row of two tab buttons, and a loading stack around a
 * scrolling column. refresh() refills the column from the lecture holder whenever the holder
 * reports a change or the tab changes. On the upcoming tab the column lists live lectures as rows
 * whose Join goes through LectureActions. On the recorded tab it lists subjects as wide tiles;
 * choosing one stores tab 1 in the session, asks the holder for that subject's recorded videos and
 * opens the recorded lectures page.
 */
#include "learn_screen.h"

#include "lectures/lecture_proveder.h"
#include "lectures/page_names.h"
#include "lectures/pages/lecture_actions.h"
#include "lectures/pages/lecture_row.h"
#include "lectures/pages/phone_lists.h"
#include "lectures/pages/subject_tile.h"

#include "core/holder_registry.h"
#include "core/session.h"
#include "widgets/background.h"
#include "widgets/holder_watch.h"
#include "widgets/loading_stack.h"
#include "widgets/navigator.h"
#include "widgets/page_app_bar.h"
#include "widgets/theme.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The width-to-height ratio that every subject tile keeps.
constexpr double tileAspect = 4.4;

// Shorthand for the registry's LectureProveder, used by the constructor, refresh and
// chooseSubject.
LectureProveder& lectureHolder()
{
    return holders().get<LectureProveder>();
}

// A subject tile that stays 4.4 times wider than high.
class WideTile : public SubjectTile {
public:
    using SubjectTile::SubjectTile;
    bool hasHeightForWidth() const override { return true; }
    // Truncates, so a 300-pixel-wide tile is int(300 / 4.4) = 68 pixels high; the layout only asks
    // for this because refresh gives each tile a height-for-width size policy.
    int heightForWidth(int width) const override { return int(width / tileAspect); }
};

// A flat, fixed-height tab button with no colours of its own; styleTabs gives it the selected or
// plain look afterwards.
QPushButton* tabButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(40);
    // The Tab key reaches a tab; a tap does not leave it focused.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

// Any learnTabIndex other than 1 opens the page on the upcoming tab.
LearnScreen::LearnScreen(QWidget* parent)
    : Page(parent)
    , m_tab(session().learnTabIndex == 1 ? 1 : 0)
{
    setObjectName(lectures::pages::LearnScreen);
    Background::fill(this);
    auto* bar = new PageAppBar(QStringLiteral("Learn"), PageAppBar::Look{24, 24, false}, this);

    auto* tabs = new QWidget(this);
    Background::fill(tabs);
    auto* tabRow = new QHBoxLayout(tabs);
    tabRow->setContentsMargins(12, 4, 12, 8);
    tabRow->setSpacing(8);
    m_upcoming = tabButton(QStringLiteral("Upcoming"), QStringLiteral("upcomingTab"), tabs);
    m_recorded = tabButton(QStringLiteral("Recorded Lectures"), QStringLiteral("recordedTab"), tabs);
    tabRow->addWidget(m_upcoming, 1);
    tabRow->addWidget(m_recorded, 1);
    connect(m_upcoming, &QPushButton::clicked, this, [this] { setTab(0); });
    connect(m_recorded, &QPushButton::clicked, this, [this] { setTab(1); });

    // scrollingColumn sets m_column before returning, so the column exists before refresh first
    // uses it.
    m_loading = new LoadingStack(lectures::phone::scrollingColumn(&m_column), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(tabs);
    layout->addWidget(m_loading, 1);

    // The watch is parented to the page and is deleted with it; the direct refresh below fills the
    // column for the holder's current state without waiting for a change.
    new HolderWatch(&lectureHolder(), this, [this] { refresh(); });
    refresh();
}

void LearnScreen::showEvent(QShowEvent* event)
{
    Page::showEvent(event);
    // The page itself takes the focus when it first opens, so that no tab is drawn as focused (the
    // unselected one would show a grey box) until the student moves to one with the Tab key. Shown
    // again from under another page, it keeps the focus it had.
    if (!m_opened) {
        m_opened = true;
        setFocus(Qt::OtherFocusReason);
    }
}

// Any int is stored: refresh treats 0 as the upcoming tab and every other value as the recorded
// tab, while styleTabs highlights a button only for 0 or 1.
void LearnScreen::setTab(int tab)
{
    m_tab = tab;
    refresh();
}

// Both looks use the brand colour, the selected one as a filled background with white text and the
// plain one as the text colour on a transparent background.
void LearnScreen::styleTabs()
{
    const QString selected =
        QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 5px; "
                       "font-size: 15px; font-weight: bold; }")
            .arg(theme::brandName());
    const QString plain = QStringLiteral("QPushButton { background: transparent; color: %1; border: none; "
                                         "font-size: 15px; font-weight: bold; }")
                              .arg(theme::brandName());
    m_upcoming->setStyleSheet(m_tab == 0 ? selected : plain);
    m_recorded->setStyleSheet(m_tab == 1 ? selected : plain);
}

// Rebuilds the column from scratch on every call, so repeated holder changes never stack duplicate
// rows.
void LearnScreen::refresh()
{
    using namespace lectures::phone;
    styleTabs();
    const LectureProveder& holder = lectureHolder();
    m_loading->setLoading(holder.isLoading());
    clearColumn(m_column);
    if (m_tab == 0) {
        // An empty list shows No Data, and the loop below then adds nothing.
        if (holder.liveLectures().isEmpty())
            append(m_column, noData());
        for (const lectures::Data& lecture : holder.liveLectures()) {
            // Each Join captures its own copy of the lecture, so the tap does not depend on the
            // holder's list staying unchanged.
            append(m_column,
                   new LectureRow(
                       lecture.title.value_or(QString()),
                       LectureRow::whenText(lecture.createdAt, lecture.startTime), QStringLiteral("Join"),
                       [this, lecture] { LectureActions::join(lecture, this); }, LectureRow::Look::Phone));
        }
        // The upcoming tab stops here; subject tiles belong only to the recorded tab.
        return;
    }
    if (holder.subjects().isEmpty())
        append(m_column, noData());
    for (int i = 0; i < holder.subjects().size(); ++i) {
        // The tile captures the index rather than the subject; chooseSubject looks the subject up
        // again at tap time and does nothing if none comes back.
        auto* tile = new WideTile(holder.subjects()[i].sectionName.value_or(QString()),
                                  [this, i] { chooseSubject(i); });
        // Without height-for-width in the policy, the layout would ignore WideTile's aspect
        // height.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        tile->setSizePolicy(policy);
        append(m_column, tile);
    }
}

void LearnScreen::chooseSubject(int index)
{
    const std::optional<lectures::SubjectListModel> subject = lectureHolder().subject(index);
    if (!subject)
        return;
    // Stored so that a Learn page built later opens on the recorded tab.
    session().learnTabIndex = 1;
    // A subject without an id asks for id 0; the request goes out before navigation, and the
    // recorded page follows the holder's loading flag and changes.
    lectureHolder().loadRecordedVideo(subject->id.value_or(0));
    // Without a Navigator service, the videos are still requested but no page opens.
    if (Navigator* navigator = holders().service<Navigator>())
        navigator->open(lectures::pages::RecordedLecturesScreen);
}
