#pragma once

#include <QWidget>

class QAbstractButton;

// A page on the navigation stack. The system back action (the phone's back button) asks the top page
// first: a page that must not be left that way refuses, and the phone home page may ask the student
// before it agrees. On the desktop the back keys act as the page's own visible back control.
class Page : public QWidget {
    Q_OBJECT
public:
    explicit Page(QWidget* parent = nullptr);

    // The page's class name as the navigator and the tests know it ("NotificationScreen").
    virtual QString pageName() const;
    // Answers the system back action: true pops the page.
    virtual bool handleBackRequest() { return true; }
    // The page's own back control (the arrow of its app bar, named "backButton"), when it shows one.
    virtual QAbstractButton* backControl() const;
    // Closes the topmost open overlay of the page (a side sheet, a drawer); true when one was open.
    bool dismissOverlay();
    // Only the top page runs its timers and players at full pace; the navigator says when that changes.
    virtual void setLive(bool live) { m_live = live; }
    bool isLive() const { return m_live; }

private:
    bool m_live = false;
};
