#include "questions_page.h"

#include "core/holder_registry.h"
#include "exams/pages/exam_buttons.h"
#include "exams/pages/exam_legend.h"
#include "exams/pages/exam_palette.h"
#include "exams/pages/exam_question_view.h"
#include "exams/pages/exam_session_actions.h"
#include "exams/pages/exam_symbol_button.h"
#include "exams/start_test_proveder.h"
#include "widgets/background.h"
#include "widgets/card_frame.h"
#include "widgets/dialog.h"
#include "widgets/holder_watch.h"
#include "widgets/loading_stack.h"
#include "widgets/side_sheet.h"
#include "widgets/theme.h"

#include <QFrame>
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

QFrame* rule(const QColor& colour)
{
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFixedHeight(1);
    Background::fill(frame, colour);
    return frame;
}

QLabel* label(const QString& text, const QFont& font, const QColor& colour)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    return label;
}

void setTextIfChanged(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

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

    m_drawer = new SideSheet(
        this, [](int hostWidth) { return qMin(drawerWidth, hostWidth * 85 / 100); }, SideSheet::Edge::Right);
    m_drawer->setObjectName(QStringLiteral("paletteDrawer"));
    m_drawer->setContent(buildDrawerContent());

    new HolderWatch(m_holder, this, [this] { refresh(); });
    connect(m_holder, &StartTestProveder::timerTextChanged, this, &QuestionsPage::setClock);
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
    connect(m_question, &ExamQuestionView::optionChosen, this, [this](int number) {
        if (m_holder)
            exam_actions::choose(*m_holder, number);
    });
    connect(m_question, &ExamQuestionView::answerTyped, this, [this](const QString& text) {
        if (m_holder)
            exam_actions::type(*m_holder, text);
    });
    auto* content = new QWidget;
    auto* inner = new QVBoxLayout(content);
    inner->setContentsMargins(8, 8, 8, 0);
    inner->setSpacing(0);
    inner->addWidget(m_question);
    inner->addSpacing(10);
    inner->addWidget(rule(theme::divider()));
    inner->addStretch(1);
    m_questionScroll = new QScrollArea;
    m_questionScroll->setObjectName(QStringLiteral("questionScroll"));
    m_questionScroll->setWidgetResizable(true);
    m_questionScroll->setFrameShape(QFrame::NoFrame);
    m_questionScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_questionScroll->setWidget(content);
    Background::fill(m_questionScroll->viewport(), Qt::white);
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
    m_title = label(QString(), theme::font(18, QFont::Medium), Qt::white);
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
    bar->setFixedHeight(questionBarHeight + 2 * CardFrame::shadowSpace);
    m_counter = label(QString(), theme::font(15, QFont::Medium), theme::text());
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
    auto* mark =
        exam_buttons::outlined(QStringLiteral("mark review"), theme::grey(), theme::text(), buttonRadius);
    mark->setObjectName(QStringLiteral("markButton"));
    auto* clear =
        exam_buttons::outlined(QStringLiteral("clear response"), theme::grey(), theme::text(), buttonRadius);
    clear->setObjectName(QStringLiteral("clearButton"));
    auto* save = exam_buttons::filled(QStringLiteral("save & next"), theme::exam::accent(), buttonRadius);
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
    m_drawerTitle = label(QString(), theme::font(16, QFont::Bold), theme::text());
    m_drawerTitle->setObjectName(QStringLiteral("drawerTitle"));
    m_drawerTitle->setWordWrap(true);
    m_drawerCount = label(QString(), theme::font(14), theme::secondaryText());
    m_drawerCount->setObjectName(QStringLiteral("drawerCount"));
    layout->addWidget(m_drawerTitle);
    layout->addWidget(m_drawerCount);
    layout->addWidget(rule(theme::divider()));
    m_palette = new ExamPalette(ExamSet::Phone);
    connect(m_palette, &ExamPalette::jumped, this, [this](int index) {
        if (!m_holder || m_holder->isEnded())
            return;
        exam_actions::jump(*m_holder, index);
        m_drawer->dismiss();
    });
    layout->addWidget(m_palette);
    layout->addStretch(1);
    layout->addWidget(rule(theme::divider()));
    m_legend = new ExamLegend(ExamSet::Phone);
    layout->addWidget(m_legend);
    layout->addWidget(rule(theme::brand()));
    auto* submit =
        exam_buttons::filled(QStringLiteral("SUBMIT TEST"), theme::exam::accent(), theme::radius::button);
    submit->setObjectName(QStringLiteral("submitTestButton"));
    connect(submit, &QPushButton::clicked, this, &QuestionsPage::openSubmitDialog);
    layout->addWidget(submit);
    return content;
}

void QuestionsPage::openDrawer()
{
    if (m_holder && !m_holder->isLoading())
        m_drawer->open();
}

void QuestionsPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    if (event->size().height() == event->oldSize().height())
        return;
    // The question's gaps are shares of the window's height.
    if (m_holder && !m_holder->isLoading() && m_shownIndex >= 0) {
        m_shownIndex = -1;
        showQuestion();
    }
}

void QuestionsPage::setClock(const QString& timerText)
{
    if (m_clock->text() == timerText)
        return;
    QString widest = timerText;
    for (QChar& c : widest)
        if (c.isDigit())
            c = QLatin1Char('0');
    const int width = 24 + ExamSymbolButton::gap + m_clock->fontMetrics().horizontalAdvance(widest) + 4;
    if (m_clock->minimumWidth() != width)
        m_clock->setFixedWidth(width);
    m_clock->setText(timerText);
}

void QuestionsPage::refresh()
{
    if (!m_holder)
        return;
    const StartTestProveder& holder = *m_holder;
    m_stack->setLoading(holder.isLoading());
    // The end closes an open dialog once; after a time-up whose submission failed, the student can
    // open the submit dialog again.
    if (holder.isEnded() && !m_ended)
        closeDialogs();
    m_ended = holder.isEnded();
    if (holder.isLoading()) {
        m_drawer->dismiss();
        return;
    }
    const auto& test = holder.test();
    const QString title = test.isEmpty() ? QString() : test.first().mockTitle.value_or(QString());
    setTextIfChanged(m_title, title);
    setTextIfChanged(m_drawerTitle, title);
    setTextIfChanged(m_drawerCount, QStringLiteral("Questions: %1").arg(holder.questions().size()));
    setClock(holder.getTimerText());
    showQuestion();

    QList<AnswerState> states;
    states.reserve(holder.questions().size());
    for (qsizetype i = 0; i < holder.questions().size(); ++i)
        states << (i < holder.answers().size() ? answerState(holder.answers().at(i))
                                               : AnswerState::NotAnswered);
    m_palette->setStates(states);
    m_legend->setCounts({holder.answered(), holder.notAnswered(), holder.marked(), holder.answeredMarked()});
}

void QuestionsPage::showQuestion()
{
    const StartTestProveder& holder = *m_holder;
    const int index = holder.currentIndex();
    const auto& questions = holder.questions();
    if (index < 0 || index >= questions.size()) {
        m_question->clear();
        m_shownIndex = -1;
        m_shownList = nullptr;
        setTextIfChanged(m_counter, QString());
        return;
    }
    const exam::AnswerListModel answer =
        index < holder.answers().size() ? holder.answers().at(index) : exam::AnswerListModel{};
    setTextIfChanged(m_counter, QStringLiteral("%1 of %2").arg(index + 1).arg(questions.size()));
    if (index == m_shownIndex && questions.constData() == m_shownList) {
        m_question->showAnswer(answer);
        return;
    }
    m_shownIndex = index;
    m_shownList = questions.constData();
    m_question->showQuestion(questions.at(index), answer, height());
    m_questionScroll->ensureVisible(0, 0);
}

void QuestionsPage::openSubmitDialog()
{
    if (!m_holder || m_holder->isSubmitted())
        return;
    if (!m_submitDialog) {
        // Hosted by the drawer, so that it stands above it and takes the taps the drawer would block.
        m_submitDialog = new Dialog(m_drawer, QStringLiteral("Submit Test "),
                                    QStringLiteral("Are you sure you want to submit this test?"),
                                    {QStringLiteral("No"), QStringLiteral("Yes")});
        m_submitDialog->setObjectName(QStringLiteral("submitDialog"));
        m_submitDialog->setClosesOnScrimTap(false);
        connect(m_submitDialog, &Dialog::chosen, this, [this](int index) {
            if (index == 0)
                m_submitDialog->dismiss();
            else if (m_holder)
                exam_actions::submit(*m_holder); // the dialog stays until the attempt has ended
        });
    }
    m_submitDialog->open();
}

void QuestionsPage::openPauseDialog()
{
    if (!m_holder || m_holder->isEnded())
        return;
    if (!m_pauseDialog) {
        m_pauseDialog = new Dialog(this, QStringLiteral("Pause Test "),
                                   QStringLiteral("Are you sure you want to pause this test?"),
                                   {QStringLiteral("No"), QStringLiteral("Yes")});
        m_pauseDialog->setObjectName(QStringLiteral("pauseDialog"));
        m_pauseDialog->setClosesOnScrimTap(false);
        connect(m_pauseDialog, &Dialog::chosen, this, [this](int index) {
            if (index == 0)
                m_pauseDialog->dismiss();
            else if (m_holder)
                exam_actions::pause(*m_holder); // the home page opens above the dialog
        });
    }
    m_pauseDialog->open();
}

void QuestionsPage::closeDialogs()
{
    if (m_submitDialog)
        m_submitDialog->dismiss();
    if (m_pauseDialog)
        m_pauseDialog->dismiss();
    m_drawer->dismiss();
}
