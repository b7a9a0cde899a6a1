/*
 * Runs HtmlView against bodies that are costly to lay out and checks that each one is shown within
 * a time bound. A body within the HtmlViewBounds limits is shown as rich text; one past them is
 * shown as its plain text, cut to maxPlainCharacters. Each view sits in a Column, a window whose
 * vertical layout gives the view its width and its height-for-width. The tests resize that window
 * to check that heights asked for in advance match the heights shown. buildCount() must stay at 1
 * whatever the widths. The last test checks that a style rule keyed "#" reaches every element,
 * while a size or colour an element sets itself is kept.
 */
#include "support/pages/page_test_app.h"

#include "widgets/html_view.h"
#include "widgets/html_view_bounds.h"
#include "widgets/theme.h"

#include <QElapsedTimer>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A generous bound: the bodies below took from 5 s to about a minute before they were bounded.
constexpr qint64 responsiveMs = 3000;

// Wraps inner in levels copies of open and close; levels 2 gives open, open, inner, close, close.
QString nested(const QString& open, const QString& close, int levels, const QString& inner)
{
    return open.repeated(levels) + inner + close.repeated(levels);
}

// Appends numbered paragraphs until the body reaches size, so it may run past size by up to one
// paragraph; numbering starts at 1, so finding a late number shows that the body was not cut
// short.
QString paragraphs(qsizetype size)
{
    QString body;
    for (int i = 1; body.size() < size; ++i)
        body +=
            QStringLiteral("<p>Part %1: quantitative aptitude, <b>reasoning</b> and verbal ability in one "
                           "course, with full mocks and <i>recorded lectures</i> for every topic.</p>")
                .arg(i);
    return body;
}

// What the plain text of a body past the bounds is cut to.
QString cut(const QString& text)
{
    // Mirrors the view's cut: a short text is returned as is, and a longer one keeps its first
    // maxPlainCharacters characters, trimmed so that no blank comes before the trailing mark
    // character.
    if (text.size() <= HtmlViewBounds::maxPlainCharacters)
        return text;
    return text.left(HtmlViewBounds::maxPlainCharacters).trimmed() + QChar(0x2026);
}

// A sentence long enough to wrap at card widths; its first 20 characters tell whether the shown
// text starts at the body's start.
const QString sentence =
    QStringLiteral("Quantitative aptitude, reasoning and verbal ability in one course with full mocks, "
                   "sectional tests and recorded lectures for every topic of the exam.");

// A view in a column of a window of that width, as a page holds it.
struct Column {
    // The stretch below the view keeps it at the top at its own height, and the 2000-px window
    // height caps how tall the view can get.
    Column(HtmlView* shown, int width)
        : view(shown)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        layout->addStretch();
        window.resize(width, 2000);
        window.show();
    }
    // Waits until the layout has handed the view the new width, since the view gets it through the
    // layout rather than at once.
    void resize(int width)
    {
        window.resize(width, 2000);
        QTRY_COMPARE(view->width(), width);
    }
    QWidget window;
    HtmlView* view;
};

} // namespace

// The HTML view with the bodies the service may send: bounded ones past the toolkit's costly cases,
// the look of the style rules, and a body read once for every width.
class TestHtmlView : public QObject {
    Q_OBJECT

private slots:
    void bodiesPastTheBoundsShowTheirPlainText_data();
    void bodiesPastTheBoundsShowTheirPlainText();
    void aClampedBodyKeepsOnlyItsFirstLines_data();
    void aClampedBodyKeepsOnlyItsFirstLines();
    void otherWidthsDoNotReadTheBodyAgain_data();
    void otherWidthsDoNotReadTheBodyAgain();
    void theWholeTextRuleStylesEveryElement_data();
    void theWholeTextRuleStylesEveryElement();
};

