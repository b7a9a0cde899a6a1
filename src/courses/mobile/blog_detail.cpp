/*
 * Builds the phone article page from the arguments it was opened with: a titled bar stacked over a
 * scrolling body of picture, title, status, date row and text. The body is built once; afterwards
 * only the picture height and the gap below the text follow the window, through the size watch.
 * Each optional text falls back to an empty string, so a missing field leaves an empty label in
 * its place.
 */
#include "blog_detail.h"

#include "courses/course_texts.h"
#include "courses/pages/blog_picture.h"
#include "courses/pages/course_page_parts.h"

#include "core/log.h"
#include "widgets/background.h"
#include "widgets/icons.h"
#include "widgets/labels.h"
#include "widgets/page_app_bar.h"
#include "widgets/page_parts.h"
#include "widgets/theme.h"
#include "widgets/window_size_watch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

BlogDetail::BlogDetail(courses::pages::BlogDetailArgs args, QWidget* parent)
    : Page(parent)
    , m_args(std::move(args))
{
    log(QString::number(m_args.index));
    PageAppBar* bar = CoursePageParts::titledPage(m_args.blogTitle.value_or(QString()), this);
    m_back = bar->backButton();
    m_title = bar->title();
    QScrollArea* scroll = PageParts::scrollArea(theme::warmBackground(), this);
    scroll->setObjectName(QStringLiteral("blogScroll"));
    // buildBody has to run before the size watch exists, since it creates m_picture and m_footGap,
    // which the watch's callback writes to.
    scroll->setWidget(buildBody());

    PageParts::stackBarOverScroll(this, bar, scroll);

    // The watch is parented to the page, so it lives as long as the page; each window size it
    // reports resizes the picture and the foot gap.
    new WindowSizeWatch(this, [this](const QSize& window) { applyWindowSize(window); });
}

QAbstractButton* BlogDetail::backControl() const
{
    return m_back;
}

QWidget* BlogDetail::buildBody()
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(0);
    m_picture = new BlogPicture(CourseTexts::mediaUrl(m_args.blogImage), body);
    column->addWidget(m_picture);
    QLabel* title = Labels::wrapped(m_args.blogTitle.value_or(QString()), theme::font(22, QFont::Bold),
                                    theme::strongText(), body);
    title->setObjectName(QStringLiteral("blogTitle"));
    title->setContentsMargins(10, 10, 10, 10);
    column->addWidget(title);
    QLabel* status =
        Labels::make(m_args.blogStatus.value_or(QString()), theme::font(12), theme::grey(), body);
    status->setObjectName(QStringLiteral("blogStatus"));
    status->setContentsMargins(10, 0, 0, 0);
    column->addWidget(status);
    auto* dateRow = new QHBoxLayout;
    dateRow->setContentsMargins(8, 8, 8, 8);
    dateRow->setSpacing(5);
    auto* calendar = new QLabel(body);
    calendar->setPixmap(Icons::pixmap(QStringLiteral("calendar_today"), 16, theme::grey()));
    dateRow->addWidget(calendar);
    QLabel* date = Labels::make(CourseTexts::blogFeedDate(m_args.createdAt), theme::font(14),
                                theme::secondaryText(), body);
    date->setObjectName(QStringLiteral("blogDate"));
    // Stretch 1 gives the date label the rest of the row and keeps the calendar icon at its own
    // width.
    dateRow->addWidget(date, 1);
    column->addLayout(dateRow);
    QLabel* text =
        Labels::wrapped(m_args.blogDiscription.value_or(QString()), theme::font(16), theme::text(), body);
    text->setObjectName(QStringLiteral("blogText"));
    text->setContentsMargins(10, 10, 10, 10);
    column->addWidget(text);
    m_footGap = new QWidget(body);
    column->addWidget(m_footGap);
    column->addStretch(1);
    return body;
}

void BlogDetail::applyWindowSize(const QSize& window)
{
    // Both heights are fractions of the window height, truncated: an 800-pixel window gives a
    // 320-pixel picture and an 8-pixel gap.
    m_picture->setPictureHeight(int(window.height() * 0.4));
    m_footGap->setFixedHeight(int(window.height() * 0.01));
}
