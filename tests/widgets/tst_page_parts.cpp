/*
 * Exercises the widgets that pages are built from: the loading stack and its ring, card frames and
 * their shadow, text buttons, background fills, the PageParts scroll and list helpers, the dialog
 * and side sheet overlays, and the app bar title. Most tests show a widget, wait until it is
 * exposed, and then compare geometry, state or emitted signals. Appearance is checked by grabbing
 * pixels with shot() and testing them with contains() or exact pixel colours. Data-driven tests
 * repeat the same checks over looks, edges and scroll builders. That is why the Q_DECLARE_METATYPE
 * lines are needed: they let those types sit in QTest columns.
 */
#include "widgets/background.h"
#include "widgets/card_frame.h"
#include "widgets/dialog.h"
#include "widgets/loading_stack.h"
#include "widgets/page_app_bar.h"
#include "widgets/page_parts.h"
#include "widgets/progress_ring.h"
#include "widgets/side_sheet.h"
#include "widgets/text_button.h"
#include "widgets/theme.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

// grab() renders the widget into a pixmap even when it is not shown, so pixel checks need no
// visible window.
QImage shot(QWidget& widget)
{
    return widget.grab().toImage();
}

// Looks for an exact colour match, stopping at the first pixel found; a pixel blended by
// anti-aliasing does not count.
bool contains(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// Makes a scroll area over the content, a child of the parent.
using MakeScroll = std::function<QScrollArea*(QWidget* content, QWidget* parent)>;

} // namespace

// Registers the enum and the std::function type with QMetaType so that QTest can store them in
// data columns and QFETCH can read them back.
Q_DECLARE_METATYPE(SideSheet::Edge)
Q_DECLARE_METATYPE(MakeScroll)

class TestPageParts : public QObject {
    Q_OBJECT
private slots:
    void loadingStackSwitches();
    void loadingStackCentresTheRing();

    void cardFrameHoldsItsWidgetsInsideTheBox();
    void cardShadowFallsBelow_data();
    void cardShadowFallsBelow();

    void textButtonSizes_data();
    void textButtonSizes();
    void textButtonColours_data();
    void textButtonColours();
    void textButtonTap();

    void backgroundFillsWindowAndViews();

    void scrollColumnsFollowTheirWidth_data();
    void scrollColumnsFollowTheirWidth();
    void barStaysAboveTheScroll();
    void replaceListTakesTheOldPlace();

    void dialogAnswersAndBlocksThePage_data();
    void dialogAnswersAndBlocksThePage();
    void sideSheetSlidesFromItsEdge_data();
    void sideSheetSlidesFromItsEdge();

    void appBarTitleStaysOnOneLine_data();
    void appBarTitleStaysOnOneLine();
};

// The ring turns only while it is the one shown; the content comes back as it was.
void TestPageParts::loadingStackSwitches()
{
    // The stack takes the content at construction and becomes its parent.
    auto* content = new QLabel(QStringLiteral("Loaded"));
    LoadingStack stack(content);
    QCOMPARE(stack.content(), content);
    QCOMPARE(content->parentWidget(), &stack);
    stack.resize(300, 200);
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    QVERIFY(!stack.isLoading());
    QVERIFY(content->isVisible());
    QVERIFY(!stack.ring()->isSpinning());

    // Loading hides the content and shows the ring, which spins only while it is shown.
    stack.setLoading(true);
    QVERIFY(stack.isLoading());
    QVERIFY(!content->isVisible());
    QVERIFY(stack.ring()->isVisible());
    QVERIFY(stack.ring()->isSpinning());

    stack.setLoading(false);
    QVERIFY(!stack.isLoading());
    QVERIFY(content->isVisible());
    // Back from loading, the content fills the whole stack again.
    QCOMPARE(content->geometry(), stack.rect());
    QVERIFY(!stack.ring()->isSpinning());
}

