/*
 * Builds the desktop series page as one scrolled column holding a heading, a load-failed label, a
 * flow of series cards and a trailing stretch. The constructor rebuilds the page once, and it
 * rebuilds again whenever the series holder or the exam panes signal a change. Each rebuild
 * replaces every card and ends by reapplying the window-dependent margins and card widths, which a
 * window-size watch also reapplies on resize. Tapping a card switches the panes to the series'
 * test list and asks the test-list holder to load that series.
 */
#include "test_screen.h"

#include "exams/all_test_list_proveder.h"
#include "exams/page_names.h"
#include "exams/pages/exam_lists.h"
#include "exams/pages/exam_panes.h"
#include "exams/pages/series_card.h"
#include "exams/test_series_proveder.h"

#include "core/date_formats.h"
#include "core/holder_registry.h"
#include "core/log.h"
#include "widgets/background.h"
#include "widgets/flow_layout.h"
#include "widgets/holder_watch.h"
#include "widgets/theme.h"
#include "widgets/window_size_watch.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The console's word on a series' release date, as the test list's load gives it.
void logReleaseCheck(const catalogue::TestSeriesModel& series)
{
    // A series with no release date, or one that fails to parse, logs nothing; only a parsed date
    // reaches the comparison below.
    const std::optional<QDateTime> release =
        series.releaseDate ? DateFormats::parseIso(*series.releaseDate) : std::nullopt;
    if (!release)
        return;
    // The first message is logged only when now is strictly before the release; every other parsed
    // date logs the second.
    log(QDateTime::currentDateTime() < *release
            ? QStringLiteral("The target date is in the future")
            : QStringLiteral("The target date is the same as the current date"));
}

void openSeries(const catalogue::TestSeriesModel& series)
{
    ExamPanes::current().showSeriesTests();
    // A series with no id loads with id 0, and one with no title loads with an empty title.
    holders().get<AllTestListProveder>().loadAllTestList(series.id.value_or(0),
                                                         series.title.value_or(QString()));
}

} // namespace

TestScreen::TestScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(exams::pages::TestScreen);
    Background::fill(this);

    auto* content = new QWidget;
    Background::fill(content);
    m_column = new QVBoxLayout(content);
    m_column->setSpacing(16);
    m_heading = exam_lists::heading(content);
    m_column->addWidget(m_heading);
    m_loadFailed = exam_lists::noData(content);
    m_loadFailed->setText(exam_lists::emptyText(true));
    m_column->addWidget(m_loadFailed);
    auto* cards = new QWidget(content);
    m_flow = exam_lists::cardFlow(cards);
    m_column->addWidget(cards);
    m_column->addStretch(1);

    auto* scroll = exam_lists::scroll(content, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    // Both watches call rebuild, so a holder change or a pane change replaces every card; the
    // explicit rebuild fills the page before any signal arrives.
    new HolderWatch(&holders().get<TestSeriesProveder>(), this, [this] { rebuild(); });
    ExamPanes::current().watch(this, [this] { rebuild(); });
    rebuild();
    new WindowSizeWatch(this, [this](const QSize&) { applyWindowSize(); });
}

int TestScreen::sideMargin() const
{
    return m_column->contentsMargins().left();
}

int TestScreen::cardWidth() const
{
    const int width = window()->width();
    // Example: a 1200-pixel window gives cards 400 wide, while a 950-pixel window is not above the
    // threshold and gets full-row cards.
    return width > thirdCardsAbove ? width / 3 : FlowLayout::FullWidth;
}

void TestScreen::rebuild()
{
    const QString heading = ExamPanes::current().testType();
    log(QStringLiteral("courses: ") + heading);
    m_heading->setText(heading);

    const TestSeriesProveder& holder = holders().get<TestSeriesProveder>();
    // The failure label shows only for an empty list after a failed load; an empty list after a
    // successful load shows neither label nor cards.
    m_loadFailed->setVisible(holder.testSeries().isEmpty() && holder.lastLoadFailed());
    // The old cards are deleted before the new ones are made, so m_cards only ever lists the
    // holder's current series.
    qDeleteAll(m_cards);
    m_cards.clear();
    QWidget* host = m_flow->parentWidget();
    for (const catalogue::TestSeriesModel& series : holder.testSeries()) {
        logReleaseCheck(series);
        auto* card = new SeriesCard(series, SeriesCard::Look::Desktop, host);
        // The lambda keeps its own copy of the series, so a later tap still has the id and title
        // even after the holder's list is replaced.
        connect(card, &SeriesCard::tapped, this, [series] { openSeries(series); });
        m_flow->addWidget(card, cardWidth());
        m_cards.append(card);
    }
    // Every card's width is set again here, and the margins are applied, so the finished page
    // always matches the current window.
    applyWindowSize();
}

void TestScreen::applyWindowSize()
{
    // Example: a 700-pixel window keeps the 10 margins, and a 701-pixel window gets 30.
    const int side = window()->width() > wideMarginAbove ? wideMargin : narrowMargin;
    m_column->setContentsMargins(side, 20, side, 20);
    for (int i = 0; i < m_flow->count(); ++i)
        m_flow->setItemWidth(i, cardWidth());
}
