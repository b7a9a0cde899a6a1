#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>

// Calls apply whenever the size of the window that a widget stands in changes, and when the widget
// moves to another window (a page pushed elsewhere, a pane re-parented). Layouts whose sizes are shares
// of the window, not of the widget, follow the window through it.
class WindowSizeWatch : public QObject {
public:
    using Apply = std::function<void(const QSize& windowSize)>;

    WindowSizeWatch(QWidget* widget, Apply apply);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QWidget* m_widget;
    QPointer<QWidget> m_window;
    Apply m_apply;
};