void TestPageParts::loadingStackCentresTheRing()
{
    LoadingStack stack(new QWidget);
    stack.setLoading(true);
    // A wide size and a tall one check that the ring keeps its size hint and is centred on both
    // axes; the 1-px allowance covers odd differences split in two.
    for (const QSize& size : {QSize(400, 300), QSize(120, 900)}) {
        stack.resize(size);
        stack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack));
        // Lets pending layout events reach the stack before the ring is measured.
        QCoreApplication::processEvents();
        // The ring's origin is mapped into stack coordinates, so it is measured against the
        // stack's rect.
        const QRect ring(stack.ring()->mapTo(&stack, QPoint(0, 0)), stack.ring()->size());
        QCOMPARE(ring.size(), stack.ring()->sizeHint());
        QVERIFY(qAbs(ring.center().x() - stack.rect().center().x()) <= 1);
        QVERIFY(qAbs(ring.center().y() - stack.rect().center().y()) <= 1);
    }
}

void TestPageParts::cardFrameHoldsItsWidgetsInsideTheBox()
{
    // 3 is the elevation, read back below.
    CardFrame card(theme::radius::tile, 3);
    auto* layout = new QVBoxLayout(&card);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* inside = new QWidget;
    layout->addWidget(inside);
    card.resize(200, 120);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    const int s = CardFrame::shadowSpace;
    // The box is inset by shadowSpace on every side to leave room for the shadow, and the layout
    // places child widgets in that box, as the next line checks.
    QCOMPARE(card.box(), QRectF(s, s, 200 - 2 * s, 120 - 2 * s));
    QCOMPARE(QRectF(inside->geometry()), card.box());
    QCOMPARE(card.radius(), qreal(theme::radius::tile));
    QCOMPARE(card.elevation(), 3);
    // The box is white; the corners outside its rounding are not.
    const QImage image = shot(card);
    QCOMPARE(image.pixelColor(100, 60), QColor(Qt::white));
    QVERIFY(image.pixelColor(s, s) != QColor(Qt::white));
}

void TestPageParts::cardShadowFallsBelow_data()
{
    QTest::addColumn<int>("elevation");
    for (int elevation = 1; elevation <= 4; ++elevation)
        QTest::addRow("elevation %d", elevation) << elevation;
}

// The card seems lifted: a shade below the box, none above it beyond the faint edge.
void TestPageParts::cardShadowFallsBelow()
{
    QFETCH(int, elevation);
    // paint() is static, so the shadow can be drawn straight into an image without a widget.
    QImage image(120, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own scope so that it has ended before the pixels are read.
        QPainter painter(&image);
        CardFrame::paint(painter, QRectF(20, 20, 80, 80), 5, elevation);
    }
    // x = 60 is the middle of the box (20 to 100); y = 60 is inside it, 17 is three pixels above
    // it and 100 is the first row under it.
    const int x = 60;
    QCOMPARE(image.pixelColor(x, 60), QColor(Qt::white));
    QCOMPARE(image.pixelColor(x, 17), QColor(Qt::white)); // above the top edge
    QVERIFY(image.pixelColor(x, 100).lightness() < 255);  // the shade under the bottom edge
    if (elevation > 1) {
        QImage lower(120, 120, QImage::Format_ARGB32);
        lower.fill(Qt::white);
        QPainter painter(&lower);
        CardFrame::paint(painter, QRectF(20, 20, 80, 80), 5, elevation - 1);
        // Ending the painter completes the drawing before lower is read.
        painter.end();
        // A higher card throws a darker shade just below it.
        QVERIFY(image.pixelColor(x, 100).lightness() < lower.pixelColor(x, 100).lightness());
    }
}

// extra is what the button adds around its text: the outline's default padding of 12 by 6 plus the
// 2-px line on each side gives 28 by 16, and a paddingX of −1 keeps the default padding.
void TestPageParts::textButtonSizes_data()
{
    QTest::addColumn<bool>("link");
    QTest::addColumn<int>("paddingX");
    QTest::addColumn<int>("paddingY");
    QTest::addColumn<QSize>("extra");
    QTest::newRow("outline: padding and the 2-pixel line on each side")
        << false << -1 << -1 << QSize(2 * (12 + 2), 2 * (6 + 2));
    QTest::newRow("outline with its own padding") << false << 10 << 5 << QSize(2 * (10 + 2), 2 * (5 + 2));
    QTest::newRow("link: the text and a little room") << true << -1 << -1 << QSize(4, 4);
}

