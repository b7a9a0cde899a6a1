/*
 * Shows the exam holder's current attempt: a header with title, clock and submit, the question
 * area with its answer bar, and a side panel with the legend, the question palette and a second
 * submit. The holder is taken from the registry and watched, and every change runs refresh, which
 * updates each part through the shared exam_parts helpers. Timer ticks bypass refresh and go
 * straight to setClock. The whole exam sits in a LoadingStack, and followLoadAndEnd decides
 * whether it shows at all. The body height tracks the page height, and a height change rebuilds
 * the shown question.
 */
#include "start_exam_screen.h"

#include "core/holder_registry.h"
#include "core/log.h"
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
#include "widgets/dialog.h"
#include "widgets/holder_watch.h"
#include "widgets/labels.h"
#include "widgets/loading_stack.h"
#include "widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int headerHeight = 60;
// Example: an 896px tall page gives a body of int(896/1.12) = 800px under the 60px header.
constexpr double bodyShare = 1.12; // the body is the window's height divided by this

} // namespace

StartExamScreen::StartExamScreen(QWidget* parent)
    : Page(parent)
    , m_holder(&holders().get<StartTestProveder>())
{
    Background::fill(this, Qt::white);
    m_stack = new LoadingStack(buildExam(), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);

    // Any holder change triggers a full refresh; the timer signal is connected separately so a
    // tick updates only the clock.
    new HolderWatch(m_holder, this, [this] { refresh(); });
    connect(m_holder, &StartTestProveder::timerTextChanged, this, &StartExamScreen::setClock);
    // A first refresh draws the holder's current state without waiting for the next change.
    refresh();
}

QWidget* StartExamScreen::buildExam()
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The header is built before the side panel, so the header's "SUBMIT" comes first in
    // m_submitPlaces.
    layout->addWidget(buildHeader());
    m_body = new QWidget;
    auto* row = new QHBoxLayout(m_body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(buildQuestionArea(), 1);
    row->addWidget(exam_parts::line(Qt::Vertical, theme::grey()));
    row->addWidget(buildSidePanel());
    // qMax keeps the fixed height at least 1; resizeEvent sets it again whenever the page height
    // changes.
    m_body->setFixedHeight(qMax(1, int(height() / bodyShare)));
    layout->addWidget(m_body);
    // The stretch takes any height left over below the fixed body.
    layout->addStretch(1);
    m_scroll = exam_parts::verticalScroll(column);
    m_scroll->setObjectName(QStringLiteral("examScroll"));
    return m_scroll;
}

QWidget* StartExamScreen::buildHeader()
{
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("examHeader"));
    header->setFixedHeight(headerHeight);
    Background::fill(header, theme::exam::accent());
    m_title = exam_parts::titleLabel(theme::font(18, QFont::Bold), Qt::white);
    m_title->setObjectName(QStringLiteral("examTitle"));
    auto* pause = new ExamSymbolButton(ExamSymbolButton::Symbol::Pause, 24, Qt::white);
    pause->setObjectName(QStringLiteral("pauseSymbol"));
    pause->setCursor(Qt::ArrowCursor); // it only displays
    m_clock = Labels::make(QString(), theme::font(16, QFont::Medium), Qt::white);
    m_clock->setObjectName(QStringLiteral("clock"));
    Background::fill(m_clock, theme::exam::accent()); // opaque: a tick repaints the clock alone
    auto* submit =
        exam_buttons::outlined(QStringLiteral("SUBMIT"), Qt::white, Qt::white, theme::radius::button);
    submit->setObjectName(QStringLiteral("submitButton"));
    connect(submit, &QPushButton::clicked, this, &StartExamScreen::openSubmitDialog);

    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(20, 0, 20, 0);
    layout->setSpacing(10);
    layout->addWidget(m_title, 1);
    layout->addWidget(pause);
    layout->addWidget(m_clock);
    layout->addSpacing(10);
    // The button is wrapped in a BusyButton place; showSubmitting works on this list.
    m_submitPlaces << exam_parts::submitPlace(submit, QStringLiteral("submitRing"));
    layout->addWidget(m_submitPlaces.last());
    return header;
}

QWidget* StartExamScreen::buildQuestionArea()
{
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    m_number = Labels::make(QString(), theme::font(16, QFont::Bold), theme::text());
    m_number->setObjectName(QStringLiteral("questionNumber"));
    layout->addWidget(m_number);
    layout->addWidget(exam_parts::line(Qt::Horizontal, theme::divider()));

    m_question = new ExamQuestionView(ExamSet::Desktop);
    m_question->setObjectName(QStringLiteral("questionView"));
    // Answers picked in the question view are sent to the holder.
    exam_parts::recordAnswers(m_question, this, m_holder);
    auto* holder = new QWidget;
    auto* inner = new QVBoxLayout(holder);
    inner->setContentsMargins(0, 0, 8, 0);
    inner->addWidget(m_question);
    inner->addStretch(1);
    m_questionScroll = exam_parts::verticalScroll(holder);
    m_questionScroll->setObjectName(QStringLiteral("questionScroll"));
    layout->addWidget(m_questionScroll, 1);

    auto* bar = new QHBoxLayout;
    bar->setSpacing(12);
    auto* mark = exam_buttons::outlined(QStringLiteral("Mark for Review & Next"), theme::outline(),
                                        theme::text(), theme::radius::button);
    mark->setObjectName(QStringLiteral("markButton"));
    auto* clear = exam_buttons::outlined(QStringLiteral("Clear Response"), theme::outline(), theme::text(),
                                         theme::radius::button);
    clear->setObjectName(QStringLiteral("clearButton"));
    auto* save =
        exam_buttons::filled(QStringLiteral("Save & Next"), theme::exam::accent(), theme::radius::button);
    save->setObjectName(QStringLiteral("saveButton"));
    bar->addWidget(mark);
    bar->addWidget(clear);
    bar->addStretch(1);
    bar->addWidget(save);
    layout->addLayout(bar);
    // These buttons are handed to showSubmitting together with the submit places.
    m_answerButtons = {mark, clear, save};

    // Both "Mark for Review & Next" and "Save & Next" go through saveCurrent and differ only in
    // the flag passed.
    connect(mark, &QPushButton::clicked, this, [this] {
        if (m_holder)
            exam_actions::saveCurrent(*m_holder, 1);
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        if (m_holder)
            exam_actions::clearCurrent(*m_holder);
    });
    connect(save, &QPushButton::clicked, this, [this] {
        if (!m_holder)
            return;
        // When the holder has a result id and still takes answers, the id is logged before saving.
        if (const auto result = m_holder->resultId(); result && m_holder->takesAnswers())
            log(QStringLiteral("KKKK: ") + QString::number(*result));
        exam_actions::saveCurrent(*m_holder, 0);
    });
    return area;
}

