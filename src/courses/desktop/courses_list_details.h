#pragma once

#include "courses/pages/course_page_parts.h"
#include "courses/records.h"

#include "widgets/page.h"

#include <optional>

class FlowLayout;
class HtmlView;
class QLabel;
class QPushButton;
class QToolButton;
class RemoteImage;

// The desktop course details page, over the whole window: the picture block and the text block side by
// side from a window 900 wide (each 1 / 2.3 of it), one under the other below that (each the window
// wide), then the name, the price with "/-", the subtitle, the features and the description as HTML,
// and "Enroll Now", which opens the course's page of the web site in the browser.
class CoursesListDetails : public Page {
    Q_OBJECT
public:
    static constexpr int sideBySideFrom = 900;

    CoursesListDetails(const std::optional<QString>& courseName, courses::CoursesListModel course,
                       QWidget* parent = nullptr);

    QAbstractButton* backControl() const override;
    const courses::CoursesListModel& course() const { return m_course; }
    QLabel* title() const { return m_title; }
    QWidget* pictureBlock() const { return m_pictureBlock; }
    QWidget* textBlock() const { return m_textBlock; }
    RemoteImage* picture() const { return m_picture; }
    QPushButton* enrollButton() const { return m_enroll; }
    HtmlView* subtitle() const { return m_html.subtitle; }
    HtmlView* features() const { return m_html.features; }
    HtmlView* description() const { return m_html.description; }

private:
    QWidget* buildPictureBlock();
    QWidget* buildTextBlock();
    void applyWindowSize(const QSize& window);

    courses::CoursesListModel m_course;
    QToolButton* m_back = nullptr;
    QLabel* m_title = nullptr;
    FlowLayout* m_blocks = nullptr;
    QWidget* m_pictureBlock = nullptr;
    QWidget* m_textBlock = nullptr;
    RemoteImage* m_picture = nullptr;
    QPushButton* m_enroll = nullptr;
    CoursePageParts::CourseHtml m_html;
};
