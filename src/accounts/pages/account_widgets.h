#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The pieces the account pages share: the filled form button, the Google button, headings and links.
class AccountWidgets {
public:
    static QColor brand() { return QColor::fromRgba(0xff233668); }
    static QColor link() { return QColor::fromRgba(0xff348cb9); }

    // The full-width form button: the label in bold white on the brand colour.
    static QPushButton* formButton(const QString& label, const QString& name, int radius, QWidget* parent);
    // White with a thin grey border: the Google picture and the label, centred.
    static QPushButton* googleButton(const QString& label, const QString& name, QWidget* parent);
    // "assets/images/logo2.png", centred.
    static QLabel* logo(QWidget* parent);
    static QLabel* heading(const QString& text, int pixelSize, QWidget* parent);
    // lead in grey followed by the link part in its colour, as rich text.
    static QString linkText(const QString& lead, const QString& linkPart, const QColor& color);
    // A phone page's body: the form in a frameless scroll area that fills the page; the form's own
    // layout is set by the caller.
    static void scrollingForm(QWidget* page, QWidget* form);
};
