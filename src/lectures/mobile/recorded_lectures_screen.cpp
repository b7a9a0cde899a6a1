/*
 * Builds the phone page of recorded lectures: an app bar over a loading stack that wraps a
 * scrolling column. refresh() refills the column from the lecture holder's recorded list, once at
 * construction and again on each holder change.
 */
#include "recorded_lectures_screen.h"

#include "lectures/lecture_proveder.h"
#include "lectures/page_names.h"
#include "lectures/pages/phone_lists.h"

#include "core/holder_registry.h"
#include "widgets/background.h"
#include "widgets/holder_watch.h"
#include "widgets/loading_stack.h"
#include "widgets/page_app_bar.h"

#include <QVBoxLayout>

RecordedLecturesScreen::RecordedLecturesScreen(QWidget* parent)
    : Page(parent)
{
    setObjectName(lectures::pages::RecordedLecturesScreen);
    Background::fill(this);
    auto* bar = new PageAppBar(QStringLiteral("Recorded Lectures"), PageAppBar::Look{24, 24, false}, this);
    m_loading = new LoadingStack(lectures::phone::scrollingColumn(&m_column), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_loading, 1);
    new HolderWatch(&holders().get<LectureProveder>(), this, [this] { refresh(); });
    refresh();
}

// Clears the column and adds one card per recorded lecture, or No Data when the list is empty, so
// repeated refreshes never stack duplicate cards.
void RecordedLecturesScreen::refresh()
{
    using namespace lectures::phone;
    const LectureProveder& holder = holders().get<LectureProveder>();
    m_loading->setLoading(holder.isLoading());
    clearColumn(m_column);
    if (holder.recordedLectures().isEmpty())
        append(m_column, noData());
    addRecordedCards(m_column, holder.recordedLectures());
}
