/*
 * Builds the widgets of the password pages: one whole-page arrangement for phones, one for a
 * desktop form panel, the form's plain and busy buttons, and two centred link rows. Every builder
 * creates fresh widgets on each call and keeps no state between calls. The rows and the phone
 * column it returns have no parent until a layout or page takes them.
 */
#include "recovery_layout.h"

#include "accounts/pages/account_navigation.h"
#include "accounts/pages/account_widgets.h"
#include "widgets/busy_button.h"
#include "widgets/icons.h"
#include "widgets/labels.h"
#include "widgets/theme.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Bold label in the theme font of the given size; alignment is left to the caller, which is why
// phone() centres its title and desktop() does not.
QLabel* heading(const QString& text, int size, const QColor& colour)
{
    return Labels::make(text, theme::font(size, QFont::Bold), colour);
}

// A centred image that is scaled down smoothly only when wider than maxWidth and never enlarged: a
// 600-wide file with 300 becomes 300 wide, a 250-wide one stays 250. A path that loads nothing
// leaves an empty label that still takes its place in the layout.
QLabel* picture(const QString& path, int maxWidth)
{
    auto* label = new QLabel;
    const QPixmap pixmap(path);
    if (!pixmap.isNull())
        label->setPixmap(pixmap.width() > maxWidth ? pixmap.scaledToWidth(maxWidth, Qt::SmoothTransformation)
                                                   : pixmap);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// Picture, centred title and content go top to bottom with 20 on every side; the stretch after the
// content keeps them at the top when the column is taller than they are. The finished column is
// then handed to scrollingForm for the page.
void RecoveryLayout::phone(QWidget* page, const QString& picturePath, const QString& title,
                           const QList<QWidget*>& content)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);
    layout->addWidget(picture(picturePath, 300));
    QLabel* titleLabel = heading(title, 20, theme::recoveryTitle());
    titleLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(titleLabel);
    for (QWidget* widget : content)
        layout->addWidget(widget);
    layout->addStretch();
    AccountWidgets::scrollingForm(page, column);
}

QVBoxLayout* RecoveryLayout::desktop(QWidget* formPanel, int windowWidth, const QString& logo,
                                     const QString& title, const QList<QWidget*>& content)
{
    // The layout is built directly on formPanel, so the panel must not already have one. The
    // divider below is a 2-pixel rule coloured through its stylesheet with the theme's outline
    // colour.
    auto* layout = new QVBoxLayout(formPanel);
    layout->setSpacing(12);
    layout->addWidget(picture(logo, 200));
    layout->addWidget(heading(QStringLiteral("Welcome Back"), 35, theme::recoveryGreeting()));
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(2);
    divider->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(theme::outline().name()));
    layout->addWidget(divider);
    layout->addWidget(heading(title, 20, theme::recoveryTitle()));
    for (QWidget* widget : content)
        layout->addWidget(widget);
    layout->addStretch();
    fitDesktopMargins(layout, windowWidth);
    return layout;
}

void RecoveryLayout::fitDesktopMargins(QVBoxLayout* layout, int windowWidth)
{
    // Strictly wider: a width of 851 gives 30 on each side, 850 gives 10; top and bottom stay 30
    // either way.
    const int side = windowWidth > 850 ? 30 : 10;
    layout->setContentsMargins(side, 30, side, 30);
}

QPushButton* RecoveryLayout::button(const QString& label, const QString& name)
{
    // No parent is given; the button is reparented when the caller adds it to a layout.
    return AccountWidgets::formButton(label, name + QStringLiteral("Button"), theme::radius::formButton,
                                      nullptr, AccountWidgets::largeLabelPx);
}

BusyButton* RecoveryLayout::busyButton(const QString& label, const QString& name)
{
    // The button's and the spinner's names share one stem, so "reset" yields "resetButton" and
    // "resetSpinner".
    return new BusyButton(button(label, name), name + QStringLiteral("Spinner"));
}

QWidget* RecoveryLayout::backToLogin(const QString& loginPage)
{
    auto* back = new QPushButton(Icons::icon(QStringLiteral("arrow_back"), 18, theme::brand()),
                                 QStringLiteral("BACK TO LOGIN"));
    back->setObjectName(QStringLiteral("backToLogin"));
    back->setFlat(true);
    back->setCursor(Qt::PointingHandCursor);
    back->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; }").arg(theme::brandName()));
    // The lambda holds its own copy of loginPage, and because back is the context object the
    // connection ends when the button is destroyed.
    QObject::connect(back, &QPushButton::clicked, back, [loginPage] { AccountNavigation::open(loginPage); });
    // The margin-free row with centred alignment keeps the button at its own size instead of
    // stretched across the column.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(back, 0, Qt::AlignCenter);
    return row;
}

QWidget* RecoveryLayout::resendLine()
{
    // The line answers a tap with its feedback only: no new code is asked for.
    auto* line = new QPushButton;
    line->setObjectName(QStringLiteral("resend"));
    line->setFlat(true);
    line->setCursor(Qt::PointingHandCursor);
    // The label is a child of the button so it is drawn inside it; RESEND is coloured through rich
    // text with the theme's link colour.
    auto* label = new QLabel(QStringLiteral("DIDN'T RECEIVE OTP ? <span style=\"color:%1;\">RESEND</span>")
                                 .arg(theme::link().name()),
                             line);
    label->setTextFormat(Qt::RichText);
    // Presses pass through the label to the button underneath, so the whole line responds as one
    // button.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* inner = new QHBoxLayout(line);
    // These 4-pixel side margins are the 8 added to the label's width below.
    inner->setContentsMargins(4, 0, 4, 0);
    inner->addWidget(label);
    // A push button sizes itself by its own text, which it has none of: take the label's size.
    line->setMinimumSize(label->sizeHint().width() + 8, 30);
    line->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(line, 0, Qt::AlignCenter);
    return row;
}
