#pragma once

#include <QList>
#include <QString>

class BusyButton;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The column of the password pages: on phones a picture, a centred title and the form in one scrolling
// column; on the desktop the logo, "Welcome Back", a divider and the title on the form panel.
class RecoveryLayout {
public:
    static void phone(QWidget* page, const QString& picture, const QString& title,
                      const QList<QWidget*>& content);
    // Lays out a desktop page's form panel for a window of windowWidth; returns the panel's layout so the
    // page can follow the window's width with its margins.
    static QVBoxLayout* desktop(QWidget* formPanel, int windowWidth, const QString& logo,
                                const QString& title, const QList<QWidget*>& content);
    // 30 on each side when the window is wider than 850, else 10.
    static void fitDesktopMargins(QVBoxLayout* layout, int windowWidth);

    // The form's button, named name + "Button": as wide as the form, its label bold in size 16.
    static QPushButton* button(const QString& label, const QString& name);
    // The same button of a request, with the ring named name + "Spinner" in its place while it runs.
    static BusyButton* busyButton(const QString& label, const QString& name);

    // The centred "BACK TO LOGIN" row; a tap opens a new login page of the given name.
    static QWidget* backToLogin(const QString& loginPage);
    // The centred "DIDN'T RECEIVE OTP ? RESEND" line; its tap does nothing.
    static QWidget* resendLine();
};
