/*
 * Builds the drill page's widgets once and shows a DrillProvider's state in them. Each holder
 * change reruns refresh(), which shows either the failure label or the loading stack, updates the
 * status bar, dots, card and ring, and lets showTiles() reuse or add option tiles. progressChanged
 * drives the ring between refreshes. setLive and the destructor tell the holder whether the run is
 * on screen, and the window's width sets the margins and tile widths.
 */
#include "drill_screen.h"

#include "drill_look.h"
#include "drill_option_tile.h"
#include "drill_question_card.h"
#include "drill_status_bar.h"
#include "drill_status_dots.h"
#include "timer_ring.h"

#include "core/messages.h"
#include "core/session.h"
#include "drills/drill_provider.h"
#include "widgets/flow_layout.h"
#include "widgets/holder_watch.h"
#include "widgets/loading_stack.h"
#include "widgets/page_parts.h"
#include "widgets/theme.h"
#include "widgets/window_size_watch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int phoneMargin = 16;
constexpr int wideMargin = 50;
constexpr int narrowMargin = 10;
constexpr int topMargin = 20;
constexpr int bottomMargin = 20;
// Between the status bar and the point of the question card, and around the ring.
constexpr int barToCard = 24;
constexpr int ringGap = 15;

// A tile counts as tapped only when a selection exists and equals its option; empty strings never
// match, so before an answer every tile is None. Example: selected "B", correct "C" gives B
// TappedWrong and C RightOption.
DrillOptionTile::Mark markOf(const QString& option, const QString& selected, const QString& correctAnswer)
{
    const bool tapped = !selected.isEmpty() && option == selected;
    const bool rightOption = !correctAnswer.isEmpty() && option == correctAnswer;
    if (tapped)
        return selected == correctAnswer ? DrillOptionTile::Mark::TappedRight
                                         : DrillOptionTile::Mark::TappedWrong;
    return rightOption ? DrillOptionTile::Mark::RightOption : DrillOptionTile::Mark::None;
}

} // namespace

DrillScreen::DrillScreen(DrillProvider& holder, int secondsPerQuestion, QWidget* parent)
    : Page(parent)
    , m_holder(&holder)
    , m_ring(new TimerRing(secondsPerQuestion))
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme::pageBackground());
    setPalette(palette);

    // Scroll bars stay off; the viewport and content are left unfilled so the page background
    // shows through.
    QScrollArea* scroll = PageParts::bareScroll(buildContent(), Qt::ScrollBarAlwaysOff);
    scroll->setObjectName(QStringLiteral("drillScroll"));
    scroll->viewport()->setAutoFillBackground(false);
    scroll->widget()->setAutoFillBackground(false);

    // The loading stack wraps the scroll area and the failure label sits beside it; refresh()
    // shows exactly one of the two.
    m_loading = new LoadingStack(scroll, this);
    m_failure = new QLabel(QString::fromLatin1(Messages::loadFailedText), this);
    m_failure->setObjectName(QStringLiteral("drillFailure"));
    m_failure->setAlignment(Qt::AlignCenter);
    m_failure->setWordWrap(true);
    m_failure->setFont(theme::font(18));
    m_failure->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_loading);
    layout->addWidget(m_failure);

    new HolderWatch(m_holder, this, [this] { refresh(); });
    // The ring follows each tick on its own, without waiting for the page's refresh.
    connect(m_holder, &DrillProvider::progressChanged, m_ring, &TimerRing::setProgress);
    new WindowSizeWatch(this, [this](const QSize& size) { followWindow(size); });
    // The drill's own page calls refresh() once it is whole: the question text is its own.
}

DrillScreen::~DrillScreen()
{
    // A page that goes while it shows the run takes the run off the screen with it.
    if (isLive() && m_holder)
        m_holder->setOnScreen(false);
}

QWidget* DrillScreen::buildContent()
{
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("drillContent"));
    m_statusBar = new DrillStatusBar(m_content);
    m_statusBar->setObjectName(QStringLiteral("drillStatusBar"));
    m_card = new DrillQuestionCard(m_content);
    m_card->setObjectName(QStringLiteral("questionCard"));
    // The ring is made without a parent in the initialiser list and is moved into the content
    // here.
    m_ring->setParent(m_content);
    m_ring->setObjectName(QStringLiteral("timerRing"));
    m_tilesBox = new QWidget(m_content);
    m_tilesBox->setObjectName(QStringLiteral("optionTiles"));
    m_flow = new FlowLayout(m_tilesBox);
    m_flow->setArrangement(FlowLayout::Arrangement::SpaceBetween);
    m_flow->setRunSpacing(rowSpacing);
    m_dots = new DrillStatusDots(m_content);
    m_dots->setObjectName(QStringLiteral("drillStatusDots"));

    auto* ringRow = new QHBoxLayout;
    ringRow->setContentsMargins(0, 0, 0, 0);
    ringRow->addStretch(1);
    ringRow->addWidget(m_ring);

    // The stretch after the card pushes the ring, tiles and dots to the bottom when there is spare
    // height.
    auto* column = new QVBoxLayout(m_content);
    column->setSpacing(0);
    column->addWidget(m_statusBar);
    column->addSpacing(barToCard);
    column->addWidget(m_card);
    column->addStretch(1);
    column->addSpacing(ringGap);
    column->addLayout(ringRow);
    column->addSpacing(ringGap);
    column->addWidget(m_tilesBox);
    column->addSpacing(ringGap);
    column->addWidget(m_dots);
    return m_content;
}

