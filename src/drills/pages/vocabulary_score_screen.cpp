/*
 * Builds the end-of-drill score page. A vertical layout centres a card between two stretches;
 * buildCard and buildScorePanel make that card from the constructor's three arguments. A separate
 * badge label, a child of the page but kept out of its layout, floats over the card's top edge.
 * placeBadge keeps it there and runs when the card moves or resizes, through the event filter, and
 * when the window's size comes in through WindowSizeWatch. In that second case followWindow first
 * resets the page margins and the badge's width.
 */
#include "vocabulary_score_screen.h"

#include "drill_look.h"

#include "core/routes.h"
#include "core/session.h"
#include "widgets/card_frame.h"
#include "widgets/labels.h"
#include "widgets/theme.h"
#include "widgets/window_size_watch.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Spacing in pixels: frame sides and the top and bottom frame apply only on desktop, and the card
// spaces are added to them in followWindow.
constexpr int desktopCardSpace = 50; // round the card, inside the frame
constexpr int wideFrameSide = 150;
constexpr int narrowFrameSide = 20;
constexpr int frameTopBottom = 15;
constexpr int phoneCardSpace = 15;
constexpr int badgeHeight = 46;
constexpr int blockSpace = 20;
constexpr qreal ruleThickness = 2.5;

// Makes a centred, word-wrapping label in the theme font of the given size and weight; each label
// on the card goes through it.
QLabel* label(const QString& text, int px, QFont::Weight weight, QWidget* parent)
{
    QLabel* shown = Labels::make(text, theme::font(px, weight), parent);
    shown->setAlignment(Qt::AlignCenter);
    shown->setWordWrap(true);
    return shown;
}

// The white rule under the score: 2.5 thick, which a style sheet cannot draw.
class ScoreRule : public QWidget {
public:
    explicit ScoreRule(QWidget* parent)
        : QWidget(parent)
    {
        // Three pixels high, enough to hold the 2.5-thick line centred 0.25 from the top.
        setFixedHeight(3);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRectF(0, (height() - ruleThickness) / 2, width(), ruleThickness), Qt::white);
    }
};

} // namespace

VocabularyScoreScreen::VocabularyScoreScreen(int correctAnswers, int total, const QString& title,
                                             QWidget* parent)
    : Page(parent)
{
    // With autoFillBackground the Window role set here paints the whole page, not just the card.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme::pageBackground());
    setPalette(palette);

    m_layout = new QVBoxLayout(this);
    m_layout->addStretch(1);
    // buildCard sets m_card, which the badge setup and the event filter below depend on.
    m_layout->addWidget(buildCard(correctAnswers, total, title));
    m_layout->addStretch(1);

    m_badge = new QLabel(QStringLiteral("Test Score"), this);
    m_badge->setObjectName(QStringLiteral("testScoreBadge"));
    m_badge->setAlignment(Qt::AlignCenter);
    m_badge->setFont(theme::font(25, QFont::DemiBold));
    m_badge->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; border-radius: %2px; }")
                               .arg(theme::brandName())
                               .arg(theme::radius::button));
    m_badge->setFixedHeight(badgeHeight);
    // Raised so it paints above the card, a sibling created before it.
    m_badge->raise();
    // Watching the card lets placeBadge follow it whenever the layout moves or resizes it.
    m_card->installEventFilter(this);
    // The callback receives the window's size; followWindow turns it into margins and a badge
    // width.
    new WindowSizeWatch(this, [this](const QSize& size) { followWindow(size); });
}

