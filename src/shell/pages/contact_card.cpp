/*
 * Shows the service's support contacts as a column: three text lines with tinted badges (address,
 * mail, phone), then a "Follow us" row of social picture buttons and a "For any inquiry" row with
 * a phone badge and a WhatsApp picture. Every link is built by a static function from a build
 * setting. Lines that have a link become tappable through this card's event filter, and buttons
 * use their clicked signal. Both paths end in open(), which hands the link to the LinkOpener
 * service if the registry has one. The card's style sheet picks out lines by object name, so the
 * names passed to buildLine decide which lines get the hover wash.
 */
#include "contact_card.h"

#include "build_settings.h"

#include "core/holder_registry.h"
#include "platform/link_opener.h"
#include "widgets/icons.h"
#include "widgets/labels.h"
#include "widgets/theme.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

constexpr int badgeSize = 40;
constexpr int symbolSize = 22;
constexpr int pictureSize = 36;
constexpr int whatsAppHeight = 25;

// A circular badge behind a symbol: tinted with the symbol in the brand colour, or filled with the
// symbol in white.
QPixmap badge(const QString& icon, bool filled)
{
    // qGuiApp is null before the application object exists, so the ratio falls back to 1. The
    // pixmap holds device pixels but paints at the logical size: at ratio 2 it is 80 x 80 pixels
    // shown as 40 x 40.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap picture(qRound(badgeSize * ratio), qRound(badgeSize * ratio));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(filled ? theme::brand() : theme::contactTint());
    painter.drawEllipse(QRectF(0, 0, badgeSize, badgeSize));
    // Centres the symbol in the circle: (40 - 22) / 2 = 9 on each side.
    const int offset = (badgeSize - symbolSize) / 2;
    painter.drawPixmap(offset, offset,
                       Icons::pixmap(icon, symbolSize, filled ? QColor(Qt::white) : theme::brand()));
    return picture;
}

// Build settings arrive as UTF-8 C strings. Each link and label text is converted through here.
QString setting(const char* value)
{
    return QString::fromUtf8(value);
}

// A query value percent-encoded first, so a "+" travels as %2B and is not read as a blank.
QString withQuery(const QString& address, const QString& key, const QString& value)
{
    QUrl url(address);
    QUrlQuery query;
    query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

QString withPath(const QString& origin, const QString& path)
{
    QUrl url(origin);
    // setPath replaces whatever path the origin had. Because the origin has a host, the path must
    // start with "/" for QUrl to accept it, and both callers prepend one.
    url.setPath(path);
    return url.toString(QUrl::FullyEncoded);
}

// A tap hands the link to the opener and goes on; a refusal is logged there and shows nothing.
void open(const QString& link)
{
    // When no LinkOpener is registered, a tap does nothing and nothing is shown.
    if (LinkOpener* opener = holders().service<LinkOpener>())
        opener->launchURL(link);
}

QLabel* heading(const QString& text, QWidget* parent)
{
    QLabel* label = Labels::make(text, theme::font(18, QFont::Bold), parent);
    // In line with the badges, which stand inside their lines' padding.
    label->setContentsMargins(4, 0, 0, 0);
    return label;
}

QToolButton* plainButton(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

ContactCard::ContactCard(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ContactCard"));
    // Only mailLine and phoneLine are named in the hover rule, so the address line, which opens
    // nothing, never shows the wash. HexArgb keeps the wash's alpha in the colour string.
    setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 8px; padding: 4px; }"
                                 "QToolButton:hover, #mailLine:hover, #phoneLine:hover {"
                                 " background: %1; border-radius: 8px; }")
                      .arg(theme::hoverWash().name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // An empty link makes buildLine skip the tap handling for the address.
    column->addWidget(buildLine(QStringLiteral("addressLine"), QStringLiteral("location_on"),
                                setting(buildsettings::supportAddress), QString()));
    column->addWidget(buildLine(QStringLiteral("mailLine"), QStringLiteral("email"),
                                setting(buildsettings::supportEmail), mailLink()));
    column->addWidget(buildLine(QStringLiteral("phoneLine"), QStringLiteral("phone"),
                                setting(buildsettings::supportPhoneDisplay), telephoneLink()));
    // Added on top of the column's own 12 of spacing, which sets the headed groups apart.
    column->addSpacing(12);
    column->addWidget(heading(QStringLiteral("Follow us"), this));
    column->addWidget(buildFollowRow());
    column->addSpacing(12);
    column->addWidget(heading(QStringLiteral("For any inquiry"), this));
    column->addWidget(buildInquiryRow());
}

QString ContactCard::mailLink()
{
    // The address is appended as it stands, without encoding.
    return QStringLiteral("mailto:") + setting(buildsettings::supportEmail);
}

QString ContactCard::telephoneLink()
{
    // Dials the separate dial setting, while the visible line shows the display setting, so the
    // two may be formatted differently.
    return QStringLiteral("tel:") + setting(buildsettings::supportPhoneDial);
}

QString ContactCard::whatsAppLink()
{
    return withQuery(QStringLiteral("https://api.whatsapp.com/send"), QStringLiteral("phone"),
                     setting(buildsettings::supportPhoneDial));
}

QString ContactCard::facebookLink()
{
    return withQuery(QStringLiteral("https://www.facebook.com/profile.php"), QStringLiteral("id"),
                     setting(buildsettings::supportFacebookId));
}

QString ContactCard::youTubeLink()
{
    return withPath(QStringLiteral("https://www.youtube.com"),
                    QStringLiteral("/channel/") + setting(buildsettings::supportYoutubeId));
}

QString ContactCard::instagramLink()
{
    return withPath(QStringLiteral("https://www.instagram.com"),
                    QStringLiteral("/") + setting(buildsettings::supportInstagram) + QStringLiteral("/"));
}

// One contact line: a badge and its text, which wraps on a narrow page. A line with a link opens it on
// a tap anywhere in the line; the address has none and opens nothing.
QWidget* ContactCard::buildLine(const QString& objectName, const QString& icon, const QString& text,
                                const QString& link)
{
    auto* line = new QWidget(this);
    line->setObjectName(objectName);
    // Without WA_StyledBackground a plain QWidget does not paint a style-sheet background, and
    // without WA_Hover it never matches :hover.
    line->setAttribute(Qt::WA_StyledBackground);
    line->setAttribute(Qt::WA_Hover);
    auto* symbol = new QLabel(line);
    symbol->setFixedSize(badgeSize, badgeSize);
    symbol->setPixmap(badge(icon, false));
    auto* label = new QLabel(text, line);
    label->setWordWrap(true);
    label->setFont(theme::font(16));
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(12);
    // AlignTop keeps the badge beside the first line when the text wraps over several.
    layout->addWidget(symbol, 0, Qt::AlignTop);
    layout->addWidget(label, 1);
    // A line without a link gets no property, cursor or filter, so eventFilter only ever sees
    // lines that carry a "link" property.
    if (!link.isEmpty()) {
        line->setProperty("link", link);
        line->setCursor(Qt::PointingHandCursor);
        line->installEventFilter(this);
    }
    return line;
}

// A tap is a press and a release of the left button inside the same line.
bool ContactCard::eventFilter(QObject* watched, QEvent* event)
{
    // Everything except mouse presses and releases goes on to the default handling.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);
    // A press only records which line was hit, and it is consumed so that the release comes to the
    // same line.
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressed = watched;
        return true;
    }
    // The release is delivered to the pressed line even when the pointer has moved off it, so the
    // position is checked against that line's rectangle. Dragging out before letting go cancels
    // the tap.
    const bool tap =
        m_pressed == watched && static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
    // Cleared on every left release, so a later release without its own press on this line cannot
    // reuse an old one.
    m_pressed = nullptr;
    if (tap)
        open(watched->property("link").toString());
    return true;
}

