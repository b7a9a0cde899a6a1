#pragma once

#include "core/holder.h"
#include "shell/page_names.h"

#include <QString>

#include <functional>
#include <vector>

// The desktop pane state: which page fills the content pane of the layout, the test list mode, the
// Learn pane's video mode and whether the side menu's Test sub-menu is open. It survives logouts, so
// the pane that was open last comes back after the next sign-in.
class MenueProveder : public Holder {
    Q_OBJECT
public:
    // Stops one drill's question timer; the application wires the vocabulary drill's, then the
    // speed-math drill's, so every pane switch stops both.
    using TimerCloser = std::function<void()>;

    explicit MenueProveder(QObject* parent = nullptr);

    bool testMenuOpen() const { return m_testMenuOpen; }
    const QString& screenName() const { return m_screenName; }
    const QString& testType() const { return m_testType; }
    const QString& videoType() const { return m_videoType; }

    void setTimerClosers(std::vector<TimerCloser> closers) { m_timerClosers = std::move(closers); }

    // Switches the pane; any name but "Test" closes the sub-menu. The video mode is cleared and the
    // drill timers stop even when the name is the one already shown.
    void updateScreen(const QString& name);
    void testTypeData(const QString& type);
    void videoTypeData(const QString& mode);
    // Opens or closes the Test sub-menu.
    void updateData();

private:
    bool m_testMenuOpen = false;
    QString m_screenName = shell::screens::Home;
    QString m_testType = QStringLiteral("Area Test");
    QString m_videoType;
    std::vector<TimerCloser> m_timerClosers;
};
