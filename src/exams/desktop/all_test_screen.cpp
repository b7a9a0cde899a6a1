/*
 * Builds the desktop test-list page once and refills its cards from the test-list holder whenever
 * the holder changes. The constructor lays out a heading, an empty-state label and a flow of cards
 * inside a scroll area. It then registers a HolderWatch that calls rebuild, and calls rebuild once
 * so the page starts from the holder's present state.
 */
#include "all_test_screen.h"

#include "exams/all_test_list_proveder.h"
#include "exams/page_names.h"
#include "exams/pages/exam_lists.h"
#include "exams/pages/test_card.h"

#include "core/holder_registry.h"
#include "widgets/background.h"
#include "widgets/flow_layout.h"
#include "widgets/holder_watch.h"
#include "widgets/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

AllTestScreen::AllTestScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(exams::pages::AllTestScreen);
    Background::fill(this);

    auto* content = new QWidget;
    Background::fill(content);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(sideMargin, 20, sideMargin, 20);
    column->setSpacing(16);
    m_heading = exam_lists::heading(content);
    column->addWidget(m_heading);
    m_noData = exam_lists::noData(content);
    column->addWidget(m_noData);
    auto* cards = new QWidget(content);
    m_flow = exam_lists::cardFlow(cards);
    column->addWidget(cards);
    column->addStretch(1);

    auto* scroll = exam_lists::scroll(content, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    new HolderWatch(&holders().get<AllTestListProveder>(), this, [this] { rebuild(); });
    rebuild();
}

void AllTestScreen::rebuild()
{
    const AllTestListProveder& holder = holders().get<AllTestListProveder>();
    m_heading->setText(holder.title());
    // Every card is deleted and made again on each change rather than updated, so the order and
    // buttons follow the holder's lists.
    qDeleteAll(m_cards);
    m_cards.clear();
    m_noData->setVisible(holder.mocks().isEmpty());
    m_noData->setText(exam_lists::emptyText(holder.lastLoadFailed()));
    // Cards are parented to the widget that owns the flow layout, so they show inside it.
    QWidget* host = m_flow->parentWidget();
    for (qsizetype i = 0; i < holder.mocks().size(); ++i) {
        // cardAction(i) gives Start where the flag arrays are shorter than the tests.
        auto* card = new TestCard(holder.mocks().at(i), holder.cardAction(i), TestCard::Look::Desktop, host);
        m_flow->addWidget(card);
        m_cards.append(card);
    }
}
