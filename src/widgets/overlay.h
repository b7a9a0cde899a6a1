#pragma once

#include <QWidget>

// A layer that opens over a page and closes again without leaving it: a side sheet, a drawer, a bottom
// sheet. Escape, and the phone's back button, close the topmost open one before anything else.
class Overlay : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual bool isOpen() const = 0;
    // Starts closing; true when it was open.
    virtual bool dismiss() = 0;
};
