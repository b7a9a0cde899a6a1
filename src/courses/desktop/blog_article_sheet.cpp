/*
 * Builds the full-article view of the desktop blog's side sheet from one article record. A back
 * button at the top only emits backRequested; the owner of the sheet decides what closing means.
 * Below it a shadowed card stacks the picture, the title, a calendar row with the date, a heading
 * and the article's text. The card sits in a margined row, and a final stretch keeps everything at
 * the top.
 */
#include "blog_article_sheet.h"

#include "courses/course_texts.h"
#include "courses/pages/course_page_parts.h"

#include "widgets/card_frame.h"
#include "widgets/icons.h"
#include "widgets/labels.h"
#include "widgets/remote_image.h"
#include "widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

BlogArticleSheet::BlogArticleSheet(const courses::BlogListModel& blog, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("articleSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(0);
    auto* back = new QToolButton(this);
    back->setObjectName(QStringLiteral("sheetBack"));
    back->setAutoRaise(true);
    back->setIconSize({24, 24});
    back->setIcon(Icons::icon(QStringLiteral("arrow_back"), 24, theme::defaultText()));
    back->setCursor(Qt::PointingHandCursor);
    // The sheet does not close itself; it only forwards the click as backRequested.
    connect(back, &QToolButton::clicked, this, &BlogArticleSheet::backRequested);
    column->addWidget(back, 0, Qt::AlignLeft);
    column->addSpacing(10);

    auto* card = new CardFrame(theme::radius::card, 3, this);
    auto* cardColumn = new QVBoxLayout(card);
    // The content margin adds 17 pixels to the frame's shadowSpace, so text and picture stay clear
    // of the drawn shadow.
    const int inner = CardFrame::shadowSpace + 17;
    cardColumn->setContentsMargins(inner, inner, inner, inner);
    cardColumn->setSpacing(0);
    // With no image path mediaUrl gives an empty URL; the placeholder colour and the fixed height
    // keep the 200-pixel area in place.
    auto* picture = new RemoteImage(CourseTexts::mediaUrl(blog.blogImage), card);
    picture->setObjectName(QStringLiteral("sheetPicture"));
    picture->setFit(RemoteImage::Fit::Fill);
    picture->setPlaceholderColor(theme::outline());
    picture->setFixedHeight(200);
    cardColumn->addWidget(picture);
    cardColumn->addSpacing(20);
    QLabel* title = Labels::make(blog.blogTitle.value_or(QString()), theme::font(22, QFont::Bold),
                                 theme::defaultText(), card);
    title->setObjectName(QStringLiteral("sheetTitle"));
    title->setWordWrap(true);
    cardColumn->addWidget(title);
    cardColumn->addSpacing(20);
    auto* dateRow = new QHBoxLayout;
    dateRow->setSpacing(20);
    auto* calendar = new QLabel(card);
    calendar->setPixmap(Icons::pixmap(QStringLiteral("calendar_today"), 18, theme::grey()));
    dateRow->addWidget(calendar);
    // The date is the day as the service wrote it; when it cannot be read the label is empty and
    // the row shows the calendar icon alone.
    QLabel* date = Labels::make(CourseTexts::blogCardDate(blog.createdAt), theme::font(16),
                                theme::secondaryText(), card);
    date->setObjectName(QStringLiteral("sheetDate"));
    // The stretch factor 1 gives the date the rest of the row, keeping the icon at its own width
    // on the left.
    dateRow->addWidget(date, 1);
    cardColumn->addLayout(dateRow);
    cardColumn->addSpacing(20);
    cardColumn->addWidget(Labels::make(QStringLiteral("Description "), theme::font(18, QFont::Medium),
                                       theme::defaultText(), card));
    cardColumn->addSpacing(10);
    QLabel* text =
        Labels::make(blog.blogDiscription.value_or(QString()), theme::font(18), theme::secondaryText(), card);
    text->setObjectName(QStringLiteral("sheetDescription"));
    text->setWordWrap(true);
    cardColumn->addWidget(text);
    cardColumn->addSpacing(40);

    // The card sits in its own row with 30-pixel side and 20-pixel top and bottom margins inside
    // the column.
    auto* cardRow = new QHBoxLayout;
    cardRow->setContentsMargins(30, 20, 30, 20);
    cardRow->addWidget(card);
    column->addLayout(cardRow);
    // The stretch takes the spare height, so the sheet's content stays at the top.
    column->addStretch(1);
}
