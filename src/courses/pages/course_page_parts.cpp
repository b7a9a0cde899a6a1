/*
 * Builds the shared widgets of the course, order and blog pages with fixed fonts, colours and
 * object names, and routes page opening and enrolment through services looked up in the holder
 * registry. Each factory creates its widget under the given parent and returns it; addCourseHtml
 * also adds what it makes to the caller's column.
 */
#include "course_page_parts.h"

#include "courses/course_texts.h"

#include "core/holder_registry.h"
#include "core/messages.h"
#include "platform/link_opener.h"
#include "widgets/background.h"
#include "widgets/elided_label.h"
#include "widgets/flow_layout.h"
#include "widgets/html_view.h"
#include "widgets/labels.h"
#include "widgets/navigator.h"
#include "widgets/page_app_bar.h"
#include "widgets/page_parts.h"
#include "widgets/theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

QLabel* CoursePageParts::loadFailed(QWidget* parent)
{
    QLabel* text = Labels::make(QString::fromLatin1(Messages::loadFailedText), theme::font(16),
                                theme::secondaryText(), parent);
    text->setObjectName(QStringLiteral("loadFailed"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->hide();
    return text;
}

PageAppBar* CoursePageParts::titleBar(const QString& title, QWidget* parent)
{
    auto* bar = new PageAppBar(title, PageAppBar::Look{40, 16, true}, parent);
    bar->title()->setFont(theme::font(18, QFont::Bold));
    return bar;
}

HtmlView* CoursePageParts::courseHtml(const QString& html, QWidget* parent)
{
    return new HtmlView(html, courseTextStyle(false), parent);
}

QPushButton* CoursePageParts::enrollButton(int cornerRadius, QWidget* parent)
{
    auto* button = new QPushButton(QStringLiteral("Enroll Now"), parent);
    button->setObjectName(QStringLiteral("enrollNow"));
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(40);
    button->setFont(theme::font(14, QFont::Bold));
    // The pressed state uses the brand colour made 30% lighter by lighter(130); the corner radius
    // comes from the caller.
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                         "border-radius: %2px; }"
                                         "QPushButton:pressed { background: %3; }")
                              .arg(theme::brandName())
                              .arg(cornerRadius)
                              .arg(theme::brand().lighter(130).name()));
    return button;
}

void CoursePageParts::open(const QString& page, const QVariantMap& args)
{
    // Without a registered Navigator the call does nothing.
    if (Navigator* navigator = holders().service<Navigator>())
        navigator->open(page, args);
}

void CoursePageParts::enrol(const std::optional<int>& courseId)
{
    // When CourseTexts gives no link nothing is opened, and likewise when no LinkOpener is
    // registered.
    const std::optional<QString> link = CourseTexts::enrolmentLink(courseId);
    if (!link)
        return;
    if (LinkOpener* opener = holders().service<LinkOpener>())
        opener->launchURL(*link);
}

FlowLayout* CoursePageParts::blockFlow(QWidget* first, QWidget* second, QWidget* parent)
{
    // The caller gets only the layout; the new widget holding it is reached as the layout's
    // parentWidget().
    auto* blocks = new QWidget(parent);
    auto* flow = new FlowLayout(blocks);
    flow->setArrangement(FlowLayout::Arrangement::Start);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->addWidget(first, FlowLayout::FullWidth);
    flow->addWidget(second, FlowLayout::FullWidth);
    return flow;
}

CoursePageParts::CourseHtml
CoursePageParts::addCourseHtml(QBoxLayout* column, const courses::CoursesListModel& course, QWidget* parent)
{
    CourseHtml html;
    // Each part is added to the column as it is made, so the column reads subtitle, gap, features
    // heading and text, gap, description.
    if (course.subtitle) {
        html.subtitle = courseHtml(*course.subtitle, parent);
        html.subtitle->setObjectName(QStringLiteral("subtitle"));
        column->addWidget(html.subtitle);
    }
    // The 5 px gap is added even without a subtitle, as is the 10 px gap below.
    PageParts::gap(column, 5);
    if (course.features) {
        QLabel* heading = Labels::make(QStringLiteral("Features"), theme::font(18, QFont::Bold),
                                       theme::defaultText(), parent);
        heading->setObjectName(QStringLiteral("featuresHeading"));
        column->addWidget(heading);
        PageParts::gap(column, 10);
        html.features = courseHtml(*course.features, parent);
        html.features->setObjectName(QStringLiteral("features"));
        column->addWidget(html.features);
    }
    PageParts::gap(column, 10);
    // The description is always made, empty when the course has none, so html.description is never
    // null.
    html.description = courseHtml(course.description.value_or(QString()), parent);
    html.description->setObjectName(QStringLiteral("description"));
    column->addWidget(html.description);
    return html;
}

PageAppBar* CoursePageParts::titledPage(const QString& title, QWidget* page)
{
    // Fills the page widget itself with the warm colour; the bar is only created as its child.
    Background::fill(page, theme::warmBackground());
    return titleBar(title, page);
}
