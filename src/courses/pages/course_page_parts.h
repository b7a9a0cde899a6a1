#pragma once

#include "courses/records.h"

#include <QFont>
#include <QString>
#include <QVariantMap>

#include <optional>

class FlowLayout;
class HtmlView;
class PageAppBar;
class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// The pieces the course, order and blog pages of both sets are built from, so they look alike; their
// scrolling columns and card lists are the shared PageParts.
class CoursePageParts {
public:
    // The load-failed message of an empty list, centred and wrapping; hidden until a page shows it.
    static QLabel* loadFailed(QWidget* parent);
    // The white bar of a detail page: the back arrow (40) and the title in bold 18, not centred.
    static PageAppBar* titleBar(const QString& title, QWidget* parent);
    // A page on the warm off-white under the white bar with the title.
    static PageAppBar* titledPage(const QString& title, QWidget* page);
    // Course HTML (subtitle, features, description) with the course text rules, full length.
    static HtmlView* courseHtml(const QString& html, QWidget* parent);
    // The two blocks of a desktop detail page, each a full row of a flow the page then sizes.
    static FlowLayout* blockFlow(QWidget* first, QWidget* second, QWidget* parent);

    // The rich texts of a course detail page, as added to its text column.
    struct CourseHtml {
        HtmlView* subtitle = nullptr; // absent for a course without a subtitle
        HtmlView* features = nullptr; // absent for a course without features, with its heading
        HtmlView* description = nullptr;
    };
    // The subtitle, the "Features" heading with the features and the description, spaced as the
    // detail pages of both sets show them.
    static CourseHtml addCourseHtml(QBoxLayout* column, const courses::CoursesListModel& course,
                                    QWidget* parent);
    // The filled "Enroll Now" of the course detail pages.
    static QPushButton* enrollButton(int cornerRadius, QWidget* parent);

    // Opens a page of the navigator by name, as a card's tap does.
    static void open(const QString& page, const QVariantMap& args);
    // The course's enrolment page in the browser, through the link opener; nothing without an id.
    static void enrol(const std::optional<int>& courseId);
};
