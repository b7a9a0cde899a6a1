/*
 * Factories for the account pages' shared widgets. Each returns a new widget under the given
 * parent, styled through Qt style sheets with colours from theme. busyFormButton wraps a
 * formButton in a BusyButton, and pageLink puts linkText's rich text in an AccountTapLine whose
 * tap opens a page through AccountNavigation. Pictures load from resource paths and are left out
 * when they fail to load.
 */
#include "account_widgets.h"

#include "account_navigation.h"
#include "account_tap_line.h"

#include "widgets/busy_button.h"
#include "widgets/labels.h"
#include "widgets/page_parts.h"
#include "widgets/theme.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr int buttonHeight = 48;
constexpr int logoHeight = 80;
constexpr int googleIconSize = 24;

} // namespace

QPushButton* AccountWidgets::formButton(const QString& label, const QString& name, int radius,
                                        QWidget* parent, int labelPx)
{
    auto* button = new QPushButton(label, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(buttonHeight);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A labelPx of 0 or less keeps the button's own font; either way the label is made bold.
    QFont font = labelPx > 0 ? theme::font(labelPx) : button->font();
    font.setBold(true);
    button->setFont(font);
    // The pressed colour is the brand colour darkened by a factor of 125, that is, its brightness
    // divided by 1.25, to about 80%.
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                         " border-radius: %2px; }"
                                         "QPushButton:pressed { background: %3; }")
                              .arg(theme::brandName())
                              .arg(radius)
                              .arg(theme::brand().darker(125).name()));
    return button;
}

BusyButton* AccountWidgets::busyFormButton(const QString& label, const QString& name, const QString& ringName,
                                           int radius, QWidget* parent, int labelPx)
{
    // The inner button is made with no parent; only the BusyButton is placed under parent.
    return new BusyButton(formButton(label, name, radius, nullptr, labelPx), ringName, parent);
}

QPushButton* AccountWidgets::googleButton(const QString& label, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(label, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(buttonHeight);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const QPixmap google(QStringLiteral(":/assets/images/google.png"));
    if (!google.isNull()) {
        button->setIcon(QIcon(google));
        button->setIconSize({googleIconSize, googleIconSize});
    }
    // Placeholders fill in order of their numbers: .arg(radius) fills %1, then the three-string
    // arg fills %2, %3 and %4 with the light grey of the pressed state, the text colour and the
    // outline colour.
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: white; color: %3; border: 1px solid "
                       "%4; border-radius: %1px; }"
                       "QPushButton:pressed { background: %2; }")
            .arg(theme::radius::formButton)
            .arg(theme::lightGrey().name(), theme::defaultText().name(), theme::outline().name()));
    return button;
}

QLabel* AccountWidgets::logo(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("logo"));
    label->setAlignment(Qt::AlignCenter);
    const QPixmap picture(QStringLiteral(":/assets/images/logo2.png"));
    if (!picture.isNull())
        label->setPixmap(picture.scaledToHeight(logoHeight, Qt::SmoothTransformation));
    return label;
}

QLabel* AccountWidgets::heading(const QString& text, int pixelSize, QWidget* parent)
{
    QLabel* label = Labels::make(text, theme::font(pixelSize, QFont::Bold), parent);
    label->setObjectName(QStringLiteral("heading"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QString AccountWidgets::linkText(const QString& lead, const QString& linkPart, const QColor& color)
{
    // Both texts are HTML-escaped, so a lead such as "A & B" shows as typed rather than being read
    // as markup.
    return QStringLiteral("<span style=\"color:%1\">%2</span><span style=\"color:%3\">%4</span>")
        .arg(theme::darkGrey().name(), lead.toHtmlEscaped(), color.name(), linkPart.toHtmlEscaped());
}

AccountTapLine* AccountWidgets::pageLink(const QString& lead, const QString& linkPart, const QColor& color,
                                         const QString& name, const QString& page, QWidget* parent)
{
    auto* line = new AccountTapLine(linkText(lead, linkPart, color), parent);
    line->setObjectName(name);
    line->setAlignment(Qt::AlignCenter);
    // The page name is copied into the lambda, and line is the connection's context, so the
    // connection ends when the line is destroyed.
    QObject::connect(line, &AccountTapLine::tapped, line, [page] { AccountNavigation::open(page); });
    return line;
}

void AccountWidgets::scrollingForm(QWidget* page, QWidget* form)
{
    // With ScrollBarAsNeeded, a scroll bar shows only when the form is taller than the page.
    PageParts::fillWithScroll(page, PageParts::bareScroll(form, Qt::ScrollBarAsNeeded, page));
}
