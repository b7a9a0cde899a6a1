/*
 * Builds the desktop lectures page, a bar of two toggles above a body. The body is rebuilt from
 * the lecture holder whenever the holder changes, a toggle is chosen or a subject tile is tapped.
 * Upcoming lists live lectures with a Join button. Recorded first shows subject tiles in a flow
 * layout, and once a subject is chosen it shows that subject's recorded lectures with a Play
 * button. The window width sets the side margins and the tile widths; m_tiles points into the
 * current body only while it shows tiles.
 */
#include "all_lecture_screen.h"

#include "lectures/lecture_proveder.h"
#include "lectures/page_names.h"
#include "lectures/pages/lecture_actions.h"
#include "lectures/pages/lecture_row.h"
#include "lectures/pages/subject_tile.h"

#include "core/holder_registry.h"
#include "widgets/background.h"
#include "widgets/flow_layout.h"
#include "widgets/holder_watch.h"
#include "widgets/loading_stack.h"
#include "widgets/page_parts.h"
#include "widgets/theme.h"
#include "widgets/window_size_watch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int barWidth = 400;
constexpr int barHeight = 40;
// Two toggles of 199 inside the 1-pixel margins of a 400-wide bar fill it exactly: 1 + 199 + 199 +
// 1 = 400, so the stretch between them gets nothing.
constexpr int toggleWidth = 199;
constexpr int tileHeight = 120;
constexpr int gapBelowBar = 20;
constexpr int rowGap = 10;

LectureProveder& lectureHolder()
{
    return holders().get<LectureProveder>();
}

QPushButton* toggle(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // The height is barHeight - 2 = 38, so the button fits inside the bar's 1-pixel top and bottom
    // margins.
    button->setFixedSize(toggleWidth, barHeight - 2);
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    return button;
}

} // namespace

AllLectureScreen::AllLectureScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(lectures::pages::AllLectureScreen);
    Background::fill(this);

    // content gets no parent here; it goes to the scroll area built below.
    auto* content = new QWidget;
    Background::fill(content);
    m_column = new QVBoxLayout(content);
    m_column->setSpacing(0);

    auto* bar = new QWidget(content);
    bar->setObjectName(QStringLiteral("lectureToggleBar"));
    bar->setFixedSize(barWidth, barHeight);
    // Lets the style sheet paint the bar's border and white background on this plain QWidget.
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#lectureToggleBar { border: 1px solid %1; background: white; }")
                           .arg(theme::brandName()));
    m_upcoming = toggle(QStringLiteral("Upcoming  Lecture"), QStringLiteral("upcomingToggle"), bar);
    m_recorded = toggle(QStringLiteral("Recorded Lecture"), QStringLiteral("recordedToggle"), bar);
    auto* toggles = new QHBoxLayout(bar);
    toggles->setContentsMargins(1, 1, 1, 1);
    toggles->setSpacing(0);
    toggles->addWidget(m_upcoming);
    toggles->addStretch(1);
    toggles->addWidget(m_recorded);
    connect(m_upcoming, &QPushButton::clicked, this, [this] { chooseUpcoming(true); });
    connect(m_recorded, &QPushButton::clicked, this, [this] { chooseUpcoming(false); });

    m_column->addWidget(bar, 0, Qt::AlignLeft);
    m_column->addSpacing(gapBelowBar);
    // The closing stretch keeps the rows at the top; rebuildBody inserts each new body just above
    // it.
    m_column->addStretch(1);

    m_scroll = PageParts::scroll(content, Qt::ScrollBarAsNeeded);

    m_loading = new LoadingStack(m_scroll, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_loading);

    new HolderWatch(&lectureHolder(), this, [this] { refresh(); });
    new WindowSizeWatch(this, [this](const QSize& window) { applyWindowSize(window); });
    // The current window size is applied before the first refresh builds any tiles, so they get
    // the right width from the start.
    applyWindowSize(window()->size());
    refresh();
}

int AllLectureScreen::sideMargin() const
{
    return m_column->contentsMargins().left();
}

// Below tilesShareFrom a tile takes the full width; above it several tiles share a run. For
// example, a 1400-wide window gives int(1400 / 2.8) = 500.
int AllLectureScreen::tileWidth(int windowWidth)
{
    return windowWidth < tilesShareFrom ? FlowLayout::FullWidth : int(windowWidth / 2.8);
}

void AllLectureScreen::applyWindowSize(const QSize& window)
{
    m_windowWidth = window.width();
    // Wide windows get 30-pixel side margins and narrower ones 10; top and bottom stay 20.
    const int side = m_windowWidth >= wideMarginFrom ? 30 : 10;
    m_column->setContentsMargins(side, 20, side, 20);
    // When the body shows tiles, only their widths change; the body is not rebuilt.
    if (m_tiles) {
        for (int i = 0; i < m_tiles->count(); ++i)
            m_tiles->setItemWidth(i, tileWidth(m_windowWidth));
    }
}

