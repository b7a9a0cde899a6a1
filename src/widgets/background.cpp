/*
 * Paints a widget's whole background in one colour.
 */
#include "background.h"

#include <QPalette>
#include <QWidget>

void Background::fill(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    // Window covers the widget itself and Base covers the inside of item views and text fields.
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
    // Without auto-fill a child widget does not paint its Window role, and the parent shows
    // through.
    widget->setAutoFillBackground(true);
}
