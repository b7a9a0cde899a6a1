#pragma once

class QScrollArea;

// The phone pages' thin vertical scroll bar, so a scrolling column keeps nearly the whole width of a
// narrow screen.
class PhoneScrollBar {
public:
    static void apply(QScrollArea* area);
};
