#include "all_test_screen.h"

#include "exams/all_test_list_proveder.h"
#include "exams/pages/test_card.h"

#include "core/holder_registry.h"
#include "widgets/background.h"
#include "widgets/flow_layout.h"
#include "widgets/holder_watch.h"
#include "widgets/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int cardGap = 16;

} // namespace

AllTestScreen::AllTestScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AllTestScreen"));
    Background::fill(this);

    auto* content = new QWidget;
    Background::fill(content);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(sideMargin, 20, sideMargin, 20);
    column->setSpacing(16);
    m_heading = new QLabel(content);
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setFont(theme::font(25));
    column->addWidget(m_heading);
    m_noData = new QLabel(QStringLiteral("No Data"), content);
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setFont(theme::font(16));
    column->addWidget(m_noData);
    auto* cards = new QWidget(content);
    m_flow = new FlowLayout(cards);
    m_flow->setContentsMargins(0, 0, 0, 0);
    m_flow->setSpacing(cardGap);
    m_flow->setRunSpacing(cardGap);
    column->addWidget(cards);
    column->addStretch(1);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    Background::fill(scroll->viewport());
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
    for (TestCard* card : std::as_const(m_cards))
        delete card;
    m_cards.clear();
    m_noData->setVisible(holder.mocks().isEmpty());
    QWidget* host = m_flow->parentWidget();
    for (qsizetype i = 0; i < holder.mocks().size(); ++i) {
        auto* card = new TestCard(holder.mocks().at(i), holder.cardAction(i), TestCard::Look::Desktop, host);
        m_flow->addWidget(card);
        m_cards.append(card);
    }
}
