#include "widgets/elided_label.h"
#include "widgets/theme.h"
#include "widgets/wrapped_text.h"
#include "widgets/wrapping_label.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

const QString longWord = QStringLiteral("PercentagesRatiosAndProportionsFromFirstPrinciplesForTheExams");

QFont titleFont()
{
    return theme::font(16, QFont::Bold);
}

// The height of that many lines of the font as Qt spaces them.
int linesHeight(const QFont& font, int lines)
{
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << QStringLiteral("x");
    return QFontMetrics(font).boundingRect(QRect(0, 0, 1000, 1000), 0, text.join(QLatin1Char('\n'))).height();
}

// The widest line of a text as Qt wraps and paints it at the width.
int paintedWidth(const QString& text, const QFont& font, int width)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).width();
}

} // namespace

class TestWrappingLabel : public QObject {
    Q_OBJECT
private slots:
    void ordinaryTextIsLaidOutAsAWrappedLabel_data();
    void ordinaryTextIsLaidOutAsAWrappedLabel();
    void longWordBreaksInsideIt_data();
    void longWordBreaksInsideIt();
    void lineLimitCutsWithAnEllipsis_data();
    void lineLimitCutsWithAnEllipsis();
};

void TestWrappingLabel::ordinaryTextIsLaidOutAsAWrappedLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("margin"); // the label's margin and contents margins
    QTest::newRow("one line") << "Contact Us" << 300 << 0;
    QTest::newRow("three lines")
        << "Percentages: shortcuts for the prelims and the mains, with live doubt sessions" << 200 << 0;
    QTest::newRow("a line break") << "Mock 1\nSection A" << 300 << 0;
    QTest::newRow("hyphens") << "Time-and-work: efficiency-method walk-through" << 150 << 0;
    QTest::newRow("empty") << "" << 200 << 0;
    QTest::newRow("margins") << "How to plan the last thirty days before the banking prelims exam" << 240
                             << 10;
}

// A text whose every word fits a line takes the same size and pixels as in a word-wrapped QLabel, so
// the pages with ordinary texts look as they did.
void TestWrappingLabel::ordinaryTextIsLaidOutAsAWrappedLabel()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, margin);
    QLabel plain(text);
    WrappingLabel label(text);
    plain.setTextFormat(Qt::PlainText);
    plain.setWordWrap(true);
    for (QLabel* each : {&plain, static_cast<QLabel*>(&label)}) {
        each->setFont(titleFont());
        each->setMargin(margin);
        each->setContentsMargins(margin, margin, margin, margin);
    }
    QVERIFY(label.wordWrap());
    QCOMPARE(label.sizePolicy().hasHeightForWidth(), plain.sizePolicy().hasHeightForWidth());
    QCOMPARE(label.heightForWidth(width), plain.heightForWidth(width));
    QCOMPARE(label.sizeHint(), plain.sizeHint());
    QCOMPARE(label.minimumSizeHint().height(), plain.minimumSizeHint().height());

    const QSize size(width, plain.heightForWidth(width));
    plain.resize(size);
    label.resize(size);
    QCOMPARE(label.grab().toImage(), plain.grab().toImage());
    QCOMPARE(label.shownText(), text);
    QVERIFY(!label.isElided());
}

void TestWrappingLabel::longWordBreaksInsideIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("window");
    QTest::newRow("a 61-character title") << longWord << 360;
    QTest::newRow("a long word in a sentence")
        << QStringLiteral("Live class: ") + longWord + QStringLiteral(" (part 2)") << 360;
    QTest::newRow("an e-mail address") << "venkatalakshmi.ananthapadmanabhan.ayyar@examplemail.co.in" << 240;
}

