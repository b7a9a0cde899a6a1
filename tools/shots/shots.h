#pragma once

#include "support/pages/page_test_app.h"

#include "widgets/pane_table.h"

#include <QDir>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace shots {

// One screen set at one window size.
struct Look {
    QString name;
    QString deviceType; // empty: the desktop
    QSize size;
    bool isPhone() const { return !deviceType.isEmpty(); }
};

// The looks every page is rendered in: two desktop windows and two phone screens.
const QList<Look>& looks();

// A client of one look against the demo service: every holder and every page registered, the session
// pointed at the demo service and the screen set chosen.
class ShotApp : public PageTestApp {
public:
    ShotApp(const QString& origin, const Look& look);
    ~ShotApp();
    ShotApp(const ShotApp&) = delete;
    ShotApp& operator=(const ShotApp&) = delete;

    // Shows the navigator at the look's size.
    void showNavigator();

    Look look;
    PaneTable panes;
};

// Where the pictures go and the demo service they are taken against.
struct Shots {
    QDir out;
    QString origin;

    std::unique_ptr<ShotApp> app(const Look& look) const { return std::make_unique<ShotApp>(origin, look); }
    // Writes name.png of the widget as it is painted now.
    void save(QWidget& widget, const QString& name) const;
};

// Starts loads with the demo service out of reach: every request that start() sends fails, as after
// a lost connection (nothing listens at the address it goes to).
void withServiceDown(const std::function<void()>& start);

// Runs the event loop until done() or the time-out, as the application's loop would.
void waitUntil(const std::function<bool()>& done, int timeoutMs);
void wait(int ms);

// Each feature's file registers its pictures once: static shots::Shooter shooter{"name", function}.
struct Shooter {
    Shooter(const char* name, std::function<void(const Shots&)> shoot);
};

} // namespace shots