void TestPageParts::textButtonSizes()
{
    QFETCH(bool, link);
    QFETCH(int, paddingX);
    QFETCH(int, paddingY);
    QFETCH(QSize, extra);
    const QString label = QStringLiteral("View Details");
    TextButton button(label, link ? TextButton::Look::Link : TextButton::Look::Outline);
    if (paddingX >= 0)
        button.setPadding(paddingX, paddingY);
    QVERIFY(button.font().bold());
    if (link)
        QCOMPARE(button.font().pixelSize(), 16);
    const QFontMetrics metrics(button.font());
    // The expected hint uses the same font metrics as the button's text, so the check holds for
    // whatever font the platform resolves.
    const QSize expected = QSize(metrics.horizontalAdvance(label), metrics.height()) + extra;
    QCOMPARE(button.sizeHint(), expected);
    // The minimum equals the hint, so a layout cannot squeeze the label.
    QCOMPARE(button.minimumSizeHint(), expected);
}

void TestPageParts::textButtonColours_data()
{
    QTest::addColumn<bool>("link");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("outline in the brand colour") << false << theme::brand();
    QTest::newRow("link in blue") << true << theme::blue();
}

void TestPageParts::textButtonColours()
{
    QFETCH(bool, link);
    QFETCH(QColor, colour);
    TextButton button(QStringLiteral("View All Notification"),
                      link ? TextButton::Look::Link : TextButton::Look::Outline);
    // Sized to its hint so that the pixel positions below fall on the outline and just inside it.
    button.resize(button.sizeHint());
    const QImage up = shot(button);
    QVERIFY(contains(up, colour));
    if (!link) {
        // The outline runs along the middle of the top edge; inside it the box is white until pressed.
        QCOMPARE(up.pixelColor(button.width() / 2, 1), colour);
        QCOMPARE(up.pixelColor(6, button.height() / 2), QColor(Qt::white));
    }
    // setDown draws the pressed look without a mouse event.
    button.setDown(true);
    const QImage down = shot(button);
    QVERIFY(down != up); // the tap shows
    if (!link)
        QVERIFY(down.pixelColor(6, button.height() / 2) != QColor(Qt::white));
}

void TestPageParts::textButtonTap()
{
    TextButton button(QStringLiteral("View Details"), TextButton::Look::Outline);
    button.resize(button.sizeHint());
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    // mouseClick presses and releases at the button's centre, which must emit clicked exactly
    // once.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
}

void TestPageParts::backgroundFillsWindowAndViews()
{
    QWidget page;
    const QColor colour = QColor::fromRgba(0xFFFCFAFA);
    // fill sets both Window and Base, so the page and any view on it share the colour, and turns
    // on autoFillBackground so that the colour is painted.
    Background::fill(&page, colour);
    QVERIFY(page.autoFillBackground());
    QCOMPARE(page.palette().color(QPalette::Window), colour);
    QCOMPARE(page.palette().color(QPalette::Base), colour);
    page.resize(50, 50);
    QCOMPARE(shot(page).pixelColor(25, 25), colour);
    // Without a colour the fill is white.
    Background::fill(&page);
    QCOMPARE(shot(page).pixelColor(25, 25), QColor(Qt::white));
}

// Each row builds the area with a different helper: bareScroll leaves the viewport in the page's
// colour, scroll paints it white, and scrollArea puts its colour on both viewport and bars; the
// horizontal policy decides whether that bar may appear.
void TestPageParts::scrollColumnsFollowTheirWidth_data()
{
    QTest::addColumn<MakeScroll>("make");
    QTest::addColumn<bool>("sideways"); // a content wider than the area shows the horizontal bar
    QTest::addColumn<QColor>("viewport");
    QTest::addColumn<QColor>("bar"); // the colour the scroll bars are drawn on
    const QColor page = QColor::fromRgba(0xFFE0E0E0);
    const QColor warm = theme::warmBackground();
    QTest::newRow("bare, sideways as needed") << MakeScroll([](QWidget* c, QWidget* p) {
        return PageParts::bareScroll(c, Qt::ScrollBarAsNeeded, p);
    }) << true << page << page;
    QTest::newRow("bare, only down") << MakeScroll([](QWidget* c, QWidget* p) {
        return PageParts::bareScroll(c, Qt::ScrollBarAlwaysOff, p);
    }) << false << page << page;
    QTest::newRow("white, sideways as needed")
        << MakeScroll([](QWidget* c, QWidget* p) { return PageParts::scroll(c, Qt::ScrollBarAsNeeded, p); })
        << true << QColor(Qt::white) << page;
    QTest::newRow("white, only down")
        << MakeScroll([](QWidget* c, QWidget* p) { return PageParts::scroll(c, Qt::ScrollBarAlwaysOff, p); })
        << false << QColor(Qt::white) << page;
    QTest::newRow("all of it on a colour") << MakeScroll([warm](QWidget* c, QWidget* p) {
        QScrollArea* scroll = PageParts::scrollArea(warm, p);
        scroll->setWidget(c);
        return scroll;
    }) << false << warm << warm;
}

