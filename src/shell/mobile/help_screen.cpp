/*
 * Builds the phone help page as one column: the app bar from buildAppBar on top, then a body with
 * 16 px margins holding the contact card, with a stretch below it that keeps the card at the top.
 */
#include "help_screen.h"

#include "shell/pages/contact_card.h"

#include "widgets/background.h"
#include "widgets/page_app_bar.h"

#include <QVBoxLayout>

HelpScreen::HelpScreen(QWidget* parent)
    : Page(parent)
{
    Background::fill(this);

    auto* body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(16, 16, 16, 16);
    bodyLayout->addWidget(new ContactCard(body));
    bodyLayout->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildAppBar());
    layout->addWidget(body, 1);
}

QWidget* HelpScreen::buildAppBar()
{
    auto* bar = new PageAppBar(QStringLiteral("Contact Us"), PageAppBar::Look{24, 24, false}, this);
    // The bar's back button is kept for backButton(), which returns null until this has run.
    m_back = bar->backButton();
    return bar;
}