QWidget* VocabularyScoreScreen::buildCard(int correctAnswers, int total, const QString& title)
{
    m_card = new CardFrame(theme::radius::tile, 3, this);
    m_card->setObjectName(QStringLiteral("scoreCard"));

    // The band's top padding is half the badge height plus 12, 23+12 = 35 px, so the badge's lower
    // half covers padding rather than the title.
    QLabel* band = label(title, 25, QFont::Bold, m_card);
    band->setObjectName(QStringLiteral("drillTitle"));
    // Room above the title for the lower half of the badge.
    band->setStyleSheet(QStringLiteral("QLabel { background: %1; border-top-left-radius: %2px;"
                                       " border-top-right-radius: %2px; padding: %3px 8px 14px 8px; }")
                            .arg(drills::look::band().name())
                            .arg(theme::radius::tile)
                            .arg(badgeHeight / 2 + 12));

    // Same text whatever the score; 38 px on desktop, 28 on phones.
    QLabel* encouragement =
        label(QStringLiteral("Keep trying!"), session().isDesktop() ? 38 : 28, QFont::Bold, m_card);
    encouragement->setObjectName(QStringLiteral("keepTrying"));

    m_home = new QPushButton(QStringLiteral(" Home "), m_card);
    m_home->setObjectName(QStringLiteral("homeButton"));
    m_home->setCursor(Qt::PointingHandCursor);
    m_home->setFont(theme::font(18, QFont::Bold));
    m_home->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                         " border-radius: %2px; padding: 8px 28px; }"
                                         "QPushButton:pressed { background: %3; }")
                              .arg(theme::brandName())
                              .arg(drills::look::homeButtonRadius)
                              .arg(theme::brand().darker(130).name()));
    // Routes::current() is looked up on each click, not when the page is built.
    connect(m_home, &QPushButton::clicked, this, [] { Routes::current().goHome(); });

    // No margins or spacing of its own: blockSpace gaps of 20 separate band, text, panel and
    // button, and the panel row is inset 20 on each side.
    auto* column = new QVBoxLayout(m_card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(band);
    column->addSpacing(blockSpace);
    column->addWidget(encouragement);
    column->addSpacing(blockSpace);
    auto* panelRow = new QHBoxLayout;
    panelRow->setContentsMargins(blockSpace, 0, blockSpace, 0);
    panelRow->addWidget(buildScorePanel(correctAnswers, total));
    column->addLayout(panelRow);
    column->addSpacing(blockSpace);
    column->addWidget(m_home, 0, Qt::AlignHCenter);
    column->addSpacing(blockSpace);
    return m_card;
}

QWidget* VocabularyScoreScreen::buildScorePanel(int correctAnswers, int total)
{
    auto* panel = new QWidget(m_card);
    panel->setObjectName(QStringLiteral("scorePanel"));
    // A plain QWidget paints its style-sheet background and radius only with WA_StyledBackground;
    // the #scorePanel selector keeps that rule off the labels, which get their own transparent
    // one.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#scorePanel { background: %1; border-radius: %2px; }"
                                        " QLabel { color: white; background: transparent; }")
                             .arg(theme::brandName())
                             .arg(theme::radius::tile));
    QLabel* heading = label(QStringLiteral("Your Score"), 24, QFont::Bold, panel);
    heading->setObjectName(QStringLiteral("yourScore"));
    // Written as right answers over total, for example 7/10; neither number is checked.
    QLabel* score = label(QString::number(correctAnswers) + QLatin1Char('/') + QString::number(total), 38,
                          QFont::Bold, panel);
    score->setObjectName(QStringLiteral("scoreText"));
    auto* rule = new ScoreRule(panel);
    rule->setObjectName(QStringLiteral("scoreRule"));

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(blockSpace, blockSpace, blockSpace, blockSpace);
    column->setSpacing(8);
    column->addWidget(heading);
    column->addWidget(score);
    column->addWidget(rule);
    return panel;
}

QMargins VocabularyScoreScreen::frameMargins() const
{
    // Phones get no frame at all.
    if (!session().isDesktop())
        return {0, 0, 0, 0};
    // m_windowWidth is 0 until followWindow first runs, so a desktop frame starts narrow: 20 at
    // the sides, 150 once the window is wider than wideWindow, with 15 above and below.
    const int side = m_windowWidth > drills::look::wideWindow ? wideFrameSide : narrowFrameSide;
    return {side, frameTopBottom, side, frameTopBottom};
}

void VocabularyScoreScreen::followWindow(const QSize& windowSize)
{
    m_windowWidth = windowSize.width();
    const int space = session().isDesktop() ? desktopCardSpace : phoneCardSpace;
    // Page margins are the frame plus the card space: a wide desktop window gives 200 left and
    // right and 65 top and bottom.
    m_layout->setContentsMargins(frameMargins() + QMargins(space, space, space, space));
    const double share = session().isDesktop() ? 3.0 : 2.3;
    // The badge spans a third of the window on desktop and 1/2.3 of it on phones, so a 900-wide
    // desktop window gives 300; placeBadge then re-centres it for the new width.
    m_badge->setFixedWidth(int(windowSize.width() / share));
    placeBadge();
}

bool VocabularyScoreScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Only Move and Resize of the card re-place the badge; every event is still passed on to Page.
    if (watched == m_card && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeBadge();
    return Page::eventFilter(watched, event);
}

void VocabularyScoreScreen::placeBadge()
{
    // Centred on the card's top edge (the white box, not its shadow), half of it above the card.
    const QRect box = m_card->box().toRect().translated(m_card->pos());
    // The card's box is in the card's own coordinates, so it is shifted by the card's position: a
    // box centred at x 400 with top 100 puts a 300-wide, 46-high badge at (250, 77).
    m_badge->move(box.center().x() - m_badge->width() / 2, box.top() - m_badge->height() / 2);
    m_badge->raise();
}
