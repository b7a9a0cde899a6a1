/*
 * Shows one test's score: the marks over the maximum, the time line, and the correct, incorrect
 * and unattempted counts, with the total question count taken from the page's arguments. The
 * figures and a failure text share one content widget inside a loading stack. refresh() chooses
 * which of the two shows and fills every figure from the score holder's first result. A holder
 * watch calls refresh() on each change of the holder, and the constructor calls it once so the
 * page starts from the holder's current state. The View Solution button opens the analysis.
 */
#include "test_score_screen.h"

#include "exam_app_bar.h"
#include "exam_navigation.h"

#include "exams/score_figures.h"
#include "exams/score_test_result_proveder.h"

#include "core/holder_registry.h"
#include "core/messages.h"
#include "widgets/background.h"
#include "widgets/card_frame.h"
#include "widgets/holder_watch.h"
#include "widgets/labels.h"
#include "widgets/loading_stack.h"
#include "widgets/page_app_bar.h"
#include "widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A small rounded badge of one colour holding a white icon.
QLabel* badge(const QString& icon, const QColor& colour, QWidget* parent)
{
    // The badge is a fixed 30-pixel square with an 18-pixel icon centred in it; the style sheet
    // paints its colour behind a 6-pixel rounding.
    QLabel* label = Labels::icon(icon, 18, Qt::white, parent);
    label->setFixedSize(30, 30);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background: %1; border-radius: 6px;").arg(colour.name()));
    return label;
}

} // namespace

TestScoreScreen::TestScoreScreen(const exams::pages::ScoreArgs& args, QWidget* parent)
    : Page(parent)
    , m_args(args)
{
    Background::fill(this, theme::pageBackground());

    auto* content = new QWidget;
    Background::fill(content, theme::pageBackground());
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    // The failure text and the figures are both built here and share the column with equal
    // stretch; refresh() shows exactly one of them.
    m_failure =
        Labels::make(QString::fromLatin1(Messages::loadFailedText), theme::font(16), theme::text(), content);
    m_failure->setObjectName(QStringLiteral("failureText"));
    m_failure->setAlignment(Qt::AlignCenter);
    m_failure->setWordWrap(true);
    m_failure->setContentsMargins(16, 16, 16, 16);
    outer->addWidget(m_failure, 1);
    m_figures = new QWidget(content);
    outer->addWidget(m_figures, 1);
    auto* column = new QVBoxLayout(m_figures);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    column->addWidget(buildScoreCard(m_figures));
    column->addWidget(buildCountsCard(m_figures));
    column->addStretch(1);
    m_viewSolution = new QPushButton(QStringLiteral("View Solution"), m_figures);
    m_viewSolution->setObjectName(QStringLiteral("viewSolution"));
    m_viewSolution->setFixedHeight(45);
    m_viewSolution->setCursor(Qt::PointingHandCursor);
    m_viewSolution->setFocusPolicy(Qt::NoFocus);
    m_viewSolution->setFont(theme::font(16, QFont::Bold));
    m_viewSolution->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: %2px; }")
            .arg(theme::brandName())
            .arg(theme::radius::button));
    // The button leads to the analysis whatever the figures show; it never consults the holder.
    connect(m_viewSolution, &QPushButton::clicked, this, [] { ExamNavigation::openAnalysis(); });
    column->addWidget(m_viewSolution);

    // The loading stack takes the content widget, and isSpinning reports its state.
    m_loading = new LoadingStack(content, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ExamAppBar::make(args.title.value_or(QString()), ExamAppBar::largeArrow, this));
    layout->addWidget(m_loading, 1);

    // Each change of the score holder refreshes the page; the direct call fills the page before
    // any change arrives.
    new HolderWatch(&holders().get<ScoreTestResultProveder>(), this, [this] { refresh(); });
    refresh();
}

bool TestScoreScreen::isSpinning() const
{
    return m_loading->isLoading();
}

