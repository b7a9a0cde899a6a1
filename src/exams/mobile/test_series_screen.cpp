/*
 * Shows the series held by the series holder as phone cards and keeps them in step with it. The
 * constructor lays out a column with a load-failure label and a trailing stretch. A HolderWatch
 * then calls rebuild whenever the holder changes, and one direct call covers the state already
 * held. A tapped card starts loading that series' tests and opens the test list under the series'
 * title.
 */
#include "test_series_screen.h"

#include "exams/all_test_list_proveder.h"
#include "exams/page_names.h"
#include "exams/pages/exam_app_bar.h"
#include "exams/pages/exam_lists.h"
#include "exams/pages/exam_navigation.h"
#include "exams/pages/series_card.h"
#include "exams/test_series_proveder.h"

#include "core/holder_registry.h"
#include "widgets/background.h"
#include "widgets/holder_watch.h"
#include "widgets/page_app_bar.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

void openSeries(const catalogue::TestSeriesModel& series)
{
    const QString title = series.title.value_or(QString());
    // A series without an id loads with 0, and one without a title gets an empty title.
    holders().get<AllTestListProveder>().loadAllTestList(series.id.value_or(0), title);
    ExamNavigation::open(exams::pages::MobileAllTestScreen, exams::pages::ListArgs{title}.toArgs());
}

} // namespace

TestSeriesScreen::TestSeriesScreen(const QString& title, QWidget* parent)
    : Page(parent)
{
    Background::fill(this);
    auto* content = new QWidget;
    Background::fill(content);
    m_column = exam_lists::phoneColumn(content);
    m_loadFailed = exam_lists::noData(content);
    m_loadFailed->setText(exam_lists::emptyText(true));
    m_column->addWidget(m_loadFailed, 1);
    m_column->addStretch(1);

    exam_lists::layOutPhonePage(this, title, exam_lists::scroll(content, this));

    new HolderWatch(&holders().get<TestSeriesProveder>(), this, [this] { rebuild(); });
    rebuild();
}

void TestSeriesScreen::rebuild()
{
    qDeleteAll(m_cards);
    m_cards.clear();
    QWidget* host = m_column->parentWidget();
    const TestSeriesProveder& holder = holders().get<TestSeriesProveder>();
    const auto& series = holder.testSeries();
    m_loadFailed->setVisible(series.isEmpty() && holder.lastLoadFailed());
    for (const catalogue::TestSeriesModel& one : series) {
        auto* card = new SeriesCard(one, SeriesCard::Look::Phone, host);
        connect(card, &SeriesCard::tapped, this, [one] { openSeries(one); });
        // Inserting at count() - 1 keeps each card above the final stretch and below the failure
        // label, in the holder's order.
        m_column->insertWidget(m_column->count() - 1, card);
        m_cards.append(card);
    }
}
