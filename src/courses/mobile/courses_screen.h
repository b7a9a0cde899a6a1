#pragma once

#include "widgets/page.h"

#include <QList>
#include <QPointer>

class CourseCard;
class CoursesDetailsProveder;
class QLabel;
class QScrollArea;
class QToolButton;

// The phone course catalogue: the title bar reads the title and " Courses"; below it one card per course
// (picture, name, two lines of subtitle, price and a forward arrow), a tap on which opens the course's
// details. No ring: while the catalogue loads, and when it is empty, only the title bar shows.
class CoursesScreen : public Page {
    Q_OBJECT
public:
    explicit CoursesScreen(const QString& title, QWidget* parent = nullptr);

    QAbstractButton* backControl() const override;
    QLabel* title() const { return m_title; }
    QScrollArea* scrollArea() const { return m_scroll; }
    const QList<CourseCard*>& cards() const { return m_cards; }

private:
    void refresh();

    QPointer<CoursesDetailsProveder> m_holder;
    QToolButton* m_back = nullptr;
    QLabel* m_title = nullptr;
    QScrollArea* m_scroll = nullptr;
    QList<CourseCard*> m_cards;
};
