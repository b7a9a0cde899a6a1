/*
 * Holds the layout helpers shared by the phone's login and account creation pages. column creates
 * the form's layout and puts the logo and heading first, so callers must run it before adding
 * fields. place fills the page's background and puts the form in a scroll area.
 */
#include "phone_account_form.h"

#include "accounts/pages/account_widgets.h"
#include "widgets/background.h"
#include "widgets/busy_button.h"
#include "widgets/theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// All phone account form headings use this one pixel size.
constexpr int headingPx = 20;

} // namespace

QVBoxLayout* PhoneAccountForm::column(QWidget* form, const QString& heading)
{
    auto* layout = new QVBoxLayout(form);
    // The margins and spacing are the header's public constants.
    layout->setContentsMargins(sideMargin, topMargin, sideMargin, bottomMargin);
    layout->setSpacing(spacing);
    layout->addWidget(AccountWidgets::logo(form));
    layout->addWidget(AccountWidgets::heading(heading, headingPx, form));
    return layout;
}

BusyButton* PhoneAccountForm::submitButton(const QString& label, const QString& name, const QString& ringName,
                                           QWidget* form)
{
    return AccountWidgets::busyFormButton(label, name, ringName, theme::radius::formButton, form);
}

void PhoneAccountForm::place(QWidget* page, QWidget* form)
{
    Background::fill(page);
    AccountWidgets::scrollingForm(page, form);
}