// The pairs 33 and 32 div levels and 4 and 3 tables mark bounds where one step more falls back to
// plain text, as 3,001 elements do; unclosed list items and cells, and tags inside a comment, are
// still shown rich.
void TestHtmlView::bodiesPastTheBoundsShowTheirPlainText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QString>("text"); // the whole plain text, or a part of the rich one
    const QString div = QStringLiteral("<div>"), endDiv = QStringLiteral("</div>");
    const QString deepText = QStringLiteral("Deep <b>text</b> here");
    QTest::newRow("10,000 nested div")
        << nested(div, endDiv, 10000, deepText) << true << QStringLiteral("Deep text here");
    const QString flatText = QStringLiteral("Deep text here");
    QTest::newRow("33 nested div") << nested(div, endDiv, 33, flatText) << true
                                   << QStringLiteral("Deep text here");
    QTest::newRow("32 nested div") << nested(div, endDiv, 32, flatText) << false
                                   << QStringLiteral("Deep text here");
    // Spans left open nest one inside the next, so they pass the bounds too; the expected text is
    // the one cut() gives for the blank-joined letters.
    QTest::newRow("10,000 spans left open") << QStringLiteral("<span>a ").repeated(10000) << true
                                            << cut(QStringLiteral("a ").repeated(10000).trimmed());
    const QString table = QStringLiteral("<table><tr><td>"), endTable = QStringLiteral("</td></tr></table>");
    QTest::newRow("4 nested tables") << nested(table, endTable, 4, QStringLiteral("Cell")) << true
                                     << QStringLiteral("Cell");
    QTest::newRow("3 nested tables") << nested(table, endTable, 3, QStringLiteral("Cell")) << false
                                     << QStringLiteral("Cell");
    QTest::newRow("3,001 elements") << QStringLiteral("<b>x</b> ").repeated(3001) << true
                                    << cut(QStringLiteral("x ").repeated(3001).trimmed());
    QTest::newRow("1,000 list items without end tags")
        << QStringLiteral("<ul>") + QStringLiteral("<li>item").repeated(1000) + QStringLiteral("</ul>")
        << false << QStringLiteral("item");
    QTest::newRow("200 table rows without end tags")
        << QStringLiteral("<table>") + QStringLiteral("<tr><td>a<td>b").repeated(200) +
               QStringLiteral("</table>")
        << false << QStringLiteral("b");
    QTest::newRow("tags inside a comment")
        << QStringLiteral("<!--") + div.repeated(100) + QStringLiteral("--><p>Shown</p>") << false
        << QStringLiteral("Shown");
    // 27,000 five-character words, less the trimmed trailing blank, make 134,999 characters, past
    // 128 KiB (131,072).
    const QString words = QStringLiteral("word ").repeated(27000).trimmed();
    QTest::newRow("past 128 KiB") << QStringLiteral("<p>") + words + QStringLiteral("</p>") << true
                                  << cut(words);
    // In plain text, character references are decoded, style and script content is dropped, and
    // breaks and runs of blanks become single spaces.
    QTest::newRow("references, scripts, style sheets and blanks")
        << nested(div, endDiv, 40,
                  QStringLiteral("<style>p { color: red }</style><script>var a = \"<div>\";</script>"
                                 "<p>Tom &amp; Jerry</p>\n\n <p>x&nbsp;&lt;y&#x41;&#66;</p><p>a<br>b</p>"))
        << true << QStringLiteral("Tom & Jerry x <yAB a b");
    // 110,000 characters stay under the size bound, so the body is shown rich and whole, deep
    // enough to hold paragraph 500.
    QTest::newRow("110 KB of paragraphs") << paragraphs(110 * 1000) << false << QStringLiteral("Part 500: ");
}

void TestHtmlView::bodiesPastTheBoundsShowTheirPlainText()
{
    QFETCH(QString, html);
    QFETCH(bool, plain);
    QFETCH(QString, text);
    // The clock starts before the view is built, so the bound covers building, layouts at 400 and
    // 700, and one paint by grab().
    PageTestApp app;
    QElapsedTimer clock;
    clock.start();
    auto* view = new HtmlView(html, courseTextStyle(false));
    Column column(view, 400);
    QVERIFY(view->heightForWidth(700) > 0);
    column.resize(700);
    view->grab();
    QVERIFY2(clock.elapsed() < responsiveMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(view->showsPlainText(), plain);
    if (plain)
        QCOMPARE(view->toPlainText(), text);
    else
        QVERIFY(view->toPlainText().contains(text));
    // As high as its text, unless that is higher than the window.
    QTRY_COMPARE(view->height(), qMin(view->heightForWidth(700), column.window.height()));
    // Asking for the height at 700 and then resizing to 700 must not build the body a second time.
    QCOMPARE(view->buildCount(), 1);
}

void TestHtmlView::aClampedBodyKeepsOnlyItsFirstLines_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QString>("start");
    // Each row's start is the beginning its text must show: the sentence itself, or the first
    // paragraph of the long body.
    QTest::newRow("a paragraph") << QStringLiteral("<p>%1</p>").arg(sentence) << false << sentence.left(20);
    QTest::newRow("10,000 nested div")
        << nested(QStringLiteral("<div>"), QStringLiteral("</div>"), 10000, sentence) << true
        << sentence.left(20);
    QTest::newRow("110 KB of paragraphs")
        << paragraphs(110 * 1000) << false << QStringLiteral("Part 1: quantitative");
}

