#pragma once

#include "courses/pages/course_page_parts.h"
#include "courses/records.h"

#include "widgets/page.h"

#include <optional>

class HtmlView;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class RemoteImage;

// The phone course details page: the picture at the card's full width, the name, the price, the
// subtitle, the features and the description as HTML in a scrolling body, and "Enroll Now" fixed at
// the bottom, which opens the course's page of the web site in the browser.
class CourseDetails : public Page {
    Q_OBJECT
public:
    CourseDetails(const std::optional<QString>& courseName, courses::CoursesListModel course,
                  QWidget* parent = nullptr);

    QAbstractButton* backControl() const override;
    const courses::CoursesListModel& course() const { return m_course; }
    QLabel* title() const { return m_title; }
    QScrollArea* scrollArea() const { return m_scroll; }
    RemoteImage* picture() const { return m_picture; }
    QPushButton* enrollButton() const { return m_enroll; }
    HtmlView* subtitle() const { return m_html.subtitle; }
    HtmlView* features() const { return m_html.features; }
    HtmlView* description() const { return m_html.description; }

private:
    QWidget* buildBody();
    void applyWindowSize(const QSize& window);

    courses::CoursesListModel m_course;
    QToolButton* m_back = nullptr;
    QLabel* m_title = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_topGap = nullptr;
    RemoteImage* m_picture = nullptr;
    QPushButton* m_enroll = nullptr;
    CoursePageParts::CourseHtml m_html;
};
