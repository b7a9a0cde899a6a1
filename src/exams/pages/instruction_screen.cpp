/*
 * Builds the instruction page: a heading and one rich-text view per rule inside a scroll area, the
 * test's title in the app bar, and a "Start Test" bar at the foot. rules() fills the test's
 * figures into bold pieces, and html() turns each rule into escaped markup for its view. The bar
 * calls start(), which asks the exam holder to load the test unless the test has no id or a start
 * is already under way.
 */
#include "instruction_screen.h"

#include "exam_app_bar.h"

#include "exams/start_test_proveder.h"

#include "core/holder_registry.h"
#include "core/log.h"
#include "widgets/background.h"
#include "widgets/html_view.h"
#include "widgets/page_app_bar.h"
#include "widgets/page_parts.h"
#include "widgets/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int gap = 10;

// Turns an optional figure into its digits, or into the given text when the figure is missing.
QString figure(std::optional<int> value, const QString& absent)
{
    return value ? QString::number(*value) : absent;
}

// A rule in the view of the service's rich text, whose lines break inside a word longer than a line (a
// figure of the service's may be one), where a word-wrapped label would widen the page instead.
HtmlView* ruleView(const InstructionScreen::Rule& rule, bool centred, QWidget* parent)
{
    auto* view = new HtmlView(parent);
    view->setFont(theme::font(15));
    const QString html = InstructionScreen::html(rule);
    // Centring wraps the rule's span in a centred block; the span keeps its pre-wrap style inside
    // it.
    view->setContent(centred ? QStringLiteral("<div align=\"center\">") + html + QStringLiteral("</div>")
                             : html);
    return view;
}

} // namespace

InstructionScreen::InstructionScreen(const catalogue::Mocks& mock, QWidget* parent)
    : Page(parent)
    , m_mock(mock)
{
    Background::fill(this);

    auto* content = new QWidget;
    Background::fill(content);
    auto* column = new QVBoxLayout(content);
    // The top margin adds the gap to the 8-pixel inset used on the other sides.
    column->setContentsMargins(8, gap + 8, 8, 8);
    column->setSpacing(0);
    auto* heading =
        new QLabel(QStringLiteral("Please read the following instructions very carefully:"), content);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setWordWrap(true);
    heading->setFont(theme::font(18, QFont::Bold));
    column->addWidget(heading);
    column->addSpacing(gap);
    const QList<Rule> all = rules(mock);
    for (qsizetype i = 0; i < all.size(); ++i) {
        // The first rule stands centred in its line; the others start at the left.
        HtmlView* view = ruleView(all.at(i), i == 0, content);
        // The views are named rule1 to rule10, counting from one.
        view->setObjectName(QStringLiteral("rule%1").arg(i + 1));
        column->addWidget(view);
        column->addSpacing(gap);
        m_rules.append(view);
    }
    // The stretch keeps the rules at the top when they are shorter than the scroll area.
    column->addStretch(1);

    QScrollArea* scroll = PageParts::scroll(content, Qt::ScrollBarAsNeeded, this);

    m_start = new QPushButton(QStringLiteral("Start Test"), this);
    m_start->setObjectName(QStringLiteral("startTestButton"));
    m_start->setFixedHeight(50);
    m_start->setCursor(Qt::PointingHandCursor);
    m_start->setFocusPolicy(Qt::NoFocus);
    m_start->setFont(theme::font(16, QFont::Bold));
    m_start->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; }")
                               .arg(theme::brandName()));
    connect(m_start, &QPushButton::clicked, this, &InstructionScreen::start);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(
        ExamAppBar::make(mock.mockTitle.value_or(QStringLiteral("null")), ExamAppBar::largeArrow, this));
    layout->addWidget(scroll, 1);
    layout->addWidget(m_start);
}

QList<InstructionScreen::Rule> InstructionScreen::rules(const catalogue::Mocks& mock)
{
    const QString null = QStringLiteral("null");
    const QString duration = mock.mockDuration.value_or(QString());
    // A missing duration or question total leaves only the blanks around it, as in " " + "" + "
    // minutes ". Missing marks read "null", so a test with 2 correct marks and no wrong marks sent
    // shows " 2 " and " null ".
    const QString total = figure(mock.totalQuestions, QString());
    const QString correct = figure(mock.correctMarks, null);
    const QString wrong = figure(mock.wrongMarks, null);
    // plain and bold pair each piece with its bold flag; b is bold applied to a literal text.
    const auto plain = [](const char* text) { return QPair<QString, bool>(QString::fromUtf8(text), false); };
    const auto bold = [](const QString& text) { return QPair<QString, bool>(text, true); };
    const auto b = [&](const char* text) { return bold(QString::fromUtf8(text)); };
    return {
        {plain("1. You have"), bold(QStringLiteral(" ") + duration + QStringLiteral(" minutes ")),
         plain("to complete the test.")},
        {plain("2. The test contains a total of"), bold(QStringLiteral(" ") + total + QStringLiteral(" ")),
         plain("questions.")},
        {plain("3. Click"), b(" on "), plain("the most appropriate option to mark it as your answer.")},
        {plain("4. You will be awarded"), bold(QStringLiteral(" ") + correct + QStringLiteral(" ")),
         plain("mark for each correct answer.")},
        {plain("5. There is"), bold(QStringLiteral(" ") + wrong + QStringLiteral(" ")),
         plain("penalty mark for each wrong answer.")},
        {plain("6. You can change vour answer"), b(" by "), plain("clicking"), b(" on "),
         plain("some other option.")},
        {plain("7. You can unmark your answer"), b(" by "), plain("clicking"), b(" on "), plain("the"),
         b(" \"Clear Response\" "), plain("button.")},
        {plain("8. A Number list of all questions appears at the"), b(" right "),
         plain("hand side of the screen. You can access the questions in any"), b(" order "),
         plain("within a section"), b(" or "), plain("across sections."), b(" by "),
         plain("clicking on the question number given on the number list.")},
        {plain("9. You can use rough sheets while taking the test. Do"), b(" not "),
         plain("use calculators, log tables, dictionaries, or any other printed/online reference material "
               "during "
               "the test.")},
        {plain("10. Do not click the button"), b(" \"Submit test\" "),
         plain("before completing the test. A test once submitted cannot be resumed.")},
    };
}

QString InstructionScreen::plainText(const Rule& rule)
{
    QString text;
    // The bold flags are dropped, so the text is the pieces joined as they stand.
    for (const auto& [piece, bold] : rule)
        text += piece;
    return text;
}

QString InstructionScreen::html(const Rule& rule)
{
    // The service's texts are escaped, and pre-wrap keeps the blanks that surround the figures.
    QString html = QStringLiteral("<span style=\"white-space: pre-wrap\">");
    // Each piece is escaped on its own, and a bold piece is wrapped in b tags after escaping, so a
    // figure such as "<5>" shows as typed.
    for (const auto& [piece, bold] : rule)
        html += bold ? QStringLiteral("<b>") + piece.toHtmlEscaped() + QStringLiteral("</b>")
                     : piece.toHtmlEscaped();
    return html + QStringLiteral("</span>");
}

void InstructionScreen::start()
{
    StartTestProveder& exam = holders().get<StartTestProveder>();
    if (!m_mock.id)
        return; // a test without an id cannot be started
    // The id check comes first, so a tap on a test without an id logs nothing.
    if (exam.isStarting()) {
        log(QStringLiteral("Start Test ignored: a start is under way"));
        return;
    }
    // Only the test's id goes to the holder; the rest of the record stays on this page.
    exam.loadStartTestData(*m_mock.id);
}
