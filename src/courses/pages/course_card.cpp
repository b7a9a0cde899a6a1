/*
 * Lays out and paints a course card: geometryFor() computes every rectangle from the width and the
 * Look, and heightForWidth, resizeEvent, paintEvent and the box accessors all call it, so the
 * layout lives in one place. The name, price and arrow are painted directly, while the picture,
 * the optional button and the subtitle are child widgets. The first paint queues ensureSubtitle(),
 * which builds, places and shows the subtitle and calls updateGeometry().
 */
#include "course_card.h"

#include "course_symbols.h"
#include "widgets/card_frame.h"
#include "widgets/html_view.h"

#include "widgets/remote_image.h"
#include "widgets/text_button.h"
#include "widgets/theme.h"
#include "widgets/wrapped_text.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int arrowSize = 20;

} // namespace

CourseCard::CourseCard(Content content, Look look, QWidget* parent)
    : QWidget(parent)
    , m_content(std::move(content))
    , m_look(look)
    , m_picture(new RemoteImage(m_content.picture, this))
{
    setObjectName(QStringLiteral("courseCard"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_picture->setCornerRadius(theme::radius::tile);
    m_picture->setPlaceholderColor(theme::outline());
    m_picture->setFit(m_look.pictureFit);
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The button exists only for ViewDetails; with other actions m_viewDetails stays null, which
    // geometryFor treats as a button of size zero.
    if (m_look.action == Action::ViewDetails) {
        m_viewDetails = new TextButton(QStringLiteral("View Details"), TextButton::Look::Outline, this);
        m_viewDetails->setObjectName(QStringLiteral("viewDetails"));
        m_viewDetails->setPadding(m_look.buttonPadding.width(), m_look.buttonPadding.height());
        connect(m_viewDetails, &QAbstractButton::clicked, this, &CourseCard::viewDetails);
    }
    if (m_look.action == Action::Arrow)
        setCursor(Qt::PointingHandCursor);
}

const QFont& CourseCard::lineFont()
{
    static const QFont font = theme::font(16, QFont::Bold);
    return font;
}

void CourseCard::paintLine(QPainter& painter, const QRect& rect, const QString& text)
{
    painter.setFont(lineFont());
    painter.setPen(theme::text());
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetrics(lineFont()).elidedText(text, Qt::ElideRight, rect.width()));
}

int CourseCard::wrappedHeight(const QString& text, int width)
{
    // At least one line high, so an empty name still takes a line.
    return qMax(QFontMetrics(lineFont()).height(), WrappedText(text, lineFont(), width).height());
}

void CourseCard::paintWrapped(QPainter& painter, const QRect& rect, const QString& text)
{
    painter.setPen(theme::text());
    WrappedText(text, lineFont(), rect.width()).paint(painter, rect, Qt::AlignLeft | Qt::AlignTop);
}

int CourseCard::subtitleHeight(const HtmlView* subtitle, int width)
{
    // Before the rich text exists, the reserved height alone counts.
    const int reserved = 2 * QFontMetrics(theme::font(14)).lineSpacing() + 4;
    return subtitle ? qMax(reserved, subtitle->heightForWidth(width)) : reserved;
}

HtmlView* CourseCard::makeSubtitle(const QString& html, QWidget* card)
{
    auto* subtitle = new HtmlView(html, courseTextStyle(true), card);
    subtitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    return subtitle;
}

CourseCard::Geometry CourseCard::geometryFor(int width) const
{
    Geometry g;
    const int padding = m_look.padding;
    const int inset = CardFrame::shadowSpace;
    // Text starts after the shadow space, the padding, the picture and the gap; with the default
    // Look that is the shadow space plus 8 + 100 + 10 = 118.
    const int left = inset + padding + m_look.picture.width() + m_look.pictureGap;
    const int arrowRoom = m_look.action == Action::Arrow ? arrowSize + padding : 0;
    // The text column never drops below 60 px, even when the card is narrower than its fixed
    // parts.
    const int rest = qMax(60, width - left - inset - padding - arrowRoom);
    int textWidth = rest;
    if (m_look.columnOfWindow > 0) {
        const QWidget* w = window();
        // With a window share set, the column is that fraction of the window width, kept between
        // 60 and the room left; 0.4 of a 1000 px window gives 400 when 400 fits.
        textWidth = qBound(60, int(w->width() * m_look.columnOfWindow), rest);
    }
    const QFontMetrics bold(lineFont());
    int y = inset + padding;
    g.name = QRect(left, y, textWidth, m_look.wrapName ? nameHeight(textWidth) : bold.height());
    y = g.name.bottom() + 1 + m_look.nameGap;
    if (m_content.subtitleHtml) {
        g.subtitle = QRect(left, y, textWidth, subtitleHeight(m_subtitle, textWidth));
        y = g.subtitle.bottom() + 1;
    }
    y += m_look.priceGap;
    const QSize button = m_viewDetails ? m_viewDetails->sizeHint() : QSize(0, 0);
    const int buttonGap = m_viewDetails ? 8 : 0;
    // On a narrow phone the price and "View Details" may not both fit on one line: the button then
    // stands below the price, so that neither is cut.
    const bool buttonBelow =
        m_viewDetails && bold.horizontalAdvance(m_content.price) + buttonGap + button.width() > textWidth;
    int rowHeight = qMax(button.height(), bold.height());
    if (buttonBelow) {
        g.price = QRect(left, y, textWidth, bold.height());
        g.button = QRect(left + textWidth - button.width(), g.price.bottom() + 1 + 4, button.width(),
                         button.height());
        rowHeight = g.button.bottom() + 1 - y;
    } else {
        // Side by side, the price is narrowed by the button and its 8 px gap, so a long price is
        // elided before it reaches the button.
        g.price = QRect(left, y, textWidth - button.width() - buttonGap, rowHeight);
        if (m_viewDetails)
            g.button = QRect(left + textWidth - button.width(), y, button.width(), button.height());
    }
    // The card reaches as low as the texts or the picture, whichever is lower, and the picture is
    // then centred vertically in it.
    const int contentBottom = qMax(y + rowHeight, inset + padding + m_look.picture.height());
    g.card = QRect(inset, inset, width - 2 * inset, contentBottom + padding - inset);
    g.picture = QRect(QPoint(inset + padding, g.card.top() + (g.card.height() - m_look.picture.height()) / 2),
                      m_look.picture);
    // arrowRoom is nonzero only for Action::Arrow, so only those cards get an arrow rectangle;
    // paintEvent skips the empty one.
    if (arrowRoom)
        g.arrow = QRect(g.card.right() - padding - arrowSize, g.card.center().y() - arrowSize / 2, arrowSize,
                        arrowSize);
    return g;
}

int CourseCard::nameHeight(int width) const
{
    // Layouts ask for the height again and again at one width: the wrap is worked out once per width.
    if (width != m_nameLayoutWidth) {
        // Mutable because geometryFor is const; the cache is keyed by the width alone, as the name
        // and font are fixed once the card is built.
        m_nameLayoutWidth = width;
        m_nameLayoutHeight = wrappedHeight(m_content.name, width);
    }
    return m_nameLayoutHeight;
}

HtmlView* CourseCard::ensureSubtitle()
{
    // Returns the existing widget, or null for a course without a subtitle, so repeated calls
    // build it at most once.
    if (m_subtitle || !m_content.subtitleHtml)
        return m_subtitle;
    m_subtitle = makeSubtitle(*m_content.subtitleHtml, this);
    m_subtitle->setObjectName(QStringLiteral("subtitle"));
    m_subtitle->setGeometry(geometryFor(width()).subtitle);
    m_subtitle->show();
    // The rich text may need more than the reserved two lines, so the layout is asked to query
    // heightForWidth again.
    updateGeometry();
    return m_subtitle;
}

QRect CourseCard::textColumn() const
{
    const Geometry g = geometryFor(width());
    return g.name.united(g.price);
}

QRect CourseCard::nameBox() const
{
    return geometryFor(width()).name;
}

QRect CourseCard::priceBox() const
{
    return geometryFor(width()).price;
}

int CourseCard::heightForWidth(int width) const
{
    return geometryFor(width).card.bottom() + 1 + CardFrame::shadowSpace + m_look.spaceBelow;
}

QSize CourseCard::sizeHint() const
{
    // Before the first resize the width may be tiny, so at least 320 is used.
    const int width = qMax(320, this->width());
    return {width, heightForWidth(width)};
}

void CourseCard::resizeEvent(QResizeEvent*)
{
    const Geometry g = geometryFor(width());
    m_picture->setGeometry(g.picture);
    if (m_subtitle)
        m_subtitle->setGeometry(g.subtitle);
    if (m_viewDetails)
        m_viewDetails->setGeometry(g.button);
}

// The card takes the press, so that the release that makes the tap comes back to it.
void CourseCard::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void CourseCard::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must land inside the card, so a press dragged off the card cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        m_look.action == Action::Arrow)
        emit tapped();
    // A tap on a card without an action changes nothing.
}

void CourseCard::paintEvent(QPaintEvent*)
{
    // m_subtitleAsked keeps each later paint from queueing another build before the queued call
    // has run.
    if (m_content.subtitleHtml && !m_subtitle && !m_subtitleAsked) {
        m_subtitleAsked = true;
        // Queued, so the widget is built after this paint has returned to the event loop.
        QMetaObject::invokeMethod(
            this, [this] { ensureSubtitle(); }, Qt::QueuedConnection);
    }
    QPainter painter(this);
    const Geometry g = geometryFor(width());
    CardFrame::paint(painter, g.card, theme::radius::card, 2);
    if (m_look.wrapName)
        paintWrapped(painter, g.name, m_content.name);
    else
        paintLine(painter, g.name, m_content.name);
    paintLine(painter, g.price, m_content.price);
    if (!g.arrow.isEmpty())
        painter.drawPixmap(g.arrow, CourseSymbols::forwardArrow(arrowSize, theme::text()));
}
