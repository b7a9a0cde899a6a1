#pragma once

#include "dashboard_content.h"
#include "dashboard_metrics.h"

#include <QPointer>
#include <QWidget>

class HomeScreenProvider;
class LoadingStack;
class ProgressRing;
class QScrollArea;

// The desktop home pane: a spinner while the dashboard record loads, otherwise a white scrolling column
// built from the record (banners, daily drills, notifications, upcoming lectures, course offers). It
// rebuilds when the holder announces a new record and follows the size of the window it stands in
// (not its own) without rebuilding.
class Dashboard : public QWidget {
    Q_OBJECT
public:
    explicit Dashboard(QWidget* parent = nullptr);
    ~Dashboard() override;

    bool showsSpinner() const;
    ProgressRing* spinner() const;
    QScrollArea* scrollArea() const { return m_scroll; }
    // The column of the last record; absent before the first record is shown.
    DashboardContent* content() const { return m_content; }
    // How many times the column was built.
    int buildCount() const { return m_builds; }

private:
    void refresh();
    void rebuild();
    void applyWindowSize();

    QPointer<HomeScreenProvider> m_holder;
    QScrollArea* m_scroll;
    LoadingStack* m_body;
    QPointer<DashboardContent> m_content;
    int m_builds = 0;
};
