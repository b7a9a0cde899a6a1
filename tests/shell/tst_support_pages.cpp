/*
 * Checks the contact card carried by both the desktop SupportScreen and the mobile HelpScreen.
 * Each named entry must open the link built from the build settings, with no service request. The
 * address opens nothing, and refused telephone links are only logged. The desktop side margins
 * follow the window width, and the help page's back arrow pops it. PageRun pushes a blank page and
 * then one of the two pages, and the tests find entries by object name.
 */
#include "support/log_capture.h"
#include "support/pages/page_test_app.h"

#include "build_settings.h"

#include "shell/desktop/support_screen.h"
#include "shell/mobile/help_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// Expected links are built from the build-setting values themselves, not from copies of them.
QString setting(const char* value)
{
    return QString::fromUtf8(value);
}

// Both pages carry the same card; each run shows one of them on top of the stack.
struct PageRun {
    // "help" pushes HelpScreen itself as the page. Any other value wraps a SupportScreen in a new
    // Page with a row layout, so shown's parent is that Page. The margin and refusal tests rely on
    // this.
    explicit PageRun(const QString& which)
    {
        app.navigator.push(new Page);
        if (which == QLatin1String("help")) {
            shown = new HelpScreen;
            app.navigator.push(static_cast<Page*>(shown));
        } else {
            auto* layout = new Page;
            auto* row = new QHBoxLayout(layout);
            shown = new SupportScreen(layout);
            row->addWidget(shown);
            app.navigator.push(layout);
        }
        app.navigator.resize(1000, 700);
        app.navigator.show();
    }
    // Finds a descendant of the shown page by object name, and gives null when none matches.
    QWidget* button(const QString& name) const { return shown->findChild<QWidget*>(name); }

    PageTestApp app;
    QWidget* shown = nullptr;
};

} // namespace

class TestSupportPages : public QObject {
    Q_OBJECT
private slots:
    void links_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("link");