// A scrolling column fills its page without a frame, its content as wide as the area, and it scrolls
// sideways only where it may.
void TestPageParts::scrollColumnsFollowTheirWidth()
{
    QFETCH(MakeScroll, make);
    QFETCH(bool, sideways);
    QFETCH(QColor, viewport);
    QFETCH(QColor, bar);
    QWidget page;
    // The colour the bare rows expect to see through the viewport and on the bars.
    Background::fill(&page, QColor::fromRgba(0xFFE0E0E0));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* tall = new QWidget;
    tall->setFixedSize(40, 600);
    // Aligned left, the 40-px child leaves the rest of the column empty, so the viewport's colour
    // shows beside it at (150, 100).
    column->addWidget(tall, 0, Qt::AlignLeft);
    QScrollArea* scroll = make(content, &page);
    // Lays the area over the whole page with no margins, as the geometry check below confirms.
    PageParts::fillWithScroll(&page, scroll);
    page.resize(300, 200);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QCOMPARE(scroll->widget(), content);
    QCOMPARE(scroll->geometry(), page.rect());
    QCOMPARE(scroll->frameWidth(), 0);
    // 600 px of content in a 200-px page needs the vertical bar, while 40 px across needs no
    // horizontal one.
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    QCOMPARE(content->width(), scroll->viewport()->width());
    QCOMPARE(content->height(), 600);
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    // Beside the narrow child, the column shows the viewport's colour.
    QCOMPARE(shot(page).pixelColor(150, 100), viewport);
    QCOMPARE(scroll->verticalScrollBar()->palette().color(QPalette::Window), bar);

    // The content follows the area as it narrows, down to the width it needs.
    page.resize(200, 200);
    QTRY_COMPARE(content->width(), scroll->viewport()->width());
    // Now the content needs 400 px, more than the 200-px page, so it stops following the viewport,
    // and the horizontal bar shows only under ScrollBarAsNeeded.
    tall->setFixedWidth(400);
    QTRY_COMPARE(content->width(), 400);
    QTRY_COMPARE(scroll->horizontalScrollBar()->isVisible(), sideways);
}

// The bar keeps its height on top, even one that would grow; the scroll area takes all the rest,
// whatever the page's height.
void TestPageParts::barStaysAboveTheScroll()
{
    QWidget page;
    auto* bar = new QLabel(QStringLiteral("Order Details"));
    // Expanding vertically, the label would take spare height if given it; the checks below show
    // that it keeps its size hint's height.
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    QScrollArea* scroll = PageParts::scroll(new QWidget, Qt::ScrollBarAlwaysOff, &page);
    PageParts::stackBarOverScroll(&page, bar, scroll);
    page.show();
    for (const int height : {400, 900}) {
        page.resize(300, height);
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // QTRY waits until the layout has applied the new page size.
        QTRY_COMPARE(scroll->geometry().bottom(), page.rect().bottom());
        QCOMPARE(bar->geometry(), QRect(0, 0, 300, bar->sizeHint().height()));
        // At a height of 400, for example, the area starts at the bar's height and takes 400 minus
        // that height.
        QCOMPARE(scroll->geometry(), QRect(0, bar->height(), 300, height - bar->height()));
    }
}

