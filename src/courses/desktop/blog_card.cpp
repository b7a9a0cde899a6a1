/*
 * Draws one desktop blog card: the picture, the wrapped title, a slug row and a date row, each row
 * with a small symbol. applyWindowHeight sets the picture height and the two gaps from the window
 * height. A left press and release inside the card emits tapped.
 */
#include "blog_card.h"

#include "courses/course_texts.h"
#include "courses/pages/course_page_parts.h"
#include "courses/pages/course_symbols.h"

#include "widgets/elided_label.h"
#include "widgets/icons.h"
#include "widgets/labels.h"
#include "widgets/remote_image.h"
#include "widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// The icon keeps its own width, and the text gets stretch factor 1 for the rest of the row.
QHBoxLayout* symbolRow(const QPixmap& symbol, QLabel* text, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(5);
    auto* icon = new QLabel(parent);
    icon->setPixmap(symbol);
    row->addWidget(icon);
    row->addWidget(text, 1);
    return row;
}

} // namespace

BlogCard::BlogCard(const courses::BlogListModel& blog, QWidget* parent)
    : CardFrame(theme::radius::card, 3, parent)
    , m_blog(blog)
    , m_picture(new RemoteImage(CourseTexts::mediaUrl(blog.blogImage), this))
{
    setObjectName(QStringLiteral("blogCard"));
    setCursor(Qt::PointingHandCursor);
    // The fixed width is cardWidth plus shadowSpace on each side, so the drawn card is cardWidth
    // wide within its shadow.
    setFixedWidth(cardWidth + 2 * shadowSpace);
    m_picture->setFit(RemoteImage::Fit::Fill);
    m_picture->setPlaceholderColor(theme::outline());
    // Presses on the picture pass through to the card, so a tap on the picture also counts as a
    // tap on the card.
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* column = new QVBoxLayout(this);
    const int inner = shadowSpace + 17;
    column->setContentsMargins(inner, inner, inner, inner);
    column->setSpacing(0);
    column->addWidget(m_picture);
    column->addSpacing(10);
    m_title = Labels::make(blog.blogTitle.value_or(QString()), theme::font(18, QFont::Medium),
                           theme::defaultText(), this);
    m_title->setObjectName(QStringLiteral("blogTitle"));
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    // The gap is an empty widget whose height applyWindowHeight sets later.
    m_gapAfterTitle = new QWidget(this);
    column->addWidget(m_gapAfterTitle);
    QLabel* slug =
        Labels::style(new ElidedLabel(blog.slug.value_or(QString()), this), theme::font(16), theme::text());
    slug->setObjectName(QStringLiteral("slug"));
    column->addLayout(symbolRow(CourseSymbols::category(15, theme::text()), slug, this));
    m_gapAfterSlug = new QWidget(this);
    column->addWidget(m_gapAfterSlug);
    m_date = Labels::make(CourseTexts::blogCardDate(blog.createdAt), theme::font(16), theme::secondaryText(),
                          this);
    m_date->setObjectName(QStringLiteral("blogDate"));
    column->addLayout(
        symbolRow(Icons::pixmap(QStringLiteral("calendar_today"), 15, theme::grey()), m_date, this));
}

void BlogCard::applyWindowHeight(int height)
{
    // The values are truncated: a height of 800 gives a 240-pixel picture and 16-pixel gaps, and
    // 750 gives 225 and 15.
    m_picture->setFixedHeight(int(height * 0.3));
    m_gapAfterTitle->setFixedHeight(int(height * 0.02));
    m_gapAfterSlug->setFixedHeight(int(height * 0.02));
}

// The card takes the press, so that the release that makes the tap comes back to it.
void BlogCard::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void BlogCard::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the card, after dragging off it, or with another button emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit tapped();
}
