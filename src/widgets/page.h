#pragma once

#include <QWidget>

// A page on the navigation stack. The system back action asks the top page first; a page that must not
// be left that way refuses, and the phone home page may ask the student before it agrees.
class Page : public QWidget {
    Q_OBJECT
public:
    explicit Page(QWidget* parent = nullptr);

    // The page's class name as the navigator and the tests know it ("NotificationScreen").
    virtual QString pageName() const;
    // Answers the system back action: true pops the page.
    virtual bool handleBackRequest() { return true; }
    // Only the top page hosts live panes, timers and players; the navigator says when that changes.
    virtual void setLive(bool live) { m_live = live; }
    bool isLive() const { return m_live; }

private:
    bool m_live = false;
};
