/*
 * Lays out and paints one course offer card. geometryFor computes every rectangle from the width
 * alone, and heightForWidth, resizeEvent and paintEvent all take it from there, so layout, child
 * placement and painting agree. The picture and the button are child widgets, while the name and
 * the price are drawn in paintEvent. The subtitle's rich-text view is made through a queued call
 * on first paint. After that, its height replaces the two reserved lines whenever it is larger.
 */
#include "dashboard_course_card.h"

#include "core/session.h"
#include "widgets/card_frame.h"
#include "widgets/html_view.h"
#include "widgets/remote_image.h"
#include "widgets/text_button.h"
#include "widgets/theme.h"

#include <QPainter>

namespace {

constexpr int padding = 12;
constexpr int pictureGap = 16;
constexpr int nameGap = 4;
constexpr int priceGap = 10;

const QFont& boldFont()
{
    static const QFont font = theme::font(16, QFont::Bold);
    return font;
}

// A missing or empty path gives an empty URL rather than the media base with a trailing slash.
QUrl mediaUrl(const std::optional<QString>& path)
{
    if (!path || path->isEmpty())
        return {};
    return QUrl(session().mediaBaseUrl + QLatin1Char('/') + *path);
}

} // namespace

// A missing name becomes empty, and a missing price leaves the "Rs. " prefix alone. The fixed,
// height-for-width policy makes layouts ask heightForWidth for the height.
DashboardCourseCard::DashboardCourseCard(const shell::Courses& course, std::function<void()> onViewDetails,
                                         QWidget* parent)
    : QWidget(parent)
    , m_name(course.courseName.value_or(QString()))
    , m_price(QStringLiteral("Rs. ") + course.fullPrice.value_or(QString()))
    , m_picture(new RemoteImage(mediaUrl(course.image), this))
    , m_viewDetails(new TextButton(QStringLiteral("View Details"), TextButton::Look::Outline, this))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_picture->setCornerRadius(theme::radius::tile);
    m_picture->setPlaceholderColor(theme::outline());
    m_picture->setFit(RemoteImage::Fit::Cover);
    m_subtitleHtml = course.subtitle;
    // An empty callback is allowed; the click then does nothing.
    connect(m_viewDetails, &QAbstractButton::clicked, this, [onViewDetails = std::move(onViewDetails)] {
        if (onViewDetails)
            onViewDetails();
    });
}

// The text column starts at inset + 128 (12 padding, 100 picture, 16 gap) and is width − 2 × inset
// − 140 wide, never under 60. Rows run: name, optional subtitle, a 10 px gap, then price and
// button together. The card ends 12 below the lower of the text and the picture, and the picture
// is centred vertically in the card.
DashboardCourseCard::Geometry DashboardCourseCard::geometryFor(int width) const
{
    Geometry g;
    const int inset = CardFrame::shadowSpace;
    const int left = inset + padding + pictureSize + pictureGap;
    const int textWidth = qMax(60, width - left - inset - padding);
    const QFontMetrics bold(boldFont());
    int y = inset + padding;
    g.name = QRect(left, y, textWidth, bold.height());
    y = g.name.bottom() + 1 + nameGap;
    if (m_subtitleHtml) {
        g.subtitle = QRect(left, y, textWidth, subtitleHeight(textWidth));
        y = g.subtitle.bottom() + 1;
    }
    y += priceGap;
    const QSize button = m_viewDetails->sizeHint();
    const int rowHeight = qMax(button.height(), bold.height());
    // The price gives up the button's width plus 8 px, so its ellipsis stops short of the button,
    // which is right-aligned in the text column.
    g.price = QRect(left, y, textWidth - button.width() - 8, rowHeight);
    g.button = QRect(left + textWidth - button.width(), y, button.width(), button.height());
    const int contentBottom = qMax(y + rowHeight, inset + padding + pictureSize);
    g.card = QRect(inset, inset, width - 2 * inset, contentBottom + padding - inset);
    g.picture =
        QRect(inset + padding, g.card.top() + (g.card.height() - pictureSize) / 2, pictureSize, pictureSize);
    return g;
}

// Two lines of the 14 px text are kept free, so the card keeps its height when the text arrives; a
// text that needs more (larger inline fonts) makes the card grow.
int DashboardCourseCard::subtitleHeight(int width) const
{
    const int reserved = 2 * QFontMetrics(theme::font(14)).lineSpacing() + 4;
    return m_subtitle ? qMax(reserved, m_subtitle->heightForWidth(width)) : reserved;
}

HtmlView* DashboardCourseCard::ensureSubtitle()
{
    // Returns the existing view, or null for a course without a subtitle; otherwise it builds the
    // view once.
    if (m_subtitle || !m_subtitleHtml)
        return m_subtitle;
    m_subtitle = new HtmlView(*m_subtitleHtml, courseTextStyle(true), this);
    // The view ignores the mouse, so presses on the text reach the card.
    m_subtitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_subtitle->setGeometry(geometryFor(width()).subtitle);
    m_subtitle->show();
    // The text may need more than the two reserved lines, so the layout is asked to query
    // heightForWidth again.
    updateGeometry();
    return m_subtitle;
}

int DashboardCourseCard::heightForWidth(int width) const
{
    // Adds the shadow room under the card and spaceBelow, the gap before the next card.
    return geometryFor(width).card.bottom() + 1 + CardFrame::shadowSpace + spaceBelow;
}

QSize DashboardCourseCard::sizeHint() const
{
    // The width is never below 320, which also covers a card that has not been resized yet.
    const int width = qMax(320, this->width());
    return {width, heightForWidth(width)};
}

void DashboardCourseCard::resizeEvent(QResizeEvent*)
{
    // Only the child widgets are placed here; the name and the price take their rectangles on each
    // paint.
    const Geometry g = geometryFor(width());
    m_picture->setGeometry(g.picture);
    if (m_subtitle)
        m_subtitle->setGeometry(g.subtitle);
    m_viewDetails->setGeometry(g.button);
}

void DashboardCourseCard::paintEvent(QPaintEvent*)
{
    // The flag allows only one queued request. Queuing keeps widget creation and the geometry
    // update out of the paint itself.
    if (m_subtitleHtml && !m_subtitle && !m_subtitleAsked) {
        m_subtitleAsked = true;
        QMetaObject::invokeMethod(
            this, [this] { ensureSubtitle(); }, Qt::QueuedConnection);
    }
    QPainter painter(this);
    const Geometry g = geometryFor(width());
    CardFrame::paint(painter, g.card, theme::radius::card, 2);
    const QFontMetrics bold(boldFont());
    painter.setFont(boldFont());
    painter.setPen(theme::text());
    painter.drawText(g.name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     bold.elidedText(m_name, Qt::ElideRight, g.name.width()));
    painter.drawText(g.price, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     bold.elidedText(m_price, Qt::ElideRight, g.price.width()));
}
