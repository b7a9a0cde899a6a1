#pragma once

#include "app_routes.h"

#include <QString>
#include <QVariantMap>

class Navigator;

// What both screen sets' routes do alike: the reloads of the shell's records and the pages that serve
// both sets. Pages are opened on the registry's navigator.
class CommonRoutes : public AppRoutes {
public:
    void reloadDashboard() override;
    void reloadNotifications() override;
    void showScore(const exams::pages::ScoreArgs& args) override;
    void showDrillResult(const drills::pages::DrillResultArgs& args) override;

protected:
    static void open(const QString& page, const QVariantMap& args = {});
    // The stack back to the splash, then page on top.
    static void restartAt(const QString& page);
    static void switchPane(const QString& screenName);
    static void loadCourseCatalogue();
};