QWidget* StartExamScreen::buildSidePanel()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("sidePanel"));
    panel->setFixedWidth(sidePanelWidth);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(16, 30, 16, 12);
    layout->setSpacing(12);
    m_legend = new ExamLegend(ExamSet::Desktop);
    layout->addWidget(m_legend);
    layout->addWidget(exam_parts::line(Qt::Horizontal, theme::divider()));
    layout->addWidget(Labels::make(QStringLiteral("Question"), theme::font(16, QFont::Bold), theme::text()));

    m_palette = new ExamPalette(ExamSet::Desktop);
    // A palette tap jumps the holder to that question index.
    connect(m_palette, &ExamPalette::jumped, this, [this](int index) {
        if (m_holder)
            exam_actions::jump(*m_holder, index);
    });
    auto* paletteBox = new QWidget;
    auto* paletteLayout = new QVBoxLayout(paletteBox);
    paletteLayout->setContentsMargins(0, 0, 0, 0);
    paletteLayout->addWidget(m_palette);
    paletteLayout->addStretch(1);
    auto* paletteScroll = exam_parts::verticalScroll(paletteBox);
    paletteScroll->setObjectName(QStringLiteral("paletteScroll"));
    layout->addWidget(paletteScroll, 1);

    layout->addWidget(exam_parts::line(Qt::Horizontal, theme::divider()));
    auto* submit =
        exam_buttons::filled(QStringLiteral("Submit"), theme::exam::accent(), theme::radius::button);
    submit->setObjectName(QStringLiteral("panelSubmitButton"));
    connect(submit, &QPushButton::clicked, this, [this] {
        if (m_holder)
            exam_actions::submit(*m_holder);
    });
    m_submitPlaces << exam_parts::submitPlace(submit, QStringLiteral("panelSubmitRing"));
    layout->addWidget(m_submitPlaces.last(), 0, Qt::AlignHCenter);
    layout->addWidget(exam_parts::line(Qt::Horizontal, theme::divider()));
    return panel;
}

void StartExamScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    // A change of width alone leaves the body and the question as they are.
    if (event->size().height() == event->oldSize().height())
        return;
    m_body->setFixedHeight(qMax(1, int(event->size().height() / bodyShare)));
    // The question is rebuilt for the new page height.
    if (m_holder)
        m_shown.rebuild(*m_holder, m_question, m_questionScroll, height());
}

void StartExamScreen::setClock(const QString& timerText)
{
    const QString text = QStringLiteral("Time Left : ") + timerText;
    // An unchanged text returns before any width or text is set.
    if (m_clock->text() == text)
        return;
    // A width of its own, so a new time never moves the header's other widgets.
    const int width = m_clock->fontMetrics().horizontalAdvance(exam_parts::widestDigits(text)) + 4;
    // setFixedWidth sets both the minimum and the maximum, so comparing the minimum tells whether
    // the width is already set.
    if (m_clock->minimumWidth() != width)
        m_clock->setFixedWidth(width);
    m_clock->setText(text);
}

void StartExamScreen::refresh()
{
    if (!m_holder)
        return;
    const StartTestProveder& holder = *m_holder;
    // When followLoadAndEnd returns false nothing below runs; it is given closeDialogs to call and
    // tracks the ended state in m_ended.
    if (!exam_parts::followLoadAndEnd(holder, m_stack, m_ended, [this] { closeDialogs(); }))
        return;
    exam_parts::setTextIfChanged(m_title, exam_parts::title(holder));
    setClock(holder.getTimerText());
    showQuestion();
    m_question->setAnswerable(holder.takesAnswers());
    exam_parts::showSubmitting(holder, m_submitPlaces, m_answerButtons, m_submitDialog);
    exam_parts::showProgress(holder, m_palette, m_legend);
}

void StartExamScreen::showQuestion()
{
    // Dereferences m_holder without a check; its only caller, refresh, has already checked it.
    const bool shown = m_shown.show(*m_holder, m_question, m_questionScroll, height());
    exam_parts::setTextIfChanged(
        m_number, shown ? QStringLiteral("Question No %1").arg(m_holder->currentIndex() + 1) : QString());
}

void StartExamScreen::openSubmitDialog()
{
    // Nothing opens once the attempt is submitted.
    if (!m_holder || m_holder->isSubmitted())
        return;
    // The dialog is created on first use and reused; since it is held as a QPointer, a deleted
    // dialog is created again.
    if (!m_submitDialog)
        m_submitDialog = exam_parts::submitDialog(this, m_holder);
    m_submitDialog->open();
}

void StartExamScreen::closeDialogs()
{
    if (m_submitDialog)
        m_submitDialog->dismiss();
}
