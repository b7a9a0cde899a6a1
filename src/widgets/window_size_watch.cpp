/*
 * Calls apply with the size of the widget's window. A filter on the widget catches Show and
 * ParentChange and moves a second filter onto the current window, whose Resize events call apply.
 * Each follow also applies the present size once.
 */
#include "window_size_watch.h"

#include <QEvent>

WindowSizeWatch::WindowSizeWatch(QWidget* widget, Apply apply)
    : QObject(widget)
    , m_widget(widget)
    , m_apply(std::move(apply))
{
    widget->installEventFilter(this);
}

bool WindowSizeWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widget && (event->type() == QEvent::Show || event->type() == QEvent::ParentChange))
        follow();
    else if (watched == m_window && event->type() == QEvent::Resize)
        m_apply(m_window->size());
    return QObject::eventFilter(watched, event);
}

void WindowSizeWatch::follow()
{
    QWidget* window = m_widget->window();
    if (window != m_window) {
        if (m_window && m_window != m_widget)
            m_window->removeEventFilter(this);
        m_window = window;
        if (window != m_widget)
            window->installEventFilter(this);
    }
    m_apply(window->size());
}
