// The rich-text figures: a course text of 10,000 nested <div> (110 KB) and a flat one of 110 KB of
// paragraphs, each shown in an HtmlView with the rules of a course card (two lines and an ellipsis) and
// of the course page (every line), built and laid out at one width and then at a second one, with a
// paint after each (median of a few rounds); then the same inside a column layout.
#include "bench.h"

#include "shell/pages/my_app.h"
#include "widgets/html_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace {

using bench::elapsedMs;

constexpr int rounds = 5;
constexpr int deepLevels = 10000;
constexpr qsizetype flatSize = 110 * 1000;
constexpr int firstWidth = 360;
constexpr int secondWidth = 720;
constexpr double targetMs = 100;

QString deepBody()
{
    return QStringLiteral("<div>").repeated(deepLevels) +
           QStringLiteral("Quantitative aptitude, reasoning and verbal ability in one course") +
           QStringLiteral("</div>").repeated(deepLevels);
}

QString flatBody()
{
    QString body;
    for (int i = 1; body.size() < flatSize; ++i)
        body +=
            QStringLiteral("<p>Part %1: quantitative aptitude, <b>reasoning</b> and verbal ability in one "
                           "course, with full mocks, sectional tests and <i>recorded lectures</i> for "
                           "every topic of the exam.</p>")
                .arg(i);
    return body;
}

struct Figures {
    double first = 0;  // built, laid out and painted at the first width
    double second = 0; // laid out and painted again at the second width
    int builds = 0;    // how often the view read the body
};

// The view as a page's layout treats it: given a width and the height it asks for that width, then
// painted (when shown).
void layOut(HtmlView& view, int width)
{
    view.setGeometry(0, 0, width, view.heightForWidth(width));
    view.repaint();
}

Figures atTwoWidths(const QString& body, bool onCard)
{
    QWidget holder;
    holder.resize(secondWidth, 400);
    holder.show();
    QCoreApplication::processEvents();
    Figures figures;
    QElapsedTimer clock;
    clock.start();
    auto* view = new HtmlView(body, courseTextStyle(onCard), &holder);
    layOut(*view, firstWidth);
    view->show(); // shown once it has its place, as in a page's layout
    view->repaint();
    figures.first = elapsedMs(clock);
    clock.restart();
    layOut(*view, secondWidth);
    figures.second = elapsedMs(clock);
    figures.builds = view->buildCount();
    return figures;
}

// The same in a column layout, which also asks for the view's size hint (its height at its natural
// width, one more layout of the text).
double inColumnLayout(const QString& body, bool onCard)
{
    QWidget holder;
    auto* column = new QVBoxLayout(&holder);
    column->setContentsMargins(0, 0, 0, 0);
    holder.resize(firstWidth, 400);
    holder.show();
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    auto* view = new HtmlView(body, courseTextStyle(onCard));
    column->addWidget(view);
    column->addStretch();
    view->show();
    column->activate();
    holder.repaint();
    holder.resize(secondWidth, 400);
    QCoreApplication::processEvents(); // the window takes its new size
    column->activate();
    holder.repaint();
    return elapsedMs(clock);
}

void report(const char* name, const QString& body, bool onCard)
{
    QList<double> first, second, totals, column;
    int builds = 0;
    for (int round = 0; round < rounds; ++round) {
        const Figures figures = atTwoWidths(body, onCard);
        first << figures.first;
        second << figures.second;
        totals << figures.first + figures.second;
        builds = qMax(builds, figures.builds);
        column << inColumnLayout(body, onCard);
    }
    using bench::number;
    const QString what =
        QString::fromLatin1(name) + (onCard ? QStringLiteral(", card") : QStringLiteral(", page"));
    bench::printRow(what + QStringLiteral(": built at %1 px (ms)").arg(firstWidth),
                    number(bench::median(first), 2));
    bench::printRow(what + QStringLiteral(": then at %1 px (ms)").arg(secondWidth),
                    number(bench::median(second), 2));
    const double total = bench::median(totals);
    bench::printRow(what + QStringLiteral(": both widths (ms)"), number(total, 2),
                    QStringLiteral("< %1").arg(targetMs), total < targetMs);
    bench::printRow(what + QStringLiteral(": times the body was read"), QString::number(builds),
                    QStringLiteral("1"), builds == 1);
    bench::printRow(what + QStringLiteral(": both, in a column layout (ms)"),
                    number(bench::median(column), 2));
}

} // namespace

int runRichText(int& argc, char** argv)
{
    QApplication qapp(argc, argv);
    MyApp::applyTheme(qapp);
    // The fonts are loaded once, before the clock runs.
    atTwoWidths(QStringLiteral("<p>Warm <b>up</b> <i>the fonts</i></p>"), false);
    const QString deep = deepBody();
    const QString flat = flatBody();
    std::printf("\nrich text: %d nested <div> (%lld characters), %lld characters of paragraphs; %d and %d px "
                "wide; median of %d rounds\n",
                deepLevels, qlonglong(deep.size()), qlonglong(flat.size()), firstWidth, secondWidth, rounds);
    for (const bool onCard : {true, false}) {
        report("deep body", deep, onCard);
        report("flat body", flat, onCard);
    }
    return 0;
}

namespace {
const bench::Mode richTextMode{"richtext", runRichText};
} // namespace