        const QString dial = setting(buildsettings::supportPhoneDial);
        // The chat link carries the dial string with every "+" written as %2B.
        const QString chat = QStringLiteral("https://api.whatsapp.com/send?phone=") +
                             QString(dial).replace(QLatin1String("+"), QLatin1String("%2B"));
        const QList<QPair<const char*, QString>> entries{
            {"mailLine", QStringLiteral("mailto:") + setting(buildsettings::supportEmail)},
            {"phoneLine", QStringLiteral("tel:") + dial},
            {"inquiryPhone", QStringLiteral("tel:") + dial},
            {"whatsAppLink", chat},
            {"facebookLink", QStringLiteral("https://www.facebook.com/profile.php?id=") +
                                 setting(buildsettings::supportFacebookId)},
            {"youTubeLink",
             QStringLiteral("https://www.youtube.com/channel/") + setting(buildsettings::supportYoutubeId)},
            {"instagramLink", QStringLiteral("https://www.instagram.com/") +
                                  setting(buildsettings::supportInstagram) + QStringLiteral("/")},
        };
        // Every entry is checked on both pages, giving 14 rows named like "support mailLine".
        for (const char* page : {"support", "help"})
            for (const auto& [entry, link] : entries)
                QTest::addRow("%s %s", page, entry) << page << entry << link;
    }
    void links()
    {
        QFETCH(QString, page);
        QFETCH(QString, entry);
        QFETCH(QString, link);
        PageRun run(page);
        QWidget* button = run.button(entry);
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        // A tap on a line's text reaches its line like a tap beside it.
        QWidget* target = button->childAt(button->width() / 2, button->height() / 2);
        QTest::mouseClick(target ? target : button, Qt::LeftButton);
        QCOMPARE(run.app.openedLinks, QStringList{link});
        // Opening a link sends nothing to the fake service.
        QCOMPARE(run.app.service.requests().size(), 0);
    }

    // A "+" in the chat link's query would reach the chat service as a blank.
    void chatLinkEncodesThePlus()
    {
        PageRun run(QStringLiteral("support"));
        QWidget* chat = run.button(QStringLiteral("whatsAppLink"));
        QVERIFY(chat);
        QTest::mouseClick(chat, Qt::LeftButton);
        const QString link = run.app.openedLinks.value(0);
        QVERIFY2(link.contains(QLatin1String("phone=%2B")), qPrintable(link));
        QVERIFY2(!link.contains(QLatin1Char('+')), qPrintable(link));
    }

    void addressOpensNothing_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("support") << "support";
        QTest::newRow("help") << "help";
    }
    void addressOpensNothing()
    {
        QFETCH(QString, page);
        PageRun run(page);
        QWidget* address = run.button(QStringLiteral("addressLine"));
        QVERIFY(address);
        const QList<QLabel*> texts = address->findChildren<QLabel*>();
        QVERIFY(!texts.isEmpty());
        QCOMPARE(texts.last()->text(), setting(buildsettings::supportAddress));
        QTest::mouseClick(address, Qt::LeftButton);
        QCOMPARE(run.app.openedLinks, QStringList());
    }

    // A desktop without a telephone handler: both telephone entries are refused and only logged.
    void refusedLinkIsLoggedAndShowsNothing()
    {
        PageRun run(QStringLiteral("support"));
        QStringList opened;
        // Refuses tel: URLs and records every other URL. It is provided through the registry in
        // place of the test app's opener.
        LinkOpener refusing(nullptr, [&](const QUrl& url) {
            if (url.scheme() == QLatin1String("tel"))
                return false;
            opened << url.toString();
            return true;
        });
        run.app.registry.provide<LinkOpener>(&refusing);
        QSignalSpy messages(&run.app.messenger, &Messenger::shown);
        LogCapture log;
        const QString telephone = QStringLiteral("tel:") + setting(buildsettings::supportPhoneDial);

        for (const char* line : {"phoneLine", "inquiryPhone", "mailLine"}) {
            QWidget* button = run.button(QLatin1String(line));
            QVERIFY2(button, line);
            QTest::mouseClick(button, Qt::LeftButton);
        }

        // The two telephone entries each log one "Could not launch" line with the URL. The mail
        // entry still opens, no message is shown, and the support page stays on top.
        QCOMPARE(log.lines().filter(QStringLiteral("Could not launch ") + telephone).size(), 2);
        QCOMPARE(opened, QStringList{QStringLiteral("mailto:") + setting(buildsettings::supportEmail)});
        QCOMPARE(messages.size(), 0);
        QCOMPARE(run.app.navigator.top(), run.shown->parentWidget());
    }

    // The margins follow the window, not the pane, which is narrower than the window beside the menu.
    void marginsFollowTheWindowWidth_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("margin");
        // The margin switches between 850 and 851: it is 10 at or below 850 and 30 above it.
        QTest::newRow("850") << 850 << 10;
        QTest::newRow("851") << 851 << 30;
        QTest::newRow("1400") << 1400 << 30;
        QTest::newRow("680") << 680 << 10;
    }
    void marginsFollowTheWindowWidth()
    {
        QFETCH(int, windowWidth);
        QFETCH(int, margin);
        PageRun run(QStringLiteral("support"));
        auto* pane = static_cast<SupportScreen*>(run.shown);
        // A 300 px left margin makes the pane 300 px narrower than the window, so a rule based on
        // pane width would give different margins.
        run.shown->parentWidget()->layout()->setContentsMargins(300, 0, 0, 0);
        // A different start width makes the final resize a real change: 1200 for the 850 row and
        // 700 for the others.
        run.app.navigator.resize(windowWidth == 850 ? 1200 : 700, 700);
        QCoreApplication::processEvents();
        run.app.navigator.resize(windowWidth, 700);
        QCoreApplication::processEvents();
        QCOMPARE(pane->sideMargin(), margin);
        auto* heading = pane->findChild<QLabel*>(QStringLiteral("heading"));
        QVERIFY(heading);
        QTRY_COMPARE(heading->mapTo(pane, QPoint()).x(), margin);
        // The heading's top is 15 + 50 = 65.
        QCOMPARE(heading->mapTo(pane, QPoint()).y(), 15 + 50);
    }

    void helpBackArrowPops()
    {
        PageRun run(QStringLiteral("help"));
        auto* help = static_cast<HelpScreen*>(run.shown);
        auto* title = help->findChild<QLabel*>(QStringLiteral("title"));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("Contact Us"));
        // Depth 2 is the blank page plus the help page.
        QCOMPARE(run.app.navigator.depth(), 2);
        QTest::mouseClick(help->backButton(), Qt::LeftButton);
        QCOMPARE(run.app.navigator.depth(), 1);
        QCOMPARE(run.app.openedLinks, QStringList());
    }
};

QTEST_MAIN(TestSupportPages)
#include "tst_support_pages.moc"
