/*
 * Checks FittingLabel alone in a margin-free window of a set width. At 600 px the 16 px base font
 * stays. At 120 and 10 px the fitted size drops below 16 but never under smallestPixelSize.
 * Setting short text again brings back the full size.
 */
#include "widgets/fitting_label.h"
#include "widgets/theme.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QtTest>

// The card line that shrinks its font to fit: full size with room to spare, smaller but whole when
// squeezed, never below its floor.
class TestFittingLabel : public QObject {
    Q_OBJECT

private slots:
    void shrinksToTheWidthItIsGiven_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("fullSize");
        QTest::newRow("room to spare") << 600 << true;
        QTest::newRow("squeezed") << 120 << false;
        QTest::newRow("far too narrow") << 10 << false;
    }
    void shrinksToTheWidthItIsGiven()
    {
        QFETCH(int, width);
        QFETCH(bool, fullSize);
        QWidget window;
        auto* label = new FittingLabel(QStringLiteral("45 Mins  |  20 Questions "));
        label->setBaseFont(theme::font(16));
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(label);
        window.resize(width, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Rows with room expect exactly the base size; the other rows run the shrink checks below.
        if (fullSize) {
            QCOMPARE(label->fittedPixelSize(), 16);
            return;
        }
        QVERIFY(label->fittedPixelSize() < 16);
        QVERIFY(label->fittedPixelSize() >= FittingLabel::smallestPixelSize);
        // The text must fit only when the size is above the floor. At the floor, as in the 10 px
        // row, the line may still be wider than the label.
        if (label->fittedPixelSize() > FittingLabel::smallestPixelSize)
            QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());
    }

    void growsBackAndFollowsNewText()
    {
        QWidget window;
        auto* label = new FittingLabel(QStringLiteral("short"));
        label->setBaseFont(theme::font(16));
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(label);
        // 100 px leaves room for "short" at 16 px, so the test starts from full size.
        window.resize(100, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(label->fittedPixelSize(), 16);

        // The check right after setText expects the refit to happen without a turn of the event
        // loop.
        label->setText(QStringLiteral("a much longer line than the label has room for"));
        QVERIFY(label->fittedPixelSize() < 16);
        label->setText(QStringLiteral("short"));
        QCOMPARE(label->fittedPixelSize(), 16);
        // The hint asks for the full-size text, so a roomy layout gives it back.
        QCOMPARE(label->sizeHint().width(),
                 QFontMetrics(theme::font(16)).horizontalAdvance(QStringLiteral("short")));
    }
};

// QTEST_MAIN creates the application object the widgets need and runs each private slot, once per
// data row for the data-driven test.
QTEST_MAIN(TestFittingLabel)
#include "tst_fitting_label.moc"
