/*
 * Builds a page's top bar as one horizontal row holding a back tool button and an elided title,
 * styled by a single style sheet keyed on their object names.
 */
#include "page_app_bar.h"

#include "elided_label.h"
#include "icons.h"
#include "navigator.h"
#include "theme.h"

#include "core/holder_registry.h"

#include <QHBoxLayout>
#include <QToolButton>

PageAppBar::PageAppBar(const QString& title, Look look, QWidget* parent)
    : QWidget(parent)
    , m_back(new QToolButton(this))
    , m_title(new ElidedLabel(title, this))
{
    setObjectName(QStringLiteral("appBar"));
    setFixedHeight(56);
    setAttribute(Qt::WA_StyledBackground);
    // With the default 24 px icon and 4 px padding each side the button is 32 px, and the radius
    // 24 / 2 + 4 = 16 makes its hover wash a circle.
    setStyleSheet(QStringLiteral("#appBar { background: white; %1 }"
                                 "#backButton { border: none; border-radius: %2px; padding: 4px; }"
                                 "#backButton:hover { background: %3; }")
                      .arg(look.ruleBelow ? QStringLiteral("border-bottom: 1px solid %1;")
                                                .arg(theme::barRule().name(QColor::HexArgb))
                                          : QString())
                      .arg(look.backIconSize / 2 + 4)
                      .arg(theme::backHoverWash().name(QColor::HexArgb)));

    // This name is what Page::backControl() looks for and what the #backButton style rules match.
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setAutoRaise(true);
    m_back->setIconSize({look.backIconSize, look.backIconSize});
    m_back->setIcon(Icons::icon(QStringLiteral("arrow_back"), look.backIconSize, theme::text()));
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->setFocusPolicy(Qt::NoFocus);
    connect(m_back, &QToolButton::clicked, this, [] {
        // The navigator is looked up at each click; without one registered the click does nothing.
        if (Navigator* navigator = holders().service<Navigator>())
            navigator->pop();
    });

    m_title->setObjectName(QStringLiteral("title"));
    m_title->setFont(theme::font(20, QFont::Medium));
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, theme::text());
    m_title->setPalette(palette);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 16, 0);
    layout->setSpacing(look.spacing);
    layout->addWidget(m_back);
    layout->addWidget(m_title, 1);
}
