#include "help_screen.h"

#include "shell/desktop/contact_card.h"

#include "core/holder_registry.h"
#include "widgets/icons.h"
#include "widgets/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QColor nearBlack()
{
    return QColor::fromRgba(0xDD000000);
}

} // namespace

HelpScreen::HelpScreen(QWidget* parent)
    : Page(parent)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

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

// A white bar without a shadow or a rule below it: the page reads as one white sheet.
QWidget* HelpScreen::buildAppBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("appBar"));
    bar->setFixedHeight(56);

    m_back = new QToolButton(bar);
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setAutoRaise(true);
    m_back->setIconSize({24, 24});
    m_back->setIcon(Icons::icon(QStringLiteral("arrow_back"), 24, nearBlack()));
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->setFocusPolicy(Qt::NoFocus);
    connect(m_back, &QToolButton::clicked, this, [] {
        if (Navigator* navigator = holders().service<Navigator>())
            navigator->pop();
    });

    auto* title = new QLabel(QStringLiteral("Contact Us"), bar);
    title->setObjectName(QStringLiteral("title"));
    QFont font = title->font();
    font.setPixelSize(20);
    font.setWeight(QFont::Medium);
    title->setFont(font);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, nearBlack());
    title->setPalette(palette);

    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(8, 0, 16, 0);
    layout->setSpacing(24);
    layout->addWidget(m_back);
    layout->addWidget(title, 1);
    return bar;
}
