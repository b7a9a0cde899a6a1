/*
 * Builds the phone exam page inside a loading stack: an accent app bar with the title and a
 * palette button, a question bar with the counter and the clock, the scrolled question view, and
 * three answer buttons. A right-edge drawer holds the palette, the legend and the submit control.
 * Each change of the start-test holder runs refresh, which first follows loading and ending, then
 * updates the titles, the clock, the shown question, answerability, the submitting state and the
 * progress views. The submit and pause dialogs are made on first use and reused after that.
 */
#include "questions_page.h"

#include "core/holder_registry.h"
#include "exams/pages/exam_buttons.h"
#include "exams/pages/exam_legend.h"
#include "exams/pages/exam_page_parts.h"
#include "exams/pages/exam_palette.h"
#include "exams/pages/exam_question_slot.h"
#include "exams/pages/exam_question_view.h"
#include "exams/pages/exam_session_actions.h"
#include "exams/pages/exam_symbol_button.h"
#include "exams/start_test_proveder.h"
#include "widgets/background.h"
#include "widgets/busy_button.h"
#include "widgets/card_frame.h"
#include "widgets/dialog.h"
#include "widgets/holder_watch.h"
#include "widgets/labels.h"
#include "widgets/loading_stack.h"
#include "widgets/side_sheet.h"
#include "widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int appBarHeight = 56;
constexpr int questionBarHeight = 40;
constexpr int buttonRadius = 15;
constexpr int drawerWidth = 304;

} // namespace

QuestionsPage::QuestionsPage(QWidget* parent)
    : Page(parent)
    , m_holder(&holders().get<StartTestProveder>())
{
    Background::fill(this, Qt::white);
    m_stack = new LoadingStack(buildExam(), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);

    // The drawer is 304 pixels wide, or 85 percent of the host when that is narrower: a 320-pixel
    // host gives 272.
    m_drawer = new SideSheet(
        this, [](int hostWidth) { return qMin(drawerWidth, hostWidth * 85 / 100); }, SideSheet::Edge::Right);
    m_drawer->setObjectName(QStringLiteral("paletteDrawer"));
    m_drawer->setContent(buildDrawerContent());

    new HolderWatch(m_holder, this, [this] { refresh(); });
    // The clock is also connected directly, so each timer text reaches it without waiting for a
    // holder-wide refresh.
    connect(m_holder, &StartTestProveder::timerTextChanged, this, &QuestionsPage::setClock);
    // This first refresh fills the page from the holder's current state before any signal arrives.
    refresh();
}

QWidget* QuestionsPage::buildExam()
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildAppBar());
    layout->addWidget(buildQuestionBar());

    m_question = new ExamQuestionView(ExamSet::Phone);
    m_question->setObjectName(QStringLiteral("questionView"));
    exam_parts::recordAnswers(m_question, this, m_holder);
    auto* content = new QWidget;
    auto* inner = new QVBoxLayout(content);
    inner->setContentsMargins(8, 8, 8, 0);
    inner->setSpacing(0);
    inner->addWidget(m_question);
    inner->addSpacing(10);
    inner->addWidget(exam_parts::line(Qt::Horizontal, theme::divider()));
    inner->addStretch(1);
    m_questionScroll = exam_parts::verticalScroll(content);
    m_questionScroll->setObjectName(QStringLiteral("questionScroll"));
    // The stretch factor gives the question scroll all the height left between the bars.
    layout->addWidget(m_questionScroll, 1);
    layout->addWidget(buildAnswerBar());
    return column;
}

QWidget* QuestionsPage::buildAppBar()
{
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("examAppBar"));
    bar->setFixedHeight(appBarHeight);
    Background::fill(bar, theme::exam::accent());
    m_title = exam_parts::titleLabel(theme::font(18, QFont::Medium), Qt::white);
    m_title->setObjectName(QStringLiteral("examTitle"));
    auto* grid = new ExamSymbolButton(ExamSymbolButton::Symbol::Grid, 30, Qt::white);
    grid->setObjectName(QStringLiteral("drawerButton"));
    connect(grid, &ExamSymbolButton::clicked, this, &QuestionsPage::openDrawer);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(16, 0, 10, 0);
    layout->setSpacing(10);
    layout->addWidget(m_title, 1);
    layout->addWidget(grid);
    return bar;
}

