#pragma once

#include "dashboard_metrics.h"

#include "shell/records.h"

#include <QList>
#include <QWidget>

class Carousel;
class CourseCard;
class DashboardDrillTiles;
class DashboardLectureRow;
class DashboardNotificationCard;
class ElevatedButtonWidget;
class FlowLayout;
class QSpacerItem;
class QVBoxLayout;

// The scrolling column of the dashboard, built once from one record: the banner carousel, the Daily
// Test block beside (or above) the notification card, the upcoming lectures and the course offers.
// A change of the window's size only moves and resizes what is there; nothing is rebuilt.
class DashboardContent : public QWidget {
    Q_OBJECT
public:
    DashboardContent(const shell::HomeModel& model, QObject* joinContext, QWidget* parent = nullptr);

    void applyMetrics(const DashboardMetrics& metrics);
    const DashboardMetrics& metrics() const { return m_metrics; }

    Carousel* carousel() const { return m_carousel; }
    QWidget* carouselBox() const { return m_carouselBox; }
    DashboardDrillTiles* drillTiles() const { return m_drillTiles; }
    DashboardNotificationCard* notificationCard() const { return m_notificationCard; }
    FlowLayout* wrapLayout() const { return m_wrap; }
    // Absent when the record has no upcoming lectures.
    ElevatedButtonWidget* lecturesViewMore() const { return m_lecturesViewMore; }
    const QList<DashboardLectureRow*>& lectureRows() const { return m_lectureRows; }
    // Absent when the student has purchases or the record has no course list.
    ElevatedButtonWidget* coursesViewMore() const { return m_coursesViewMore; }
    const QList<CourseCard*>& courseCards() const { return m_courseCards; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSpacerItem* addGap(QVBoxLayout* layout);
    void buildCarousel(const shell::HomeModel& model);
    QWidget* buildMainColumn(const shell::HomeModel& model, QObject* joinContext);
    void addLectures(QVBoxLayout* layout, const shell::HomeModel& model, QObject* joinContext);
    void addCourses(QVBoxLayout* layout, const shell::HomeModel& model);
    void placeCarousel();

    DashboardMetrics m_metrics;
    QVBoxLayout* m_layout = nullptr;
    QVBoxLayout* m_column = nullptr;
    QSpacerItem* m_topGap = nullptr;
    QSpacerItem* m_secondTopGap = nullptr;
    QSpacerItem* m_afterCarouselGap = nullptr;
    QSpacerItem* m_beforeRowGap = nullptr;
    QSpacerItem* m_beforeLecturesGap = nullptr;
    QSpacerItem* m_afterLecturesGap = nullptr;
    QSpacerItem* m_finalGap = nullptr;
    QWidget* m_carouselBox = nullptr;
    Carousel* m_carousel = nullptr;
    DashboardDrillTiles* m_drillTiles = nullptr;
    DashboardNotificationCard* m_notificationCard = nullptr;
    FlowLayout* m_wrap = nullptr;
    ElevatedButtonWidget* m_lecturesViewMore = nullptr;
    QList<DashboardLectureRow*> m_lectureRows;
    ElevatedButtonWidget* m_coursesViewMore = nullptr;
    QList<CourseCard*> m_courseCards;
};
