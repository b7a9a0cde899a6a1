/*
 * Factory functions for plain-text labels. The coloured variants create the label and pass it
 * through style() for text format, font and palette colour. Icon labels are a fixed square showing
 * a cached tinted pixmap.
 */
#include "labels.h"

#include "icons.h"
#include "wrapping_label.h"

#include <QLabel>
#include <QPalette>

QLabel* Labels::make(const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // With plain text, markup-like characters are shown as typed instead of being parsed as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

QLabel* Labels::make(const QString& text, const QFont& font, const QColor& colour, QWidget* parent)
{
    return style(new QLabel(text, parent), font, colour);
}

QLabel* Labels::wrapped(const QString& text, const QFont& font, const QColor& colour, QWidget* parent)
{
    return style(new WrappingLabel(text, parent), font, colour);
}

QLabel* Labels::style(QLabel* label, const QFont& font, const QColor& colour)
{
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    setTextColour(label, colour);
    return label;
}

QLabel* Labels::icon(const QString& name, int size, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // A null pixmap from an unknown name leaves an empty label of the same size.
    label->setFixedSize(size, size);
    label->setPixmap(Icons::pixmap(name, size, colour));
    return label;
}

void Labels::setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}