QWidget* QuestionsPage::buildQuestionBar()
{
    auto* bar = new CardFrame(0, 1);
    bar->setObjectName(QStringLiteral("questionBar"));
    // The bar is 40 pixels tall plus the shadow space above and below, and the layout's insets
    // keep that space clear.
    bar->setFixedHeight(questionBarHeight + 2 * CardFrame::shadowSpace);
    m_counter = Labels::make(QString(), theme::font(15, QFont::Medium), theme::text());
    m_counter->setObjectName(QStringLiteral("questionCounter"));
    m_clock = new ExamSymbolButton(ExamSymbolButton::Symbol::Pause, 24, theme::text());
    m_clock->setObjectName(QStringLiteral("clock"));
    m_clock->setFont(theme::font(15, QFont::Medium));
    Background::fill(m_clock, Qt::white); // opaque: a tick repaints the clock alone
    m_clock->setBackgroundRole(QPalette::Window);
    connect(m_clock, &ExamSymbolButton::clicked, this, &QuestionsPage::openPauseDialog);
    auto* layout = new QHBoxLayout(bar);
    const int inset = CardFrame::shadowSpace;
    layout->setContentsMargins(12 + inset, inset, 12 + inset, inset);
    layout->addWidget(m_counter, 1);
    layout->addWidget(m_clock);
    return bar;
}

QWidget* QuestionsPage::buildAnswerBar()
{
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("answerBar"));
    // Narrow sides: the three buttons share the width of the smallest phone.
    using exam_buttons::Sides;
    auto* mark = exam_buttons::outlined(QStringLiteral("mark review"), theme::grey(), theme::text(),
                                        buttonRadius, Sides::Narrow);
    mark->setObjectName(QStringLiteral("markButton"));
    auto* clear = exam_buttons::outlined(QStringLiteral("clear response"), theme::grey(), theme::text(),
                                         buttonRadius, Sides::Narrow);
    clear->setObjectName(QStringLiteral("clearButton"));
    auto* save = exam_buttons::filled(QStringLiteral("save & next"), theme::exam::accent(), buttonRadius,
                                      Sides::Narrow);
    save->setObjectName(QStringLiteral("saveButton"));
    for (QPushButton* button : {mark, clear, save})
        button->setFont(theme::font(13, QFont::Medium));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(mark);
    layout->addWidget(clear);
    layout->addStretch(1);
    layout->addWidget(save);
    // The three buttons are kept so that each refresh can hand them to showSubmitting.
    m_answerButtons = {mark, clear, save};
    // Mark review and save & next call the same action and differ only in the second argument: 1
    // here and 0 below.
    connect(mark, &QPushButton::clicked, this, [this] {
        if (m_holder)
            exam_actions::saveCurrent(*m_holder, 1);
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        if (m_holder)
            exam_actions::clearCurrentAtOnce(*m_holder);
    });
    connect(save, &QPushButton::clicked, this, [this] {
        if (m_holder)
            exam_actions::saveCurrent(*m_holder, 0);
    });
    return bar;
}

QWidget* QuestionsPage::buildDrawerContent()
{
    auto* content = new QWidget;
    Background::fill(content, Qt::white);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 24, 16, 16);
    layout->setSpacing(10);
    m_drawerTitle = Labels::wrapped(QString(), theme::font(16, QFont::Bold), theme::text());
    m_drawerTitle->setObjectName(QStringLiteral("drawerTitle"));
    m_drawerCount = Labels::make(QString(), theme::font(14), theme::secondaryText());
    m_drawerCount->setObjectName(QStringLiteral("drawerCount"));
    layout->addWidget(m_drawerTitle);
    layout->addWidget(m_drawerCount);
    layout->addWidget(exam_parts::line(Qt::Horizontal, theme::divider()));
    m_palette = new ExamPalette(ExamSet::Phone);
    connect(m_palette, &ExamPalette::jumped, this, [this](int index) {
        // Palette jumps are ignored once the attempt has ended; a jump that goes ahead also closes
        // the drawer.
        if (!m_holder || m_holder->isEnded())
            return;
        exam_actions::jump(*m_holder, index);
        m_drawer->dismiss();
    });
    layout->addWidget(m_palette);
    layout->addStretch(1);
    layout->addWidget(exam_parts::line(Qt::Horizontal, theme::divider()));
    m_legend = new ExamLegend(ExamSet::Phone);
    layout->addWidget(m_legend);
    layout->addWidget(exam_parts::line(Qt::Horizontal, theme::brand()));
    auto* submit =
        exam_buttons::filled(QStringLiteral("SUBMIT TEST"), theme::exam::accent(), theme::radius::button);
    submit->setObjectName(QStringLiteral("submitTestButton"));
    connect(submit, &QPushButton::clicked, this, &QuestionsPage::openSubmitDialog);
    m_submitPlace = exam_parts::submitPlace(submit, QStringLiteral("submitTestRing"));
    layout->addWidget(m_submitPlace);
    return content;
}