void AllLectureScreen::chooseUpcoming(bool upcoming)
{
    m_showUpcoming = upcoming;
    // Choosing Recorded always returns to the subject tiles. Choosing Upcoming leaves
    // m_subjectChosen as it is, but it cannot show through because Upcoming wins in rebuildBody.
    if (!upcoming)
        m_subjectChosen = false;
    rebuildBody();
}

void AllLectureScreen::chooseSubject(int index)
{
    const std::optional<lectures::SubjectListModel> subject = lectureHolder().subject(index);
    // When the holder gives no subject for index, the tap does nothing.
    if (!subject)
        return;
    m_subjectChosen = true;
    // A subject without an id is loaded with 0.
    lectureHolder().loadRecordedVideo(subject->id.value_or(0));
    refresh();
}

void AllLectureScreen::refresh()
{
    m_loading->setLoading(lectureHolder().isLoading());
    rebuildBody();
}

void AllLectureScreen::styleToggles()
{
    const QString selected = QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                            "font-weight: bold; font-size: 14px; }")
                                 .arg(theme::brandName());
    const QString plain = QStringLiteral("QPushButton { background: white; color: %1; border: none; "
                                         "font-weight: bold; font-size: 14px; }")
                              .arg(theme::text().name(QColor::HexArgb));
    m_upcoming->setStyleSheet(m_showUpcoming ? selected : plain);
    m_recorded->setStyleSheet(m_showUpcoming ? plain : selected);
}

QWidget* AllLectureScreen::noData()
{
    auto* label = new QLabel(QStringLiteral("No Data"));
    label->setObjectName(QStringLiteral("noData"));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(theme::font(16));
    label->setMinimumHeight(60);
    return label;
}

void AllLectureScreen::rebuildBody()
{
    styleToggles();
    // The old body may hold the tile or button whose click led here, so it is hidden and deleted
    // later instead of at once.
    if (m_body) {
        m_column->removeWidget(m_body);
        m_body->hide();
        m_body->deleteLater();
    }
    // The old flow layout goes with the old body; only the tiles branch below sets m_tiles again.
    m_tiles = nullptr;
    m_body = new QWidget;
    m_body->setObjectName(QStringLiteral("lectureBody"));
    auto* rows = new QVBoxLayout(m_body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(rowGap);
    const LectureProveder& holder = lectureHolder();
    // Upcoming wins over the recorded view; in the recorded view a chosen subject shows its
    // lectures, otherwise the subject tiles are shown.
    if (m_showUpcoming) {
        if (holder.liveLectures().isEmpty())
            rows->addWidget(noData());
        for (const lectures::Data& lecture : holder.liveLectures()) {
            // The lecture is captured by value, so Join uses this copy even after the holder's
            // list changes.
            rows->addWidget(new LectureRow(
                lecture.title.value_or(QString()), LectureRow::whenText(lecture.createdAt, lecture.startTime),
                QStringLiteral("Join"), [this, lecture] { LectureActions::join(lecture, this); },
                LectureRow::Look::Desktop));
        }
    } else if (m_subjectChosen) {
        if (holder.recordedLectures().isEmpty())
            rows->addWidget(noData());
        for (const lectures::RecordedListData& lecture : holder.recordedLectures()) {
            rows->addWidget(new LectureRow(
                lecture.title.value_or(QString()), LectureRow::whenText(lecture.createdAt, lecture.startTime),
                QStringLiteral("Play"), [lecture] { LectureActions::playOnDesktop(lecture); },
                LectureRow::Look::Desktop));
        }
    } else if (holder.subjects().isEmpty()) {
        rows->addWidget(noData());
    } else {
        auto* tiles = new QWidget(m_body);
        m_tiles = new FlowLayout(tiles);
        m_tiles->setContentsMargins(0, 0, 0, 0);
        m_tiles->setRunSpacing(15);
        m_tiles->setSpacing(10);
        for (int i = 0; i < holder.subjects().size(); ++i) {
            // The tile keeps its position i, and chooseSubject asks the holder for that position
            // again when the tile is tapped.
            auto* tile = new SubjectTile(holder.subjects()[i].sectionName.value_or(QString()),
                                         [this, i] { chooseSubject(i); });
            tile->setFixedHeight(tileHeight);
            m_tiles->addWidget(tile, tileWidth(m_windowWidth));
        }
        rows->addWidget(tiles);
    }
    // The new body always sits above the closing stretch, at the last position but one.
    m_column->insertWidget(m_column->count() - 1, m_body); // above the closing stretch
}