// A row of the label and a button, as the lecture lists have it: the row asks for no more than the
// window, the button stays inside, and the label is as high as its lines, none wider than the label.
void TestWrappingLabel::longWordBreaksInsideIt()
{
    QFETCH(QString, text);
    QFETCH(int, window);
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    auto* label = new WrappingLabel(text);
    label->setFont(titleFont());
    auto* button = new QPushButton(QStringLiteral("Play"));
    layout->addWidget(label, 1);
    layout->addWidget(button);
    row.resize(window, 300);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));

    QVERIFY2(row.minimumSizeHint().width() <= window,
             qPrintable(QString::number(row.minimumSizeHint().width())));
    QCOMPARE(row.width(), window);
    QVERIFY(button->geometry().right() < window);
    const int width = label->contentsRect().width();
    QVERIFY(width < QFontMetrics(titleFont()).horizontalAdvance(longWord));
    QTRY_VERIFY(label->height() >= label->heightForWidth(label->width()));
    QVERIFY(label->heightForWidth(label->width()) >= linesHeight(titleFont(), 2));
    QCOMPARE(label->shownText(), text);
    QVERIFY(!label->isElided());

    // Painted as Qt wraps it, with the word broken where it ends the line.
    const WrappedText lines(text, titleFont(), width);
    QVERIFY2(paintedWidth(lines.text(), titleFont(), width) <= width, qPrintable(lines.text()));
    QVERIFY(paintedWidth(text, titleFont(), width) > width); // what a plain word-wrapped label paints
    QCOMPARE(QString(lines.text()).remove(QChar::LineSeparator), text);
    QCOMPARE(label->heightForWidth(label->width()), lines.height());
}

void TestWrappingLabel::lineLimitCutsWithAnEllipsis_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lines"); // shown
    QTest::addColumn<bool>("cut");
    const QString title = QStringLiteral("Quantitative Aptitude Full Length Mock Test 12 (Banking Prelims)");
    QTest::newRow("short, two allowed") << "Full Mock Test 1" << 2 << 220 << 1 << false;
    QTest::newRow("two lines, two allowed")
        << "Para Jumbles and Odd Sentence Sectional Test" << 2 << 220 << 2 << false;
    QTest::newRow("a long title, two allowed") << title << 2 << 220 << 2 << true;
    QTest::newRow("a long title, three allowed") << title << 3 << 220 << 3 << false;
    QTest::newRow("a long word, two allowed") << longWord << 2 << 220 << 2 << true;
    QTest::newRow("a long word, one allowed") << longWord << 1 << 220 << 1 << true;
}

// A text longer than its lines ends the last with an ellipsis after the text's beginning, the label as
// high as the lines shown; given the room, the whole text shows again.
void TestWrappingLabel::lineLimitCutsWithAnEllipsis()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(int, width);
    QFETCH(int, lines);
    QFETCH(bool, cut);
    ElidedLabel label(text);
    label.setFont(titleFont());
    label.setLineLimit(limit);
    QCOMPARE(label.wordWrap(), limit > 1);
    label.resize(width, 200);
    label.resize(width, limit > 1 ? label.heightForWidth(width) : label.sizeHint().height());
    QCOMPARE(label.height(), linesHeight(titleFont(), lines));
    QCOMPARE(label.text(), text);
    QCOMPARE(label.isElided(), cut);
    const QString shown = label.shownText();
    if (cut)
        QVERIFY2(shown.endsWith(QChar(0x2026)) && text.startsWith(shown.chopped(1)), qPrintable(shown));
    else
        QCOMPARE(shown, text);
    const WrappedText painted(text, titleFont(), width, limit);
    QVERIFY2(paintedWidth(painted.text(), titleFont(), width) <= width, qPrintable(painted.text()));
    QCOMPARE(painted.height(), label.height());
    QVERIFY(label.minimumSizeHint().width() <= QFontMetrics(titleFont()).horizontalAdvance(QChar(0x2026)));

    label.resize(2000, 200);
    QCOMPARE(label.shownText(), text);
    QVERIFY(!label.isElided());
}

QTEST_MAIN(TestWrappingLabel)
#include "tst_wrapping_label.moc"
