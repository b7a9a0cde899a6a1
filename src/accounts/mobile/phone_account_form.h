#pragma once

#include <QString>

class BusyButton;
class QVBoxLayout;
class QWidget;

// The look the phone's login page and its two account creation pages (the registration and the
// profile completion after a Google registration) share: a white page whose form scrolls, a column of
// the same margins and spacing that starts with the logo and the heading, and the submit button.
class PhoneAccountForm {
public:
    static constexpr int sideMargin = 24;
    static constexpr int topMargin = 40;
    static constexpr int bottomMargin = 24;
    static constexpr int spacing = 14;

    // Gives form its column, with the logo and the heading already in it.
    static QVBoxLayout* column(QWidget* form, const QString& heading);
    // The full-width submit button in the brand colour, with the ring named ringName in its place while
    // its request runs.
    static BusyButton* submitButton(const QString& label, const QString& name, const QString& ringName,
                                    QWidget* form);
    // Makes page white and shows form in a frameless scroll area that fills it.
    static void place(QWidget* page, QWidget* form);
};
