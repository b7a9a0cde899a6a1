/*
 * Builds the phone test-list page as a scrolled column inside a loading stack, holding a no-data
 * label and a trailing stretch. The constructor rebuilds the page, and so does each change of the
 * test-list holder. A rebuild sets the spinner from the holder's loading state, updates the
 * label's text and visibility, and makes a fresh card for each mock, paired with that mock's card
 * action.
 */
#include "mobile_all_test_screen.h"

#include "exams/all_test_list_proveder.h"
#include "exams/pages/exam_app_bar.h"
#include "exams/pages/exam_lists.h"
#include "exams/pages/test_card.h"

#include "core/holder_registry.h"
#include "widgets/background.h"
#include "widgets/holder_watch.h"
#include "widgets/loading_stack.h"
#include "widgets/page_app_bar.h"
#include "widgets/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

MobileAllTestScreen::MobileAllTestScreen(const QString& title, QWidget* parent)
    : Page(parent)
{
    Background::fill(this);
    auto* content = new QWidget;
    Background::fill(content);
    m_column = exam_lists::phoneColumn(content);
    m_noData = exam_lists::noData(content);
    m_column->addWidget(m_noData, 1);
    m_column->addStretch(1);

    m_loading = new LoadingStack(exam_lists::scroll(content), this);

    exam_lists::layOutPhonePage(this, title, m_loading);

    new HolderWatch(&holders().get<AllTestListProveder>(), this, [this] { rebuild(); });
    rebuild();
}

bool MobileAllTestScreen::isSpinning() const
{
    return m_loading->isLoading();
}

void MobileAllTestScreen::rebuild()
{
    const AllTestListProveder& holder = holders().get<AllTestListProveder>();
    m_loading->setLoading(holder.isLoading());
    // The old cards are deleted first, so m_cards lists only the holder's current mocks.
    qDeleteAll(m_cards);
    m_cards.clear();
    // The label shows whenever the list is empty, even while loading; it shows the failure text
    // only when the last load failed.
    m_noData->setVisible(holder.mocks().isEmpty());
    m_noData->setText(exam_lists::emptyText(holder.lastLoadFailed()));
    QWidget* host = m_column->parentWidget();
    for (qsizetype i = 0; i < holder.mocks().size(); ++i) {
        auto* card = new TestCard(holder.mocks().at(i), holder.cardAction(i), TestCard::Look::Phone, host);
        // Each card is inserted before the column's last item, the stretch added in the
        // constructor, so cards stay above it and keep the list's order.
        m_column->insertWidget(m_column->count() - 1, card);
        m_cards.append(card);
    }
}