// A fresh list stands where the old one stood in its column, between the same neighbours, and the old
// one and its cards are gone.
void TestPageParts::replaceListTakesTheOldPlace()
{
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    auto* above = new QLabel(QStringLiteral("Blogs"));
    // listColumn returns the column layout; its parent widget is the list that goes into the page.
    QVBoxLayout* oldCards = PageParts::listColumn(QMargins(1, 2, 3, 4), 7);
    QCOMPARE(oldCards->contentsMargins(), QMargins(1, 2, 3, 4));
    QCOMPARE(oldCards->spacing(), 7);
    // A QPointer turns null when its widget is deleted, which is how the test sees the old list
    // and its card go.
    QPointer<QWidget> old = oldCards->parentWidget();
    QPointer<QLabel> oldCard = new QLabel(QStringLiteral("Old"));
    oldCards->addWidget(oldCard);
    column->addWidget(above);
    column->addWidget(old);
    column->addStretch(1);

    QVBoxLayout* freshCards = PageParts::listColumn(QMargins(), 0);
    QWidget* fresh = freshCards->parentWidget();
    // The fresh list takes index 1 between the label and the stretch, so the column still holds
    // three items.
    QCOMPARE(PageParts::replaceList(old, fresh), fresh);
    QVERIFY(old.isNull());
    QVERIFY(oldCard.isNull());
    QCOMPARE(fresh->parentWidget(), &page);
    QCOMPARE(column->count(), 3);
    QCOMPARE(column->indexOf(above), 0);
    QCOMPARE(column->indexOf(fresh), 1);
    QVERIFY(column->itemAt(2)->spacerItem());

    // Replaced again, the list before is gone as well.
    QPointer<QWidget> before = fresh;
    QWidget* third = PageParts::listColumn(QMargins(), 0)->parentWidget();
    // The fresh list is now the old one for a second replacement.
    PageParts::replaceList(fresh, third);
    QVERIFY(before.isNull());
    QCOMPARE(column->indexOf(third), 1);
}

// A button answers without closing (the page decides); a tap beside the card closes the dialog only
// when it may; nothing below it takes a tap while it is open.
void TestPageParts::dialogAnswersAndBlocksThePage_data()
{
    QTest::addColumn<bool>("closesOnScrimTap");
    QTest::newRow("tap beside closes (the exit dialog)") << true;
    QTest::newRow("tap beside keeps it (the exam's dialogs)") << false;
}
void TestPageParts::dialogAnswersAndBlocksThePage()
{
    QFETCH(bool, closesOnScrimTap);
    QWidget page;
    page.resize(412, 860);
    auto* below = new QPushButton(QStringLiteral("Below"), &page);
    below->setGeometry(10, 10, 100, 40);
    QSignalSpy belowTaps(below, &QPushButton::clicked);
    // The buttons are listed in order, so No is index 0 and Yes is index 1.
    Dialog dialog(&page, QStringLiteral("Exit App"), QStringLiteral("Do you want to exit an App?"),
                  {QStringLiteral("No"), QStringLiteral("Yes")});
    dialog.setClosesOnScrimTap(closesOnScrimTap);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy chosen(&dialog, &Dialog::chosen);
    QSignalSpy closed(&dialog, &Overlay::closed);
    dialog.open();
    QVERIFY(dialog.isOpen());
    // The dialog covers the whole page, which is what keeps taps off the widgets below.
    QCOMPARE(dialog.geometry(), page.rect());
    QCOMPARE(dialog.titleLabel()->text(), QStringLiteral("Exit App"));
    QCOMPARE(dialog.buttonCount(), 2);
    QVERIFY(dialog.card()->geometry().center().x() - page.width() / 2 <= 1);

    // The overlay lies over the button, so this click never reaches it.
    QTest::mouseClick(below, Qt::LeftButton);
    QCOMPARE(belowTaps.count(), 0);
    // chosen carries the button's index, and the dialog stays open for the page to close.
    QTest::mouseClick(dialog.button(1), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toInt(), 1);
    QVERIFY(dialog.isOpen());

    // (5, 5) is on the scrim, away from the centred card.
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(dialog.isOpen(), !closesOnScrimTap);
    // dismiss() returns true only when there was something to close; the dialog is still open here
    // exactly when scrim taps may not close it.
    QVERIFY(dialog.dismiss() == !closesOnScrimTap);
    // Either way the dialog has closed exactly once; QTRY allows for a closing that does not
    // happen at once.
    QTRY_COMPARE(closed.count(), 1);
    QVERIFY(!dialog.isVisible());
    // Once closed, the overlay no longer takes the tap.
    QTest::mouseClick(below, Qt::LeftButton);
    QCOMPARE(belowTaps.count(), 1);
}