QToolButton* ContactCard::pictureButton(const QString& objectName, const QIcon& picture, const QSize& size,
                                        const QString& link, QWidget* parent)
{
    auto* button = plainButton(parent);
    button->setObjectName(objectName);
    button->setIcon(picture);
    button->setIconSize(size);
    // The link is copied into the lambda. With the card as the context, the connection ends when
    // the card is destroyed.
    connect(button, &QToolButton::clicked, this, [link] { open(link); });
    return button;
}

QWidget* ContactCard::buildFollowRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    const QSize size(pictureSize, pictureSize);
    layout->addWidget(pictureButton(QStringLiteral("facebookLink"),
                                    Icons::icon(QStringLiteral("facebook"), pictureSize, theme::facebook()),
                                    size, facebookLink(), row));
    layout->addWidget(pictureButton(QStringLiteral("youTubeLink"),
                                    QIcon(QStringLiteral(":/assets/images/f2.png")), size, youTubeLink(),
                                    row));
    layout->addWidget(pictureButton(QStringLiteral("instagramLink"),
                                    QIcon(QStringLiteral(":/assets/images/f3.png")), size, instagramLink(),
                                    row));
    layout->addStretch(1);
    return row;
}

QWidget* ContactCard::buildInquiryRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(pictureButton(QStringLiteral("inquiryPhone"),
                                    QIcon(badge(QStringLiteral("phone"), true)), QSize(badgeSize, badgeSize),
                                    telephoneLink(), row));
    const QPixmap chat(QStringLiteral(":/assets/images/whatsapp.png"));
    // The WhatsApp picture is scaled to a height of 25, keeping its aspect; the 250 width bound
    // only limits pictures wider than 10:1. For example, 200 x 100 gives 50 x 25. If the resource
    // fails to load, a 25 x 25 square is used.
    const QSize chatSize =
        chat.isNull() ? QSize(whatsAppHeight, whatsAppHeight)
                      : chat.size().scaled(QSize(10 * whatsAppHeight, whatsAppHeight), Qt::KeepAspectRatio);
    layout->addWidget(
        pictureButton(QStringLiteral("whatsAppLink"), QIcon(chat), chatSize, whatsAppLink(), row));
    layout->addStretch(1);
    return row;
}
