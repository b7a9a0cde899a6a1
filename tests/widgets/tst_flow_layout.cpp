/*
 * Checks how FlowLayout places widgets in rows. Each item gets the width it was added with, and an
 * item that does not fit in what is left of a row wraps to the next. A row's free space is either
 * spread between its items or left at the end. The Flow fixture builds a host widget, its layout
 * and one Block per width. Its arrange() asks heightForWidth before calling setGeometry, the order
 * a resized host would use. The tests compare the resulting geometries and check that
 * heightForWidth reports exactly the height the rows take.
 */
#include "widgets/flow_layout.h"

#include <QLabel>
#include <QTest>

namespace {

// Width markers passed to addWidget in place of a pixel width: natural gives the item its size
// hint's width (80 for a Block), and full gives it a row of its own across the whole width.
constexpr int natural = FlowLayout::NaturalWidth;
constexpr int full = FlowLayout::FullWidth;
constexpr int blockHeight = 30;

// A block that would like to be 80 wide and takes any width it is given.
class Block : public QWidget {
public:
    // The height is fixed, so a row's height comes from the tallest Block in it, while the
    // Preferred width policy lets the layout give it any width.
    explicit Block(int height)
    {
        setFixedHeight(height);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {80, height()}; }
};

struct Flow {
    QWidget host;
    FlowLayout* layout = new FlowLayout(&host);
    QList<QWidget*> items;

    // Heights are optional and paired with widths by index; an item past the end of heights is
    // blockHeight (30) high.
    explicit Flow(const QList<int>& widths, const QList<int>& heights = {})
    {
        for (int i = 0; i < widths.size(); ++i) {
            items << new Block(i < heights.size() ? heights.at(i) : blockHeight);
            layout->addWidget(items.last(), widths.at(i));
        }
    }
    // Lays the items out in a row of the given width, as the host's layout does when it is resized.
    void arrange(int width) { layout->setGeometry(QRect(0, 0, width, layout->heightForWidth(width))); }
};

using Geometries = QList<QRect>;

} // namespace

class TestFlowLayout : public QObject {
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void hiddenItemsTakeNoRoom();
    void heightFollowsWrappedText();
    void marginsFrameTheRows();
    void widthsChangeLater();
};

// Each row gives room, the width passed to arrange(), and packed, which picks Start over
// SpaceBetween; the expected rects trace the arithmetic, e.g. in the second row 501 − 300 = 201
// free pixels over two gaps give 100 and 101, so the odd pixel goes to the last gap and the last
// item ends at 501.
void TestFlowLayout::rows_data()
{
    QTest::addColumn<int>("room");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<int>>("heights");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("runSpacing");
    QTest::addColumn<bool>("packed");
    QTest::addColumn<Geometries>("expected");

    const QList<int> none;
    QTest::newRow("two fit: the free space between them")
        << 500 << QList<int>{200, 150} << none << 0 << 0 << false
        << Geometries{{0, 0, 200, 30}, {350, 0, 150, 30}};
    QTest::newRow("three spread: the last one ends at the right edge")
        << 501 << QList<int>{100, 100, 100} << none << 0 << 0 << false
        << Geometries{{0, 0, 100, 30}, {200, 0, 100, 30}, {401, 0, 100, 30}};
    QTest::newRow("alone in its row: at the left")
        << 500 << QList<int>{100} << none << 0 << 0 << false << Geometries{{0, 0, 100, 30}};
    QTest::newRow("too wide together: wraps, run spacing between rows")
        << 300 << QList<int>{200, 150} << none << 0 << 20 << false
        << Geometries{{0, 0, 200, 30}, {0, 50, 150, 30}};
    QTest::newRow("a row is as high as its tallest item")
        << 300 << QList<int>{100, 100, 100} << QList<int>{30, 60, 30} << 0 << 10 << false
        << Geometries{{0, 0, 100, 30}, {100, 0, 100, 60}, {200, 0, 100, 30}};
    // 250 fits two 100-wide items; the third wraps to y = 60 (the tall item) + 10 run spacing =
    // 70, and the second item is spread to 250 − 100 = 150.
    QTest::newRow("the next row starts below the tallest item")
        << 250 << QList<int>{100, 100, 100} << QList<int>{30, 60, 30} << 0 << 10 << false
        << Geometries{{0, 0, 100, 30}, {150, 0, 100, 60}, {0, 70, 100, 30}};
    QTest::newRow("full width stands on a line of its own")
        << 400 << QList<int>{100, full, 100} << none << 0 << 5 << false
        << Geometries{{0, 0, 100, 30}, {0, 35, 400, 30}, {0, 70, 100, 30}};
    // The 600-wide item is cut to the 400 of the room, and the next item no longer fits beside it.
    QTest::newRow("wider than the room: shrinks to it")
        << 400 << QList<int>{600, 100} << none << 0 << 0 << false
        << Geometries{{0, 0, 400, 30}, {0, 30, 100, 30}};
    QTest::newRow("natural width: the item's own") << 400 << QList<int>{natural, natural} << none << 0 << 0
                                                   << false << Geometries{{0, 0, 80, 30}, {320, 0, 80, 30}};
    QTest::newRow("exactly filled without spacing: one row")
        << 300 << QList<int>{150, 150} << none << 0 << 0 << false
        << Geometries{{0, 0, 150, 30}, {150, 0, 150, 30}};
    // 150 + 10 + 150 = 310 exceeds 300, so the second item wraps, while the row above, with
    // spacing 0, fits exactly.
    QTest::newRow("spacing decides the fit: wraps") << 300 << QList<int>{150, 150} << none << 10 << 0 << false
                                                    << Geometries{{0, 0, 150, 30}, {0, 30, 150, 30}};
    // 3 × 100 + 2 × 10 = 320 fills the room, so spreading leaves gaps of exactly the spacing.
    QTest::newRow("spreading row keeps at least the spacing")
        << 320 << QList<int>{100, 100, 100} << none << 10 << 0 << false
        << Geometries{{0, 0, 100, 30}, {110, 0, 100, 30}, {220, 0, 100, 30}};
    QTest::newRow("packed: the spacing between, the rest left over")
        << 500 << QList<int>{100, 100} << none << 10 << 0 << true
        << Geometries{{0, 0, 100, 30}, {110, 0, 100, 30}};
    // 80 + 10 + 80 + 10 + 80 = 260 exceeds 250, so the third item wraps to 30 + 15 = 45.
    QTest::newRow("packed rows wrap like spreading ones")
        << 250 << QList<int>{natural, natural, natural} << none << 10 << 15 << true
        << Geometries{{0, 0, 80, 30}, {90, 0, 80, 30}, {0, 45, 80, 30}};
}

