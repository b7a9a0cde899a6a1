#pragma once

#include <QColor>
#include <QString>

class AccountTapLine;
class BusyButton;
class QLabel;
class QPushButton;
class QWidget;

// The pieces the account pages share: the filled form button, the Google button, headings and links.
class AccountWidgets {
public:
    // The corners of the account forms' buttons: the theme's button radius is rounder.
    // The label size of the password and profile pages' buttons.
    static constexpr int largeLabelPx = 16;

    // The full-width form button: the label in bold white on the brand colour; labelPx 0 keeps the
    // default size.
    static QPushButton* formButton(const QString& label, const QString& name, int radius, QWidget* parent,
                                   int labelPx = 0);
    // The form button of a request, with the ring named ringName in its place while the request runs.
    static BusyButton* busyFormButton(const QString& label, const QString& name, const QString& ringName,
                                      int radius, QWidget* parent, int labelPx = 0);
    // White with a thin grey border: the Google picture and the label, centred.
    static QPushButton* googleButton(const QString& label, const QString& name, QWidget* parent);
    // "assets/images/logo2.png", centred.
    static QLabel* logo(QWidget* parent);
    static QLabel* heading(const QString& text, int pixelSize, QWidget* parent);
    // lead in grey followed by the link part in its colour, as rich text.
    static QString linkText(const QString& lead, const QString& linkPart, const QColor& color);
    // The centred line of linkText whose tap anywhere opens a new page of that name.
    static AccountTapLine* pageLink(const QString& lead, const QString& linkPart, const QColor& color,
                                    const QString& name, const QString& page, QWidget* parent);
    // A phone page's body: the form in a frameless scroll area that fills the page; the form's own
    // layout is set by the caller.
    static void scrollingForm(QWidget* page, QWidget* form);
};
