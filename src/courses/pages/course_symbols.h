#pragma once

#include <QColor>
#include <QPixmap>

// The few symbols of the course and blog pages that the shared icon set lacks, drawn here in any size
// and colour.
class CourseSymbols {
public:
    // The back arrow turned to point forward.
    static QPixmap forwardArrow(int size, const QColor& color);
    // A circle, a triangle and a square: an article's category.
    static QPixmap category(int size, const QColor& color);
    // Three lines that grow shorter: the feed's filter.
    static QPixmap filter(int size, const QColor& color);
};