void TestFlowLayout::rows()
{
    QFETCH(int, room);
    QFETCH(QList<int>, widths);
    QFETCH(QList<int>, heights);
    QFETCH(int, spacing);
    QFETCH(int, runSpacing);
    QFETCH(bool, packed);
    QFETCH(Geometries, expected);

    Flow flow(widths, heights);
    flow.layout->setSpacing(spacing);
    flow.layout->setRunSpacing(runSpacing);
    flow.layout->setArrangement(packed ? FlowLayout::Arrangement::Start
                                       : FlowLayout::Arrangement::SpaceBetween);
    flow.arrange(room);
    // QRect::bottom() is top + height − 1, hence the + 1 to get the height the rows need.
    int bottom = 0;
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(flow.items.at(i)->geometry(), expected.at(i));
        bottom = qMax(bottom, expected.at(i).bottom() + 1);
    }
    // The height it asks for is the one its rows take.
    QCOMPARE(flow.layout->heightForWidth(room), bottom);
}

void TestFlowLayout::hiddenItemsTakeNoRoom()
{
    Flow flow({200, 200, 200});
    // Item 2 lands at 500 − 200 = 300, as if only two items were added, so the hidden one leaves
    // neither width nor a gap.
    flow.items.at(1)->hide();
    flow.arrange(500);
    QCOMPARE(flow.items.at(0)->geometry(), QRect(0, 0, 200, 30));
    QCOMPARE(flow.items.at(2)->geometry(), QRect(300, 0, 200, 30));
    QCOMPARE(flow.layout->heightForWidth(500), 30);
}

// An item that grows as it narrows (wrapped text) is measured at the width it gets, so the rows below
// move down with it.
void TestFlowLayout::heightFollowsWrappedText()
{
    QWidget host;
    auto* layout = new FlowLayout(&host);
    layout->setRunSpacing(10);
    auto* text = new QLabel(QStringLiteral("Words that wrap onto more lines when the room gets narrow"));
    text->setWordWrap(true);
    auto* below = new Block(blockHeight);
    layout->addWidget(text, full);
    layout->addWidget(below, full);

    for (int width : {600, 120}) {
        layout->setGeometry(QRect(0, 0, width, layout->heightForWidth(width)));
        QCOMPARE(text->height(), text->heightForWidth(width));
        QCOMPARE(below->y(), text->height() + 10);
        QCOMPARE(layout->heightForWidth(width), text->height() + 10 + blockHeight);
    }
    QVERIFY(layout->heightForWidth(120) > layout->heightForWidth(600));
    QVERIFY(layout->hasHeightForWidth());
}

void TestFlowLayout::marginsFrameTheRows()
{
    Flow flow({100, 100});
    // Left 10 and right 20 leave 300 of the 330 for the row, and top 5 and bottom 7 are added
    // around the row's height.
    flow.layout->setContentsMargins(10, 5, 20, 7);
    flow.arrange(330);
    QCOMPARE(flow.items.at(0)->geometry(), QRect(10, 5, 100, 30));
    QCOMPARE(flow.items.at(1)->geometry(), QRect(210, 5, 100, 30)); // ends 20 short of 330
    QCOMPARE(flow.layout->heightForWidth(330), 5 + 30 + 7);
}

// A page sets the widths again when its window changes size; the rows follow without new items.
void TestFlowLayout::widthsChangeLater()
{
    Flow flow({full, full});
    // Two full-width items need two rows, the second at y = 30 since no run spacing is set here.
    flow.arrange(1000);
    QCOMPARE(flow.items.at(1)->geometry(), QRect(0, 30, 1000, 30));
    flow.layout->setItemWidth(0, 400);
    flow.layout->setItemWidth(1, 333);
    QCOMPARE(flow.layout->itemWidth(1), 333);
    // 400 + 333 = 733 fits in 1000, so both now share one row, and the second is spread to 1000 −
    // 333 = 667.
    flow.arrange(1000);
    QCOMPARE(flow.items.at(0)->geometry(), QRect(0, 0, 400, 30));
    QCOMPARE(flow.items.at(1)->geometry(), QRect(667, 0, 333, 30));
    // Out of range: no change and no crash.
    flow.layout->setItemWidth(5, 10);
    // An index past the items reads back as NaturalWidth.
    QCOMPARE(flow.layout->itemWidth(5), FlowLayout::NaturalWidth);
}

// Expands to a main() that runs every private slot; the moc include below is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestFlowLayout)
#include "tst_flow_layout.moc"