QWidget* TestScoreScreen::buildScoreCard(QWidget* parent)
{
    auto* card = new CardFrame(theme::radius::card, 2, parent);
    auto* column = new QVBoxLayout(card);
    // The inset adds the frame's shadow space to 15 pixels on every side.
    const int inset = CardFrame::shadowSpace + 15;
    column->setContentsMargins(inset, inset, inset, inset);
    column->setSpacing(0);

    auto* scoreRow = new QHBoxLayout;
    scoreRow->setSpacing(2);
    m_marks = Labels::make(QString(), theme::font(40, QFont::Bold), theme::brand(), card);
    m_marks->setObjectName(QStringLiteral("marks"));
    m_slash = Labels::make(QStringLiteral("/"), theme::font(25, QFont::Bold), theme::grey(), card);
    m_slash->setObjectName(QStringLiteral("slash"));
    m_maximum = Labels::make(QString(), theme::font(18, QFont::Bold), theme::grey(), card);
    m_maximum->setObjectName(QStringLiteral("maximum"));
    // The stretches on both sides centre the marks, slash and maximum as one group, and
    // AlignBottom puts their bottoms on one line despite their three font sizes.
    scoreRow->addStretch(1);
    scoreRow->addWidget(m_marks, 0, Qt::AlignBottom);
    scoreRow->addWidget(m_slash, 0, Qt::AlignBottom);
    scoreRow->addWidget(m_maximum, 0, Qt::AlignBottom);
    scoreRow->addStretch(1);
    column->addLayout(scoreRow);

    QLabel* score = Labels::make(QStringLiteral("SCORE"), theme::font(18, QFont::Bold), theme::grey(), card);
    score->setAlignment(Qt::AlignHCenter);
    column->addWidget(score);
    column->addSpacing(20);

    auto* timeRow = new QHBoxLayout;
    timeRow->setSpacing(5);
    m_time = Labels::make(QString(), theme::font(18, QFont::Medium), theme::text(), card);
    m_time->setObjectName(QStringLiteral("timeLine"));
    timeRow->addStretch(1);
    timeRow->addWidget(Labels::icon(QStringLiteral("schedule"), 20, theme::exam::timeTaken(), card));
    timeRow->addWidget(m_time);
    timeRow->addStretch(1);
    column->addLayout(timeRow);
    return card;
}

QWidget* TestScoreScreen::buildCountsCard(QWidget* parent)
{
    auto* card = new CardFrame(theme::radius::card, 2, parent);
    auto* column = new QVBoxLayout(card);
    const int inset = CardFrame::shadowSpace + 15;
    column->setContentsMargins(inset, inset, inset, inset);
    column->setSpacing(14);
    const auto row = [&](const QString& icon, const QColor& colour, const QString& caption,
                         const QString& name) {
        // Each row is a badge, a caption that takes the spare width, and a bold value label, which
        // row returns for refresh() to fill.
        auto* line = new QHBoxLayout;
        line->setSpacing(12);
        line->addWidget(badge(icon, colour, card));
        line->addWidget(Labels::make(caption, theme::font(16), theme::text(), card), 1);
        QLabel* value = Labels::make(QString(), theme::font(16, QFont::Bold), theme::text(), card);
        value->setObjectName(name);
        line->addWidget(value);
        column->addLayout(line);
        return value;
    };
    QLabel* total = row(QStringLiteral("question_mark"), theme::exam::marked(),
                        QStringLiteral("Total Questions"), QStringLiteral("totalQuestions"));
    // The total comes from the page's arguments, not the holder, so it is set once here and
    // refresh() leaves it alone.
    total->setText(QString::number(m_args.totalQuestions));
    m_correct = row(QStringLiteral("check"), theme::exam::answered(), QStringLiteral("Correct"),
                    QStringLiteral("correct"));
    m_incorrect = row(QStringLiteral("close"), theme::error(), QStringLiteral("Incorrect"),
                      QStringLiteral("incorrect"));
    m_unattempted = row(QStringLiteral("info"), theme::grey(), QStringLiteral("Unattempted"),
                        QStringLiteral("unattempted"));
    return card;
}

void TestScoreScreen::refresh()
{
    const ScoreTestResultProveder& holder = holders().get<ScoreTestResultProveder>();
    m_loading->setLoading(holder.isLoading());
    // A load that brought no result shows its failure and no figures; the back arrow still leads on.
    m_failure->setVisible(holder.hasFailed());
    m_figures->setVisible(!holder.hasFailed());
    // An empty result list shows every figure as "null" rather than reading past its end.
    const std::optional<score::Result> result = holder.firstResult();
    // A missing result, or a missing marks value in it, passes nullopt to ScoreFigures::number.
    m_marks->setText(ScoreFigures::number(result ? result->marks : std::nullopt));
    const std::optional<QString> maximum = ScoreFigures::maximum(m_args.totalMarks);
    // When the arguments give no maximum, the slash and the maximum both hide, leaving the marks
    // alone on the score line.
    m_slash->setVisible(maximum.has_value());
    m_maximum->setVisible(maximum.has_value());
    m_maximum->setText(maximum.value_or(QString()));
    // The time line takes the whole optional result with the page's duration, so it is built even
    // when no result came.
    m_time->setText(ScoreFigures::timeLine(result, m_args.mockDuration));
    m_correct->setText(ScoreFigures::number(result ? result->rightAnswered : std::nullopt));
    m_incorrect->setText(ScoreFigures::number(result ? result->wrongAnswered : std::nullopt));
    m_unattempted->setText(ScoreFigures::number(result ? result->notAttempted : std::nullopt));
}
