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
#include "widgets/theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

QScrollArea* CoursePageParts::scrollArea(const QColor& background, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Background::fill(scroll, background);
    Background::fill(scroll->viewport(), background);
    return scroll;
}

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

void CoursePageParts::gap(QBoxLayout* layout, int height)
{
    layout->addSpacing(height);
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
    if (Navigator* navigator = holders().service<Navigator>())
        navigator->open(page, args);
}

void CoursePageParts::enrol(const std::optional<int>& courseId)
{
    const std::optional<QString> link = CourseTexts::enrolmentLink(courseId);
    if (!link)
        return;
    if (LinkOpener* opener = holders().service<LinkOpener>())
        opener->launchURL(*link);
}

void CoursePageParts::stackBarOverScroll(QWidget* page, QWidget* bar, QScrollArea* scroll)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(scroll, 1);
}

FlowLayout* CoursePageParts::blockFlow(QWidget* first, QWidget* second, QWidget* parent)
{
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
    if (course.subtitle) {
        html.subtitle = courseHtml(*course.subtitle, parent);
        html.subtitle->setObjectName(QStringLiteral("subtitle"));
        column->addWidget(html.subtitle);
    }
    gap(column, 5);
    if (course.features) {
        QLabel* heading = Labels::make(QStringLiteral("Features"), theme::font(18, QFont::Bold),
                                       theme::defaultText(), parent);
        heading->setObjectName(QStringLiteral("featuresHeading"));
        column->addWidget(heading);
        gap(column, 10);
        html.features = courseHtml(*course.features, parent);
        html.features->setObjectName(QStringLiteral("features"));
        column->addWidget(html.features);
    }
    gap(column, 10);
    html.description = courseHtml(course.description.value_or(QString()), parent);
    html.description->setObjectName(QStringLiteral("description"));
    column->addWidget(html.description);
    return html;
}

void CoursePageParts::fillWithScroll(QWidget* pane, QScrollArea* scroll)
{
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

QVBoxLayout* CoursePageParts::listColumn(const QMargins& margins, int spacing)
{
    auto* column = new QVBoxLayout(new QWidget);
    column->setContentsMargins(margins);
    column->setSpacing(spacing);
    return column;
}

QWidget* CoursePageParts::replaceList(QWidget* old, QWidget* fresh)
{
    auto* layout = static_cast<QVBoxLayout*>(old->parentWidget()->layout());
    layout->replaceWidget(old, fresh);
    delete old;
    return fresh;
}

PageAppBar* CoursePageParts::titledPage(const QString& title, QWidget* page)
{
    Background::fill(page, theme::warmBackground());
    return titleBar(title, page);
}
