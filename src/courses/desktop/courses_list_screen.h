#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class CourseCard;
class CoursesDetailsProveder;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// The desktop pane "CourseList": the heading "Courses" and below it one card per course of the
// catalogue, each with "View Details", which opens the course's details page. It shows no ring: while
// the catalogue loads, and when it is empty, only the heading stands. It rebuilds when the holder
// notifies.
class CoursesListScreen : public QWidget {
    Q_OBJECT
public:
    explicit CoursesListScreen(QWidget* parent = nullptr);

    QScrollArea* scrollArea() const { return m_scroll; }
    QLabel* heading() const { return m_heading; }
    const QList<CourseCard*>& cards() const { return m_cards; }

private:
    void refresh();

    QPointer<CoursesDetailsProveder> m_holder;
    QScrollArea* m_scroll;
    QLabel* m_heading = nullptr;
    QWidget* m_cardColumn = nullptr;
    QList<CourseCard*> m_cards;
};