QList<DrillOptionTile*> DrillScreen::tiles() const
{
    // m_tiles can hold more tiles than the current question uses; only the first m_shownTiles
    // carry its options.
    return m_tiles.mid(0, m_shownTiles);
}

bool DrillScreen::handleBackRequest()
{
    if (m_holder)
        m_holder->closeTimer();
    return true;
}

void DrillScreen::setLive(bool live)
{
    Page::setLive(live);
    if (m_holder)
        m_holder->setOnScreen(live);
}

void DrillScreen::followWindow(const QSize& windowSize)
{
    const bool desktop = session().isDesktop();
    // Phones always get 16 px sides; desktop windows wider than 850 px get 50, narrower ones 10.
    m_sideMargin = !desktop                                        ? phoneMargin
                   : windowSize.width() > drills::look::wideWindow ? wideMargin
                                                                   : narrowMargin;
    m_content->layout()->setContentsMargins(m_sideMargin, topMargin, m_sideMargin, bottomMargin);
    m_failure->setContentsMargins(m_sideMargin, 0, m_sideMargin, 0);
    // Example: a 1000 px desktop window gives int(1000 / 3.3) = 303 px tiles; a 400 px phone
    // window gives int(400 / 2.3) = 173.
    m_tileWidth = int(windowSize.width() / (desktop ? desktopTileShare : phoneTileShare));
    // Existing tiles are resized here; tiles added later take m_tileWidth in showTiles().
    for (int i = 0; i < m_flow->count(); ++i)
        m_flow->setItemWidth(i, m_tileWidth);
}

void DrillScreen::refresh()
{
    if (!m_holder)
        return;
    const DrillProvider& holder = *m_holder;
    // The failure message waits until loading ends, so a first load still in flight shows the
    // spinner instead.
    const bool failed = holder.hasFailed() && !holder.isLoading();
    if (m_failure->isHidden() == failed) {
        m_failure->setVisible(failed);
        m_loading->setVisible(!failed);
    }
    m_loading->setLoading(holder.isLoading());
    m_statusBar->setStatuses(holder.checkList());
    m_dots->setStatuses(holder.checkList());
    m_card->setText(questionText());
    // Set here too, so a refresh after a new question shows the current progress even without a
    // tick.
    m_ring->setProgress(holder.progress());
    showTiles();
}

void DrillScreen::showTiles()
{
    const DrillProvider& holder = *m_holder;
    const QStringList& options = holder.options();
    // Tiles are only ever added: after a four-option question, a three-option one hides the fourth
    // tile and sets m_shownTiles to 3.
    while (m_tiles.size() < options.size()) {
        const int index = int(m_tiles.size());
        auto* tile = new DrillOptionTile(m_tilesBox);
        tile->setObjectName(QStringLiteral("optionTile%1").arg(index));
        // The guard asks the holder at each press; the QPointer check refuses taps once the holder
        // is gone.
        tile->setTapGuard([this] { return m_holder && m_holder->isQuestionOpen(); });
        connect(tile, &QAbstractButton::clicked, this, [this, index] { tap(index); });
        m_flow->addWidget(tile, m_tileWidth);
        m_tiles.append(tile);
    }
    for (int i = 0; i < m_tiles.size(); ++i) {
        DrillOptionTile* tile = m_tiles.at(i);
        const bool used = i < options.size();
        if (used)
            tile->setOption(optionText(options.at(i)),
                            markOf(options.at(i), holder.selected(), holder.correctAnswer()));
        // isHidden() equal to used means the visibility is wrong, so setVisible runs only on a
        // change.
        if (tile->isHidden() == used)
            tile->setVisible(used);
    }
    m_shownTiles = int(options.size());
}

// A tap the holder refuses (no open question, or no such option) redraws nothing.
void DrillScreen::tap(int index)
{
    // The answer shows at once, not on the next turn of the event loop.
    if (m_holder && m_holder->takeAnswer(index))
        refresh();
}