void TestPageParts::sideSheetSlidesFromItsEdge_data()
{
    QTest::addColumn<SideSheet::Edge>("edge");
    QTest::addColumn<int>("openX");
    QTest::newRow("right: the layout's profile sheet") << SideSheet::Edge::Right << 300;
    QTest::newRow("left: the phone's drawer") << SideSheet::Edge::Left << 0;
}
void TestPageParts::sideSheetSlidesFromItsEdge()
{
    QFETCH(SideSheet::Edge, edge);
    QFETCH(int, openX);
    QWidget page;
    page.resize(400, 600);
    // The width function gets the page width: 400 / 4 = 100, and after the resize 800 / 4 = 200.
    SideSheet sheet(
        &page, [](int width) { return width / 4; }, edge);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(sheet.panelWidth(), 100);
    sheet.open();
    // Opened, the right-edge panel ends at the page's right edge, 400 − 100 = 300, and the left
    // one starts at 0; QTRY waits out the slide.
    QTRY_COMPARE(sheet.panel()->x(), openX);
    QCOMPARE(sheet.panel()->width(), 100);
    page.resize(800, 600);
    QTRY_COMPARE(sheet.panel()->width(), 200);
    // dismiss() returns true because the sheet was open.
    QVERIFY(sheet.dismiss());
    QTRY_VERIFY(!sheet.isVisible());
    // Closed, the panel rests just outside its edge: at −200 on the left, or at 800, the page
    // width, on the right.
    QCOMPARE(sheet.panel()->x(), edge == SideSheet::Edge::Left ? -200 : 800);
}

// line is what a single line shows: markup as literal text and a line break as a space; cutAt360
// says whether the title must be elided at 360 px in bold 18 px.
void TestPageParts::appBarTitleStaysOnOneLine_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("line"); // the text as one line shows it
    QTest::addColumn<bool>("cutAt360");
    QTest::newRow("short") << "Contact Us"
                           << "Contact Us" << false;
    const QString markup =
        QStringLiteral("<b>x</b> Percentages, ratios and proportions from first principles: "
                       "a complete walk-through for prelims");
    QTest::newRow("103 characters with markup") << markup << markup << true;
    QTest::newRow("a line break") << "Mock 1\nSection A"
                                  << "Mock 1 Section A" << false;
    QTest::newRow("one long word") << QString(50, QLatin1Char('W')) << QString(50, QLatin1Char('W')) << true;
}
void TestPageParts::appBarTitleStaysOnOneLine()
{
    QFETCH(QString, title);
    QFETCH(QString, line);
    QFETCH(bool, cutAt360);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new PageAppBar(title, PageAppBar::Look{40, 16, true});
    // The font is set here so that the elision rows hold at 360 px.
    bar->title()->setFont(theme::font(18, QFont::Bold));
    layout->addWidget(bar);
    layout->addStretch(1);
    window.resize(360, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The bar takes the window's width whatever the title; the title keeps its whole text.
    QVERIFY(bar->minimumSizeHint().width() <= 360);
    QCOMPARE(window.width(), 360);
    QCOMPARE(bar->width(), 360);
    ElidedLabel* label = bar->title();
    QCOMPARE(label->text(), title);
    QCOMPARE(label->isElided(), cutAt360);
    const QString shown = label->shownText();
    // An elided title ends with the mark character, and the text before that mark is a prefix of
    // the one-line text.
    if (cutAt360)
        QVERIFY2(shown.endsWith(QChar(0x2026)) && line.startsWith(shown.chopped(1)), qPrintable(shown));
    else
        QCOMPARE(shown, line);
    // The shown text must fit the label's contents, and the label must end inside the bar.
    QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
    QVERIFY(label->geometry().right() < bar->width());

    // With room, the whole title shows again.
    window.resize(1400, 200);
    QTRY_COMPARE(bar->width(), 1400);
    QCOMPARE(label->shownText(), line);
}

// Expands to a main() that runs every private slot; the moc include is needed because the class is
// declared here.
QTEST_MAIN(TestPageParts)
#include "tst_page_parts.moc"