void TestHtmlView::aClampedBodyKeepsOnlyItsFirstLines()
{
    QFETCH(QString, html);
    QFETCH(bool, plain);
    QFETCH(QString, start);
    PageTestApp app;
    QElapsedTimer clock;
    clock.start();
    // courseTextStyle(true) is the card style, which clamps the body to two lines ending in the
    // mark character.
    auto* view = new HtmlView(html, courseTextStyle(true));
    Column column(view, 220);
    column.resize(300);
    view->grab();
    QVERIFY2(clock.elapsed() < responsiveMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(view->showsPlainText(), plain);
    QVERIFY(view->isClamped());
    QCOMPARE(view->visibleLineCount(), 2);
    QVERIFY(view->toPlainText().endsWith(QChar(0x2026)));
    // Two lines of a 300 px card: what is shown is those lines, not a cut copy of the whole body.
    QVERIFY2(view->document()->characterCount() < 200,
             qPrintable(QString::number(view->document()->characterCount())));
    QVERIFY(view->toPlainText().startsWith(start));
    const int lineHeight = QFontMetrics(theme::font(14)).height();
    // The height of two lines of theme::font(14), allowing 4 px either way for leading and
    // margins.
    QVERIFY2(qAbs(view->height() - 2 * lineHeight) <= 4, qPrintable(QString::number(view->height())));
    QCOMPARE(view->buildCount(), 1);
}

void TestHtmlView::otherWidthsDoNotReadTheBodyAgain_data()
{
    QTest::addColumn<bool>("onCard");
    QTest::newRow("card, two lines") << true;
    QTest::newRow("page, every line") << false;
}

// The heights asked for at other widths are what the view shows when it gets those widths.
void TestHtmlView::otherWidthsDoNotReadTheBodyAgain()
{
    QFETCH(bool, onCard);
    PageTestApp app;
    // Twelve copies of the sentence and a list, long enough to need several lines at every width
    // tried.
    const QString html = QStringLiteral("<p>%1</p>").arg(sentence).repeated(12) +
                         QStringLiteral("<ul><li><b>60</b> full mocks</li><li>Sectional tests</li></ul>");
    auto* view = new HtmlView(html, courseTextStyle(onCard));
    Column column(view, 500);
    const QList<int> widths = {180, 260, 400, 640, 900};
    QMap<int, int> asked;
    // Every height is asked for before the view has been given that width.
    for (int width : widths)
        asked[width] = view->heightForWidth(width);
    for (int width : widths) {
        column.resize(width);
        // The shown height must match the one asked for earlier, and asking again must give the
        // same answer.
        QTRY_COMPARE(view->height(), asked[width]);
        QCOMPARE(view->heightForWidth(width), asked[width]);
        if (onCard)
            QCOMPARE(view->visibleLineCount(), 2);
    }
    // Height never grows with width; on a page the narrowest width is strictly taller, while a
    // card may stay at two lines at every width.
    for (qsizetype i = 1; i < widths.size(); ++i)
        QVERIFY(asked[widths[i]] <= asked[widths[i - 1]]);
    QVERIFY(asked[widths.first()] > asked[widths.last()] || onCard);
    QCOMPARE(view->buildCount(), 1);
}

void TestHtmlView::theWholeTextRuleStylesEveryElement_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("weight");
    QTest::addColumn<uint>("colour");
    // The colour every row expects unless the element sets its own.
    const uint text = 0xde000000;
    QTest::newRow("heading") << QStringLiteral("Head") << 14 << 600 << text;
    QTest::newRow("plain text") << QStringLiteral("Plain") << 14 << 600 << text;
    QTest::newRow("bold") << QStringLiteral("bold") << 14 << 600 << text;
    QTest::newRow("link") << QStringLiteral("link") << 14 << 600 << text;
    QTest::newRow("small") << QStringLiteral("small") << 14 << 600 << text;
    QTest::newRow("a list item") << QStringLiteral("item") << 14 << 600 << text;
    QTest::newRow("a colour of its own") << QStringLiteral("red") << 14 << 600 << 0xffff0000u;
    QTest::newRow("a size of its own") << QStringLiteral("big") << 20 << 600 << text;
}

// The rule "#" of a question (14 px, weight 600, black at 87 %) reaches every element, as a rule for
// every element did, while a size or colour an element states itself stays.
void TestHtmlView::theWholeTextRuleStylesEveryElement()
{
    QFETCH(QString, fragment);
    QFETCH(int, pixelSize);
    QFETCH(int, weight);
    QFETCH(uint, colour);
    PageTestApp app;
    HtmlViewStyle all;
    all.fontSizePx = 14;
    all.fontWeight = 600;
    all.color = QColor::fromRgba(0xde000000);
    HtmlViewStyle body;
    body.margin.left = 0;
    body.padding = HtmlViewStyle::Sides::all(0);
    // The style map pairs selectors with styles: "#" applies its size, weight and colour to the
    // whole text, and "body" clears the left margin and padding.
    HtmlView view(
        QStringLiteral("<h1>Head</h1><p>Plain <b>bold</b> <a href=\"https://example.com/x\">link</a> "
                       "<span style=\"color:#ff0000\">red</span> <span style=\"font-size:20px\">big</span> "
                       "<small>small</small></p><ul><li>item</li></ul>"),
        {{QStringLiteral("#"), all}, {QStringLiteral("body"), body}});
    view.resize(600, 200);
    // Walks the blocks until one holds a fragment whose trimmed text is the row's word, and keeps
    // that fragment's character format.
    std::optional<QTextCharFormat> found;
    for (QTextBlock block = view.document()->begin(); block.isValid() && !found; block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().trimmed() == fragment)
                found = it.fragment().charFormat();
    QVERIFY(found);
    // Resolving against the document's default font fills in what the fragment's format leaves
    // unset before size and weight are compared.
    const QFont font = found->font().resolve(view.document()->defaultFont());
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(int(font.weight()), weight);
    QCOMPARE(found->foreground().color().rgba(), colour);
}

// Expands to a main() that runs every private slot; the moc include is needed because the class is
// declared here.
QTEST_MAIN(TestHtmlView)
#include "tst_html_view.moc"
