#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// Labels in one font and colour, their text shown as typed: the one way pages write a line of text.
class Labels {
public:
    // A new label in the font, its text colour inherited from its parent.
    static QLabel* make(const QString& text, const QFont& font, QWidget* parent = nullptr);
    // A new label in the font and the text colour.
    static QLabel* make(const QString& text, const QFont& font, const QColor& colour,
                        QWidget* parent = nullptr);
    // A new label in the font and the text colour whose lines break where the width ends, inside a word
    // that is longer than a line too (see WrappingLabel): the way pages show a text that may wrap.
    static QLabel* wrapped(const QString& text, const QFont& font, const QColor& colour,
                           QWidget* parent = nullptr);
    // Gives a label made elsewhere (an elided or fitting one) plain text, the font and the text colour.
    static QLabel* style(QLabel* label, const QFont& font, const QColor& colour);
    // A label of the icon's size showing it in the colour (see Icons).
    static QLabel* icon(const QString& name, int size, const QColor& colour, QWidget* parent = nullptr);
    // The text colour of a widget and of the children that inherit it.
    static void setTextColour(QWidget* widget, const QColor& colour);
};
