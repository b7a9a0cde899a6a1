#pragma once

#include <QColor>

class QWidget;

// Fills a widget's background (and the base of its views) with one colour.
class Background {
public:
    static void fill(QWidget* widget, const QColor& color = Qt::white);
};
