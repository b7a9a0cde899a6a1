/*
 * Builds the notice page shown in place of test analysis: an app bar titled Analyze over a card.
 * The card holds a round picture badge, two centred bold lines and a button that sends the current
 * routes home. The card's column has a stretch above and below its content, so the badge, text and
 * button stay centred vertically however tall the card grows.
 */
#include "analyze_screen.h"

#include "exam_app_bar.h"

#include "core/routes.h"
#include "widgets/background.h"
#include "widgets/card_frame.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/labels.h"
#include "widgets/page_app_bar.h"
#include "widgets/theme.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int badgeSize = 120;
constexpr int pictureSize = 60;

// The brand-coloured round badge with the coding picture inside.
class CodingBadge : public QWidget {
public:
    explicit CodingBadge(QWidget* parent)
        : QWidget(parent)
        , m_picture(QStringLiteral(":/assets/images/coding.png"))
    {
        setFixedSize(badgeSize, badgeSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme::brand());
        // The circle fills the whole fixed-size widget, so the badge is exactly badgeSize across.
        painter.drawEllipse(rect());
        // This centres the picture in the circle: with a 120 badge and a 60 picture, the box
        // starts at 30, 30.
        const QRect box((width() - pictureSize) / 2, (height() - pictureSize) / 2, pictureSize, pictureSize);
        painter.drawPixmap(box, m_picture);
    }

private:
    QPixmap m_picture;
};

QLabel* noticeLine(const QString& text, QWidget* parent)
{
    QLabel* label = Labels::make(text, theme::font(18, QFont::Bold), parent);
    // Centred horizontally so both lines of the notice align under the badge.
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

AnalyzeScreen::AnalyzeScreen(QWidget* parent)
    : Page(parent)
{
    Background::fill(this, theme::pageBackground());

    auto* card = new CardFrame(theme::radius::card, 2, this);
    card->setObjectName(QStringLiteral("noticeCard"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(0);
    column->addStretch(1);
    column->addWidget(new CodingBadge(card), 0, Qt::AlignHCenter);
    column->addSpacing(46);
    QLabel* first = noticeLine(QStringLiteral("This feature"), card);
    first->setObjectName(QStringLiteral("noticeFirst"));
    column->addWidget(first);
    QLabel* second = noticeLine(QStringLiteral("is in under develpoement."), card);
    second->setObjectName(QStringLiteral("noticeSecond"));
    column->addWidget(second);
    column->addSpacing(48);
    m_home = new ElevatedButtonWidget(
        QStringLiteral("Back to Home"), [] { Routes::current().goHome(); }, card);
    m_home->setObjectName(QStringLiteral("backToHome"));
    column->addWidget(m_home, 0, Qt::AlignHCenter);
    column->addStretch(1);

    // The outer 8-pixel margin leaves room around the card inside the page.
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    body->addWidget(card);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ExamAppBar::make(QStringLiteral("Analyze"), ExamAppBar::largeArrow, this));
    // Stretch factor 1 gives the card all the height below the app bar.
    layout->addLayout(body, 1);
}
