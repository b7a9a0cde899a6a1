#pragma once

#include "shell/records.h"

#include <QList>
#include <QWidget>

class Carousel;
class DashboardDrillTiles;
class DashboardLectureRow;
class HomeCallBox;
class HomeCourseRow;
class HomeEntryCard;
class QAbstractButton;
class QLabel;
class QVBoxLayout;

// The scrolling column of the phone home, built once from one record: the greeting and the four entry
// cards, the banner carousel (the page's own, lent to each column), the daily drills, the upcoming
// lectures, the course offers for a student without purchases and the call-us box. A change of the
// window's width only resizes what is there.
class HomeContent : public QWidget {
    Q_OBJECT
public:
    static constexpr int carouselHeight = 150;
    static constexpr int sideMargin = 12;

    // The carousel is placed in the column when the record has banners; the column never deletes it.
    HomeContent(const shell::HomeModel& model, Carousel* carousel, QObject* joinContext,
                QWidget* parent = nullptr);
    ~HomeContent() override;

    void applyWindowWidth(int width);
    // Gives the carousel back to owner before the column goes.
    void releaseCarousel(QWidget* owner);

    QLabel* greeting() const { return m_greeting; }
    QLabel* greetingLine() const { return m_greetingLine; }
    const QList<HomeEntryCard*>& entryCards() const { return m_entryCards; }
    // Absent when the record has no banners.
    QWidget* carouselBox() const { return m_carouselBox; }
    DashboardDrillTiles* drillTiles() const { return m_drillTiles; }
    const QList<DashboardLectureRow*>& lectureRows() const { return m_lectureRows; }
    QAbstractButton* lecturesViewMore() const { return m_lecturesViewMore; }
    const QList<HomeCourseRow*>& courseRows() const { return m_courseRows; }
    QAbstractButton* coursesViewMore() const { return m_coursesViewMore; }
    HomeCallBox* callBox() const { return m_callBox; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addPadded(QWidget* widget, int spaceAfter = 0);
    void addGreeting();
    void addEntryCards();
    void addCarousel(const shell::HomeModel& model);
    void addLectures(const shell::HomeModel& model, QObject* joinContext);
    void addCourses(const shell::HomeModel& model);
    QLabel* heading(const QString& text, const QString& name);
    QAbstractButton* viewMore(const QString& name);

    QVBoxLayout* m_layout;
    Carousel* m_carousel = nullptr;
    QLabel* m_greeting = nullptr;
    QLabel* m_greetingLine = nullptr;
    QList<HomeEntryCard*> m_entryCards;
    QWidget* m_carouselBox = nullptr;
    DashboardDrillTiles* m_drillTiles = nullptr;
    QList<DashboardLectureRow*> m_lectureRows;
    QAbstractButton* m_lecturesViewMore = nullptr;
    QList<HomeCourseRow*> m_courseRows;
    QAbstractButton* m_coursesViewMore = nullptr;
    HomeCallBox* m_callBox = nullptr;
    int m_pressX = 0;
    bool m_carouselPressed = false;
};
