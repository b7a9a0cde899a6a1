#include "accounts/desktop/desktop_account_page.h"

#include <QLabel>
#include <QTest>

// The frame of every desktop account page: where the form panel ends and when the picture stands
// beside it, as the window's width crosses 900.
class TestDesktopAccountPage : public QObject {
    Q_OBJECT

private slots:
    void panelAndPictureFollowTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("panel");
        QTest::addColumn<bool>("picture");
        QTest::newRow("600") << 600 << 600 << false;
        QTest::newRow("800") << 800 << 800 << false;
        QTest::newRow("899") << 899 << 899 << false;
        QTest::newRow("900: half, no picture yet") << 900 << 450 << false;
        QTest::newRow("901") << 901 << 450 << true;
        QTest::newRow("1400") << 1400 << 700 << true;
    }
    void panelAndPictureFollowTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, panel);
        QFETCH(bool, picture);
        DesktopAccountPage page;
        page.resize(width, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.panelWidth(), panel);
        QCOMPARE(page.showsPicture(), picture);
        // The form fills its panel; the picture, when shown, covers the rest of the window.
        QCOMPARE(page.formPanel()->width(), panel);
        QCOMPARE(page.formPanel()->mapTo(&page, QPoint(0, 0)).x(), 0);
        auto* shownPicture = page.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(shownPicture);
        QCOMPARE(shownPicture->isVisible(), picture);
        if (picture) {
            QCOMPARE(shownPicture->geometry(), QRect(panel, 0, width - panel, 700));
            QCOMPARE(shownPicture->pixmap().size(), QSize(width - panel, 700));
        }
    }

    // Resizing across the breakpoint both ways puts the picture up and takes it down again.
    void crossingTheBreakpointBothWays()
    {
        DesktopAccountPage page;
        page.resize(800, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* picture = page.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(picture);
        QVERIFY(!picture->isVisible());
        page.resize(1200, 600);
        QTRY_VERIFY(picture->isVisible());
        QTRY_COMPARE(page.formPanel()->width(), 600);
        page.resize(700, 600);
        QTRY_VERIFY(!picture->isVisible());
        QTRY_COMPARE(page.formPanel()->width(), 700);
    }
};

QTEST_MAIN(TestDesktopAccountPage)
#include "tst_desktop_account_page.moc"
