/*
 * Builds the support pane: a column with 50 px of space, the "Contact Us" heading, 16 px, the
 * contact card and a stretch, inside a scroll area that fills the widget. The side margins are
 * chosen from the window width at construction and again on every window resize.
 */
#include "support_screen.h"

#include "shell/page_names.h"
#include "shell/pages/contact_card.h"

#include "widgets/background.h"
#include "widgets/labels.h"
#include "widgets/page_parts.h"
#include "widgets/theme.h"
#include "widgets/window_size_watch.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int verticalMargin = 15;
constexpr int spaceAbove = 50;

QLabel* heading(QWidget* parent)
{
    QLabel* label = Labels::make(QStringLiteral("Contact Us"), theme::font(25), theme::brand(), parent);
    label->setObjectName(QStringLiteral("heading"));
    return label;
}

} // namespace

SupportScreen::SupportScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(shell::pages::SupportScreen);
    Background::fill(this);

    auto* content = new QWidget;
    Background::fill(content);
    m_column = new QVBoxLayout(content);
    m_column->setSpacing(0);
    // The fixed space stays above the heading regardless of margins.
    m_column->addSpacing(spaceAbove);
    m_column->addWidget(heading(content));
    m_column->addSpacing(16);
    m_column->addWidget(new ContactCard(content));
    // The stretch keeps the content at the top when the window is taller than it.
    m_column->addStretch(1);

    m_scroll = PageParts::scroll(content, Qt::ScrollBarAsNeeded, this);
    PageParts::fillWithScroll(this, m_scroll);
    applyWindowSize();
    new WindowSizeWatch(this, [this](const QSize&) { applyWindowSize(); });
}

// Left and right margins are always set together, so the left one stands for both.
int SupportScreen::sideMargin() const
{
    return m_column->contentsMargins().left();
}

void SupportScreen::applyWindowSize()
{
    // For example, a window 851 px wide gets 30 px side margins and an 850 px one gets 10 px; the
    // top and bottom margins stay 15 px.
    const int side = window()->width() >= wideFrom ? wideMargin : narrowMargin;
    m_column->setContentsMargins(side, verticalMargin, side, verticalMargin);
}
