/*
 * Builds one page of the phone feed from a single article record and turns a tap on it into one of
 * two signals, chosen by where the release lands. The picture and the trailing gap are sized once
 * from the screen height passed in and do not follow later window changes. The text label takes
 * the remaining height and ignores its own height hint, so long text is clipped to the page
 * instead of growing it.
 */
#include "blog_feed_page.h"

#include "courses/course_texts.h"
#include "courses/pages/blog_picture.h"
#include "courses/pages/course_page_parts.h"

#include "core/log.h"
#include "widgets/icons.h"
#include "widgets/labels.h"
#include "widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

BlogFeedPage::BlogFeedPage(const courses::BlogListModel& blog, int screenHeight, QWidget* parent)
    : QWidget(parent)
    , m_picture(new BlogPicture(CourseTexts::mediaUrl(blog.blogImage), this))
{
    setObjectName(QStringLiteral("feedPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(0);
    m_picture->setPictureHeight(int(screenHeight * 0.4));
    column->addWidget(m_picture);

    m_title = Labels::wrapped(blog.blogTitle.value_or(QString()), theme::font(22, QFont::Bold),
                              theme::strongText(), this);
    m_title->setObjectName(QStringLiteral("blogTitle"));
    m_title->setContentsMargins(10, 10, 10, 10);
    column->addWidget(m_title);

    const QString date = CourseTexts::blogFeedDate(blog.createdAt);
    log(date);
    auto* dateRow = new QHBoxLayout;
    dateRow->setContentsMargins(8, 8, 8, 8);
    dateRow->setSpacing(5);
    auto* calendar = new QLabel(this);
    calendar->setPixmap(Icons::pixmap(QStringLiteral("calendar_today"), 16, theme::grey()));
    dateRow->addWidget(calendar);
    m_date = Labels::make(date, theme::font(14), theme::secondaryText(), this);
    m_date->setObjectName(QStringLiteral("blogDate"));
    dateRow->addWidget(m_date, 1);
    column->addLayout(dateRow);

    m_description =
        Labels::wrapped(blog.blogDiscription.value_or(QString()), theme::font(16), theme::text(), this);
    m_description->setObjectName(QStringLiteral("blogText"));
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_description->setContentsMargins(10, 10, 10, 10);
    m_description->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    column->addWidget(m_description, 1);
    column->addSpacing(int(screenHeight * 0.01));
}

void BlogFeedPage::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press keeps it from passing to the parent, so this widget also gets the
    // matching release.
    event->accept();
}

void BlogFeedPage::mouseReleaseEvent(QMouseEvent* event)
{
    // A release from another button, or outside the page after dragging off it, counts as no tap.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    const QPoint at = event->position().toPoint();
    // Child geometries are in this widget's coordinates, like the event position, so the hit tests
    // need no mapping.
    if (m_title->geometry().contains(at))
        return;
    if (m_description->geometry().contains(at)) {
        emit textTapped();
        return;
    }
    emit opened();
}