void QuestionsPage::openDrawer()
{
    // The drawer will not open while the holder is loading.
    if (m_holder && !m_holder->isLoading())
        m_drawer->open();
}

void QuestionsPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    // A resize that changes only the width returns here; only a height change rebuilds the shown
    // question, and that rebuild is given the page's new height.
    if (event->size().height() == event->oldSize().height())
        return;
    if (m_holder)
        m_shown.rebuild(*m_holder, m_question, m_questionScroll, height());
}

void QuestionsPage::setClock(const QString& timerText)
{
    // When the text is unchanged, a repeated tick changes neither the width nor the text.
    if (m_clock->text() == timerText)
        return;
    // The width is the 24-pixel symbol, the symbol gap, the advance of exam_parts::widestDigits of
    // the text rather than the text itself, and 4 more pixels.
    const int width = 24 + ExamSymbolButton::gap +
                      m_clock->fontMetrics().horizontalAdvance(exam_parts::widestDigits(timerText)) + 4;
    // setFixedWidth also sets the minimum, so the minimum shows whether the fixed width already
    // matches.
    if (m_clock->minimumWidth() != width)
        m_clock->setFixedWidth(width);
    m_clock->setText(timerText);
}

void QuestionsPage::refresh()
{
    if (!m_holder)
        return;
    const StartTestProveder& holder = *m_holder;
    // followLoadAndEnd is given closeDialogs to call; when it returns false, refresh closes the
    // drawer and stops, leaving the titles, clock and question as they were.
    if (!exam_parts::followLoadAndEnd(holder, m_stack, m_ended, [this] { closeDialogs(); })) {
        m_drawer->dismiss();
        return;
    }
    const QString title = exam_parts::title(holder);
    exam_parts::setTextIfChanged(m_title, title);
    exam_parts::setTextIfChanged(m_drawerTitle, title);
    // For example, 20 questions read "Questions: 20".
    exam_parts::setTextIfChanged(m_drawerCount,
                                 QStringLiteral("Questions: %1").arg(holder.questions().size()));
    // The clock is also set from the holder here, so a refresh without a tick still shows the
    // current time.
    setClock(holder.getTimerText());
    showQuestion();
    m_question->setAnswerable(holder.takesAnswers());
    exam_parts::showSubmitting(holder, {m_submitPlace}, m_answerButtons, m_submitDialog);
    exam_parts::showProgress(holder, m_palette, m_legend);
}

void QuestionsPage::showQuestion()
{
    const bool shown = m_shown.show(*m_holder, m_question, m_questionScroll, height());
    // For the question at index 2 of 20 the counter reads "3 of 20"; it is blank when show reports
    // that nothing was shown.
    exam_parts::setTextIfChanged(
        m_counter,
        shown ? QStringLiteral("%1 of %2").arg(m_holder->currentIndex() + 1).arg(m_holder->questions().size())
              : QString());
}

void QuestionsPage::openSubmitDialog()
{
    // Once the attempt is submitted, the dialog no longer opens.
    if (!m_holder || m_holder->isSubmitted())
        return;
    // Hosted by the drawer, so that it stands above it and takes the taps the drawer would block.
    if (!m_submitDialog)
        m_submitDialog = exam_parts::submitDialog(m_drawer, m_holder);
    m_submitDialog->open();
}

void QuestionsPage::openPauseDialog()
{
    // Pausing is offered only while the holder takes answers.
    if (!m_holder || !m_holder->takesAnswers())
        return;
    if (!m_pauseDialog)
        m_pauseDialog = exam_parts::confirmDialog(
            this, QStringLiteral("Pause Test "), QStringLiteral("Are you sure you want to pause this test?"),
            QStringLiteral("pauseDialog"), [this] {
                // The confirm action runs later, so it checks m_holder again before pausing.
                if (m_holder)
                    exam_actions::pause(*m_holder); // the home page opens above the dialog
            });
    m_pauseDialog->open();
}

void QuestionsPage::closeDialogs()
{
    if (m_submitDialog)
        m_submitDialog->dismiss();
    if (m_pauseDialog)
        m_pauseDialog->dismiss();
    // The drawer is closed along with both dialogs.
    m_drawer->dismiss();
}
