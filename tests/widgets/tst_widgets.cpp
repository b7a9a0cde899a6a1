/*
 * A Qt Test suite that drives the widget layer: the Navigator page stack and how back keys and
 * mouse buttons reach it per device type, page and pane lookup by name, Messenger snack bars,
 * ElevatedButtonWidget, HolderWatch and the Icons renderer. TestPage records every back request
 * and liveness change, so tests can see how Navigator drives its pages, and fill stacks such pages
 * named P0, P1 and upward. Tests that set session().deviceType call session().reset() at their end
 * so later tests start from defaults. Page deletions are deferred, so tests check them through
 * QPointer after flushDeletes.
 */
#include "core/holder.h"
#include "core/session.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/holder_watch.h"
#include "widgets/icons.h"
#include "widgets/messenger.h"
#include "widgets/navigator.h"
#include "widgets/pane_table.h"
#include "widgets/side_sheet.h"
#include "widgets/snack_bar.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// Page subclass that logs how Navigator calls it: backRequests counts handleBackRequest calls,
// liveChanges keeps every setLive argument in call order, and args holds whatever a registered
// factory stores in it.
class TestPage : public Page {
public:
    explicit TestPage(QString name = {}, bool allowsBack = true)
        : m_name(std::move(name))
        , m_allowsBack(allowsBack)
    {
        // Gives the page a nonzero size of its own before any Navigator lays it out.
        resize(400, 300);
    }
    QString pageName() const override { return m_name; }
    // Counts the request and then answers with the constructor flag; a false answer is how a page
    // refuses the back action, as navigatorPageRefusingBack expects.
    bool handleBackRequest() override
    {
        ++backRequests;
        return m_allowsBack;
    }
    // Logs the value before forwarding, so the base Page still tracks isLive() for the tests that
    // query it.
    void setLive(bool live) override
    {
        liveChanges << live;
        Page::setLive(live);
    }

    int backRequests = 0;
    QList<bool> liveChanges;
    QVariantMap args;

private:
    QString m_name;
    bool m_allowsBack;
};

// The using-declaration makes Holder::notify callable from tests, which fire change notifications
// directly.
class TestHolder : public Holder {
public:
    using Holder::notify;
};

// Runs pending deleteLater deletions immediately; popped or reset pages disappear only after this,
// and the QPointer checks rely on that.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A bottom page and the given pages above it.
QList<TestPage*> fill(Navigator& navigator, int above)
{
    QList<TestPage*> pages;
    // Pushes above + 1 pages: fill(navigator, 2) makes P0, P1 and P2, so a page's list index
    // equals its stack position and pages.last() is the top.
    for (int i = 0; i <= above; ++i) {
        pages << new TestPage(QStringLiteral("P%1").arg(i));
        navigator.push(pages.last());
    }
    return pages;
}

// Reads one pixel at a logical point of the grabbed widget; scaling by the device pixel ratio maps
// it onto the physical image, e.g. point (10, 5) at ratio 2 reads pixel (20, 10).
QColor pixelAt(QWidget* widget, QPoint point)
{
    const QImage image = widget->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(qFloor(point.x() * ratio), qFloor(point.y() * ratio));
}

// Returns nullptr when there is no bar or more than one, so a stale bar left beside a new one
// fails the test.
SnackBar* onlySnackBar(QWidget* page)
{
    const auto bars = page->findChildren<SnackBar*>();
    return bars.size() == 1 ? bars.first() : nullptr;
}

// Inputs fed to navigatorSystemBackAction; PlainLeft is the same arrow key without Alt, which must
// not count as back.
enum class BackAction { Escape, AltLeft, MouseBack, PlainLeft };
// Where the input is delivered: a field on the top page, a field in an unrelated top-level window,
// or the page field while a Qt::Popup window is open.
enum class Target { PageChild, OtherWindow, PageChildUnderPopup };

} // namespace

// Registering the enums with QMetaType lets them serve as data-table columns read by QFETCH.
Q_DECLARE_METATYPE(BackAction)
Q_DECLARE_METATYPE(Target)

class TestWidgets : public QObject {
    Q_OBJECT
private slots:
    void navigatorPushPopAndBottom();
    void navigatorPageRefusingBack();
    void navigatorSystemBackAction_data();
    void navigatorSystemBackAction();
    void escapeClosesOnlyTheTopOverlay();
    void navigatorLiveFollowsTopAndReset();
    void navigatorOpen();
    void unknownNamesOpenNothing();

    void replyText_data();
    void replyText();
    void snackBarOnTopPageReplacedAndGone();

    void elevatedButtonTap_data();
    void elevatedButtonTap();
    void elevatedButtonLook();

    void holderWatchCoalesces();
    void holderWatchDiesWithPage();

    void icons_data();
    void icons();
};

void TestWidgets::navigatorPushPopAndBottom()
{
    Navigator navigator;
    QSignalSpy tops(&navigator, &Navigator::topChanged);
    const auto pages = fill(navigator, 2);
    QCOMPARE(navigator.depth(), 3);
    QCOMPARE(navigator.top(), pages[2]);
    QCOMPARE(navigator.currentWidget(), pages[2]);
    QCOMPARE(pages[2]->parentWidget(), &navigator);
    // Each of the three pushes changes the top, so each one emits topChanged.
    QCOMPARE(tops.size(), 3);

    // A QPointer nulls itself when the popped page is deleted, so the test can check the deletion
    // without a dangling pointer.
    QPointer<TestPage> popped = pages[2];
    QVERIFY(navigator.pop());
    QCOMPARE(navigator.top(), pages[1]);
    QCOMPARE(navigator.currentWidget(), pages[1]);
    // topChanged carries the new top page as its first argument.
    QCOMPARE(tops.last().first().value<Page*>(), pages[1]);
    flushDeletes();
    QVERIFY(popped.isNull());

    // The back action never shows the bottom page (the splash) again; the page's own controls may.
    QVERIFY(!navigator.back());
    // At depth 2, back() would reveal the bottom page, so it refuses and the stack stays.
    QCOMPARE(navigator.depth(), 2);
    QVERIFY(navigator.pop());
    QCOMPARE(navigator.depth(), 1);
    // pop() also refuses on the last page, so the stack is never empty.
    QVERIFY(!navigator.pop());
    QVERIFY(!navigator.back());
    QCOMPARE(navigator.depth(), 1);
    QCOMPARE(navigator.top(), pages[0]);
    QCOMPARE(navigator.pages(), QList<Page*>{pages[0]});
}

void TestWidgets::navigatorPageRefusingBack()
{
    Navigator navigator;
    fill(navigator, 1);
    auto* guarded = new TestPage(QStringLiteral("ExamQuestion"), false);
    navigator.push(guarded);
    // The top page is asked exactly once and its refusal leaves the stack unchanged.
    QVERIFY(!navigator.back());
    QCOMPARE(guarded->backRequests, 1);
    QCOMPARE(navigator.top(), guarded);
    QCOMPARE(navigator.depth(), 3);
    // Its own controls still lead on.
    QVERIFY(navigator.pop());
    QCOMPARE(navigator.depth(), 2);
}

void TestWidgets::navigatorSystemBackAction_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<BackAction>("action");
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("withBackControl");
    // Every row starts at depth 3 from fill(navigator, 2): 3 means the input did nothing, 2 means
    // one step back; backRequests is how often the top page was asked.
    QTest::addColumn<int>("expectedDepth");
    QTest::addColumn<int>("backRequests");
    const QString desktop = QStringLiteral("Windows");
    const QString phone = QStringLiteral("Android");
    // Escape never leaves a page, whatever the set, even while typing in a field.
    QTest::newRow("escape, desktop") << desktop << BackAction::Escape << Target::PageChild << true << 3 << 0;
    QTest::newRow("escape, phone") << phone << BackAction::Escape << Target::PageChild << true << 3 << 0;
    // On the desktop the back keys are the page's own back control, and nothing on a page without one.
    QTest::newRow("alt+left, desktop")
        << desktop << BackAction::AltLeft << Target::PageChild << true << 2 << 0;
    QTest::newRow("mouse back, desktop")
        << desktop << BackAction::MouseBack << Target::PageChild << true << 2 << 0;
    QTest::newRow("alt+left, desktop page without a back control")
        << desktop << BackAction::AltLeft << Target::PageChild << false << 3 << 0;
    QTest::newRow("mouse back, desktop page without a back control")
        << desktop << BackAction::MouseBack << Target::PageChild << false << 3 << 0;
    // On phones they are the phone's back button, which the page answers.
    QTest::newRow("alt+left, phone") << phone << BackAction::AltLeft << Target::PageChild << false << 2 << 1;
    QTest::newRow("mouse back, phone")
        << phone << BackAction::MouseBack << Target::PageChild << false << 2 << 1;
    QTest::newRow("left without alt")
        << phone << BackAction::PlainLeft << Target::PageChild << true << 3 << 0;
    QTest::newRow("alt+left in another window")
        << phone << BackAction::AltLeft << Target::OtherWindow << true << 3 << 0;
    QTest::newRow("alt+left while a popup is open")
        << phone << BackAction::AltLeft << Target::PageChildUnderPopup << true << 3 << 0;
}

void TestWidgets::navigatorSystemBackAction()
{
    QFETCH(QString, device);
    QFETCH(BackAction, action);
    QFETCH(Target, target);
    QFETCH(bool, withBackControl);
    QFETCH(int, expectedDepth);
    QFETCH(int, backRequests);

    // The device type lives in the global session, which is why the test resets it at the end.
    session().deviceType = device;
    Navigator navigator;
    const auto pages = fill(navigator, 2);
    // A focusable text field receives the keys, showing that typing focus in a field neither
    // blocks nor swallows the back keys.
    auto* editor = new QLineEdit(pages[2]);
    if (withBackControl) {
        auto* control = new QToolButton(pages[2]);
        // On desktop rows the depth falls to 2 only when a button with this object name exists,
        // and its clicked handler is what pops.
        control->setObjectName(QStringLiteral("backButton"));
        QObject::connect(control, &QToolButton::clicked, &navigator, [&navigator] { navigator.pop(); });
    }
    navigator.show();
    QWidget otherWindow;
    auto* otherEditor = new QLineEdit(&otherWindow);
    // Only the OtherWindow rows send to the separate window; every other target uses the page's
    // field.
    QWidget* receiver = target == Target::OtherWindow ? otherEditor : editor;
    std::unique_ptr<QWidget> popup;
    if (target == Target::PageChildUnderPopup) {
        popup = std::make_unique<QWidget>(nullptr, Qt::Popup);
        popup->resize(50, 50);
        popup->show();
        // Polls until Qt reports the popup as active, so the key arrives while the popup is open.
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    }

    switch (action) {
    case BackAction::Escape:
        QTest::keyClick(receiver, Qt::Key_Escape);
        break;
    case BackAction::AltLeft:
        QTest::keyClick(receiver, Qt::Key_Left, Qt::AltModifier);
        break;
    case BackAction::PlainLeft:
        QTest::keyClick(receiver, Qt::Key_Left);
        break;
    case BackAction::MouseBack: {
        // One click is a press and a release: one step back.
        const QPointF local(5, 5);
        const QPointF global = receiver->mapToGlobal(local);
        // The press reports BackButton as both the changed and the held button; the release
        // reports nothing held. sendEvent delivers both directly to the receiver.
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::BackButton, Qt::BackButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::BackButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(receiver, &press);
        QApplication::sendEvent(receiver, &release);
        break;
    }
    }
    QCOMPARE(navigator.depth(), expectedDepth);
    // Zero on desktop rows because the control pops without asking the page; one on phone rows
    // because the page answers the back button.
    QCOMPARE(pages[2]->backRequests, backRequests);
    session().reset();
}

// Escape and the phone's back button close the topmost open overlay of the page, and only that.
void TestWidgets::escapeClosesOnlyTheTopOverlay()
{
    session().deviceType = QStringLiteral("Android");
    Navigator navigator;
    navigator.resize(600, 400);
    const auto pages = fill(navigator, 2);
    auto* sheet = new SideSheet(pages[2], 0.5);
    auto* editor = new QLineEdit(pages[2]);
    navigator.show();
    // Waits until the window is exposed before the sheet is opened and keys are sent.
    QVERIFY(QTest::qWaitForWindowExposed(&navigator));
    sheet->open();
    // The first Escape only closes the sheet; the second, with nothing open, still leaves the page
    // alone.
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(!sheet->isOpen());
    QCOMPARE(navigator.depth(), 3);
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(navigator.depth(), 3);

    sheet->open();
    // back() returns false when it only closed an overlay, and the page itself is not asked.
    QVERIFY(!navigator.back()); // the back button closes the sheet first
    QVERIFY(!sheet->isOpen());
    QCOMPARE(pages[2]->backRequests, 0);
    // With no overlay left, the same call now leaves the page.
    QVERIFY(navigator.back());
    QCOMPARE(navigator.depth(), 2);
    session().reset();
}

void TestWidgets::navigatorLiveFollowsTopAndReset()
{
    Navigator navigator;
    const auto pages = fill(navigator, 3);
    // Only the top page is live: P0 went live when pushed and stopped when P1 was pushed above it.
    QCOMPARE(pages[0]->liveChanges, (QList<bool>{true, false}));
    QCOMPARE(pages[2]->liveChanges, (QList<bool>{true, false}));
    QVERIFY(pages[3]->isLive());

    navigator.pop();
    QVERIFY(pages[2]->isLive());
    // Popping P3 makes P2 live again, appending a third entry.
    QCOMPARE(pages[2]->liveChanges, (QList<bool>{true, false, true}));

    QPointer<TestPage> middle = pages[1];
    QPointer<TestPage> oldTop = pages[2];
    QSignalSpy tops(&navigator, &Navigator::topChanged);
    navigator.resetToBottom();
    QCOMPARE(navigator.depth(), 1);
    QCOMPARE(tops.size(), 1);
    // resetToBottom emits topChanged once, directly with P0, not once per removed page.
    QCOMPARE(tops.first().first().value<Page*>(), pages[0]);
    QVERIFY(pages[0]->isLive());
    // The old top still exists here because deletion is deferred, so checking that it was made
    // non-live is valid.
    QVERIFY(!oldTop->isLive());
    flushDeletes();
    QVERIFY(middle.isNull());
    QVERIFY(oldTop.isNull());
    // A second reset at depth 1 changes nothing and emits no signal.
    navigator.resetToBottom();
    QCOMPARE(tops.size(), 1);
}

void TestWidgets::navigatorOpen()
{
    Navigator navigator;
    fill(navigator, 0);
    QSignalSpy opened(&navigator, &Navigator::pageOpened);

    const QVariantMap loginArgs{{QStringLiteral("from"), QStringLiteral("logout")}};
    // An unregistered name returns nullptr and leaves the stack alone, yet is still announced
    // through pageOpened.
    QCOMPARE(navigator.open(QStringLiteral("LoginScreen"), loginArgs), nullptr);
    QCOMPARE(navigator.depth(), 1);
    QVERIFY(!navigator.hasPage(QStringLiteral("LoginScreen")));

    navigator.registerPage(QStringLiteral("ScoreScreen"), [](const QVariantMap& args) {
        auto* page = new TestPage(QStringLiteral("ScoreScreen"));
        page->args = args;
        return page;
    });
    QVERIFY(navigator.hasPage(QStringLiteral("ScoreScreen")));
    const QVariantMap scoreArgs{{QStringLiteral("testId"), 7}};
    Page* page = navigator.open(QStringLiteral("ScoreScreen"), scoreArgs);
    QVERIFY(page);
    QCOMPARE(navigator.top(), page);
    // The factory receives the very arguments given to open, and open pushes its page and makes it
    // live.
    QCOMPARE(static_cast<TestPage*>(page)->args, scoreArgs);
    QVERIFY(page->isLive());

    // Each request is announced with its arguments, and kept nowhere.
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened[0].at(0).toString(), QStringLiteral("LoginScreen"));
    QCOMPARE(opened[0].at(1).toMap(), loginArgs);
    QCOMPARE(opened[1].at(0).toString(), QStringLiteral("ScoreScreen"));
    QCOMPARE(opened[1].at(1).toMap(), scoreArgs);
}

// A name nobody registered is said in one log line naming it, and opens nothing: the stack, its top
// and the top's liveness stay as they were, and no pane page is built (nor for an empty name).
void TestWidgets::unknownNamesOpenNothing()
{
    // Any unexpected warning in this format fails the test; each expected one is consumed by the
    // ignoreMessage right before its call.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^No (page|pane) is registered as ")));
    Navigator navigator;
    const QList<TestPage*> pages = fill(navigator, 1);
    navigator.registerPage(QStringLiteral("LoginScreen"),
                           [](const QVariantMap&) { return new TestPage(QStringLiteral("LoginScreen")); });
    QSignalSpy tops(&navigator, &Navigator::topChanged);

    // Differs from the registered name only in letter case, so lookup must be case-sensitive.
    QTest::ignoreMessage(QtWarningMsg, "No page is registered as \"LogInScreen\"");
    QCOMPARE(navigator.open(QStringLiteral("LogInScreen")), nullptr);
    QCOMPARE(navigator.depth(), 2);
    QCOMPARE(navigator.top(), pages.last());
    QVERIFY(pages.last()->isLive());
    // No topChanged means the top never moved, not even briefly.
    QVERIFY(tops.isEmpty());

    PaneTable panes;
    panes.registerPane(QStringLiteral("Dashboard"), [](const QVariantMap&) { return new QWidget; });
    for (const QString& name : {QStringLiteral("Dashbord"), QString()}) {
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("No pane is registered as \"%1\"").arg(name)));
        QCOMPARE(panes.create(name), nullptr);
    }
    // The factory returns a parentless widget, so unique_ptr takes ownership and deletes it.
    const std::unique_ptr<QWidget> pane(panes.create(QStringLiteral("Dashboard")));
    QVERIFY(pane);
}

void TestWidgets::replyText_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");
    // A missing key and a JSON null both read as the text null.
    QTest::newRow("missing key") << QByteArray(R"({"success":false})") << "null";
    QTest::newRow("null") << QByteArray(R"({"message":null})") << "null";
    QTest::newRow("text, blanks kept") << QByteArray(R"({"message":" Wrong OTP"})") << " Wrong OTP";
    QTest::newRow("empty text") << QByteArray(R"({"message":""})") << "";
    QTest::newRow("integer") << QByteArray(R"({"message":42})") << "42";
    QTest::newRow("negative integer") << QByteArray(R"({"message":-3})") << "-3";
    // A double with no fractional part is written as a whole number: 11800.0 becomes 11800, while
    // 1.5 keeps its fraction.
    QTest::newRow("whole number written with a fraction") << QByteArray(R"({"message":11800.0})") << "11800";
    QTest::newRow("fraction") << QByteArray(R"({"message":1.5})") << "1.5";
    QTest::newRow("true") << QByteArray(R"({"message":true})") << "true";
    QTest::newRow("false") << QByteArray(R"({"message":false})") << "false";
    // Objects and arrays come back as compact JSON with no blanks.
    QTest::newRow("object") << QByteArray(R"({"message":{"a": 1, "b": "x"}})") << R"({"a":1,"b":"x"})";
    QTest::newRow("array") << QByteArray(R"({"message":[1, "x", null]})") << R"([1,"x",null])";
}

void TestWidgets::replyText()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    const QJsonObject reply = QJsonDocument::fromJson(body).object();
    QCOMPARE(Messages::replyText(reply, QStringLiteral("message")), expected);

    Messenger messenger;
    QSignalSpy shown(&messenger, &Messenger::shown);
    messenger.show(Messages::replyText(reply, QStringLiteral("message")));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0][0].toString(), expected);
    // With no tone given, Messenger uses its standard background.
    QCOMPARE(shown[0][1].value<QColor>(), Messenger::standardBackground());
}

void TestWidgets::snackBarOnTopPageReplacedAndGone()
{
    Navigator navigator;
    navigator.resize(480, 320);
    const auto pages = fill(navigator, 1);
    navigator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&navigator));
    // Messenger is parented to the navigator, and its bars are looked up among the navigator's
    // children.
    Messenger messenger(&navigator);

    messenger.show(
        Messages::replyText(QJsonObject{{QStringLiteral("success"), false}}, QStringLiteral("message")));
    QPointer<SnackBar> first = onlySnackBar(&navigator);
    QVERIFY(first);
    QCOMPARE(first->text(), QStringLiteral("null"));
    QVERIFY(first->isVisible());
    // The bar sits in the lower half, inside the window, and spans more than three quarters of its
    // width.
    QVERIFY(first->geometry().bottom() < navigator.height());
    QVERIFY(first->geometry().top() > navigator.height() / 2);
    QVERIFY(first->width() > navigator.width() * 3 / 4);
    QCOMPARE(first->font().pixelSize(), 14);
    const QPoint inside = first->geometry().topLeft() + QPoint(4, 4);
    // A bar-coloured pixel at that point proves the bar is painted above the page.
    QCOMPARE(pixelAt(&navigator, inside), Messenger::standardBackground());

    // A page that rebuilds its content, and a page pushed or popped right after the message, still show
    // the bar above them: the message is read on the page that ends up on top.
    auto* cover = new QWidget(pages[1]);
    cover->setAutoFillBackground(true);
    cover->setGeometry(pages[1]->rect());
    cover->show();
    QTRY_COMPARE(pixelAt(&navigator, inside), Messenger::standardBackground());
    auto* pushed = new TestPage(QStringLiteral("Pushed"));
    pushed->setAutoFillBackground(true);
    navigator.push(pushed);
    QTRY_COMPARE(pixelAt(&navigator, inside), Messenger::standardBackground());
    QVERIFY(first->isVisible());
    QVERIFY(navigator.pop());
    QCOMPARE(navigator.top(), pages[1]);
    QTRY_COMPARE(pixelAt(&navigator, inside), Messenger::standardBackground());

    const int firstHeight = first->height();
    // Sixty repeats of the word wrap over several lines, so the second bar must be taller than the
    // first.
    const QString longText = QStringLiteral("word ").repeated(60);
    messenger.show(QStringLiteral("Something Went to Be Wrong ") + longText, Messages::Tone::Dark);
    // Checked without flushing deferred deletes, so showing a new message removes the old bar at
    // once.
    QVERIFY(first.isNull());
    SnackBar* second = onlySnackBar(&navigator);
    QVERIFY(second);
    QVERIFY(second->text().startsWith(QStringLiteral("Something Went to Be Wrong ")));
    QCOMPARE(pixelAt(&navigator, second->geometry().topLeft() + QPoint(4, 4)), Messenger::darkBackground());
    QVERIFY(second->height() > firstHeight);

    navigator.resize(800, 320);
    // After the window widens the bar follows: wider than 700 and still inside the 800-pixel
    // window.
    QTRY_VERIFY(second->width() > 700 && second->geometry().right() < navigator.width());
    QVERIFY(second->geometry().bottom() < navigator.height());

    QPointer<SnackBar> guard = second;
    // The bar removes itself after displayMs; the extra three seconds only leave room for timing.
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), SnackBar::displayMs + 3000);
}

void TestWidgets::elevatedButtonTap_data()
{
    QTest::addColumn<bool>("withAction");
    QTest::newRow("with onTap") << true;
    QTest::newRow("without onTap") << false;
}

void TestWidgets::elevatedButtonTap()
{
    QFETCH(bool, withAction);
    int taps = 0;
    // An empty std::function is the no-action case, which hasAction must report.
    ElevatedButtonWidget button(QStringLiteral("Start"), withAction ? std::function<void()>([&] { ++taps; })
                                                                    : std::function<void()>());
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QCOMPARE(button.hasAction(), withAction);
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.size(), 2);
    // clicked fires on every click either way; the callback runs only when one was given.
    QCOMPARE(taps, withAction ? 2 : 0);
    QCOMPARE(button.label(), QStringLiteral("Start"));
}

void TestWidgets::elevatedButtonLook()
{
    const QString label = QStringLiteral("View More");
    ElevatedButtonWidget withAction(label, [] {});
    ElevatedButtonWidget without(label);
    const QFontMetrics metrics(withAction.font());
    const QSize expected(metrics.horizontalAdvance(label) + 20, metrics.height() + 10);
    QCOMPARE(withAction.sizeHint(), expected);
    QCOMPARE(withAction.minimumSizeHint(), expected);
    withAction.adjustSize();
    without.adjustSize();
    QCOMPARE(withAction.size(), expected);

    // The box is the brand colour (away from the rounded corners and the label), the same without an action.
    const QPoint inBox(withAction.width() / 2, 2);
    QCOMPARE(pixelAt(&withAction, inBox), QColor::fromRgba(0xff233668));
    // Both buttons must render pixel for pixel alike, with or without an action.
    QCOMPARE(withAction.grab().toImage(), without.grab().toImage());
    // The corner pixel differs from the fill because the corners are rounded.
    QVERIFY(withAction.grab().toImage().pixelColor(0, 0) != ElevatedButtonWidget::fill());

    // Held down, the box shows its tap feedback.
    withAction.setDown(true);
    const QColor pressed = pixelAt(&withAction, inBox);
    // setDown alone shows the pressed look, which must be darker than the normal fill.
    QVERIFY(pressed != ElevatedButtonWidget::fill());
    QVERIFY(pressed.lightness() < ElevatedButtonWidget::fill().lightness());

    // The label is drawn in white somewhere inside the padding.
    const QImage image = withAction.grab().toImage();
    bool whiteFound = false;
    for (int y = 0; y < image.height() && !whiteFound; ++y)
        for (int x = 0; x < image.width() && !whiteFound; ++x)
            whiteFound = image.pixelColor(x, y) == QColor(Qt::white);
    QVERIFY(whiteFound);
}

void TestWidgets::holderWatchCoalesces()
{
    TestHolder holder;
    QWidget page;
    int refreshes = 0;
    // The watch is parented to the page, which ties its lifetime to the page.
    auto* watch = new HolderWatch(&holder, &page, [&] { ++refreshes; });
    QCOMPARE(watch->parent(), &page);

    holder.notify();
    holder.notify();
    holder.notify();
    // Three notifications produce no synchronous refresh; they only mark a refresh as pending.
    QCOMPARE(refreshes, 0);
    QVERIFY(watch->isPending());
    QTRY_COMPARE(refreshes, 1);
    QCoreApplication::processEvents();
    // The three notifications merge into one refresh, and further event processing adds none.
    QCOMPARE(refreshes, 1);

    holder.notify();
    // A later notification schedules a new refresh.
    QTRY_COMPARE(refreshes, 2);
}

void TestWidgets::holderWatchDiesWithPage()
{
    TestHolder holder;
    auto page = std::make_unique<QWidget>();
    int refreshes = 0;
    QPointer<HolderWatch> watch = new HolderWatch(&holder, page.get(), [&] { ++refreshes; });
    holder.notify();
    // Destroying the page destroys its child watch, so the notification pending from before is
    // never delivered as a refresh.
    page.reset();
    QVERIFY(watch.isNull());
    holder.notify();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(refreshes, 0);
}

void TestWidgets::icons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("filled");
    QTest::addColumn<QPoint>("empty");
    QTest::newRow("arrow_back") << "arrow_back" << QPoint(12, 11) << QPoint(18, 5);
    QTest::newRow("notifications") << "notifications" << QPoint(11, 11) << QPoint(1, 1);
    QTest::newRow("notifications_none") << "notifications_none" << QPoint(7, 12) << QPoint(11, 11);
    QTest::newRow("calendar_today") << "calendar_today" << QPoint(9, 13) << QPoint(16, 15);
    QTest::newRow("menu") << "menu" << QPoint(12, 6) << QPoint(12, 9);
    QTest::newRow("person") << "person" << QPoint(11, 7) << QPoint(4, 9);
    QTest::newRow("close") << "close" << QPoint(11, 11) << QPoint(11, 5);
    QTest::newRow("home") << "home" << QPoint(6, 15) << QPoint(11, 17);
    QTest::newRow("play_arrow") << "play_arrow" << QPoint(10, 11) << QPoint(17, 5);
    QTest::newRow("check") << "check" << QPoint(9, 16) << QPoint(9, 10);
}

void TestWidgets::icons()
{
    QFETCH(QString, name);
    QFETCH(QPoint, filled);
    QFETCH(QPoint, empty);
    // Each check below compares against this exact tint.
    const QColor colour(200, 30, 40);
    const QPixmap pixmap = Icons::pixmap(name, 24, colour);
    QVERIFY(!pixmap.isNull());
    // The pixmap is 24 logical pixels whatever the device pixel ratio.
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), QSize(24, 24));

    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = image.devicePixelRatio();
    // Maps logical points onto the physical image, as pixelAt does for widgets.
    const auto at = [&](QPoint p) { return image.pixelColor(qFloor(p.x() * ratio), qFloor(p.y() * ratio)); };
    QCOMPARE(at(filled), colour);
    QCOMPARE(at(empty).alpha(), 0);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Every fully opaque pixel must be exactly the tint, and there must be more than 20 of
            // them.
            if (pixel.alpha() == 255) {
                QCOMPARE(pixel, colour);
                ++opaque;
            }
        }
    }
    QVERIFY(opaque > 20);

    // Drawing in another colour changes the same pixel to that colour.
    QCOMPARE(Icons::pixmap(name, 24, Qt::white)
                 .toImage()
                 .convertToFormat(QImage::Format_ARGB32)
                 .pixelColor(qFloor(filled.x() * ratio), qFloor(filled.y() * ratio)),
             QColor(Qt::white));
    QVERIFY(!Icons::icon(name, 24, colour).isNull());
    // An unknown name gives a null pixmap rather than a placeholder.
    QVERIFY(Icons::pixmap(name + QStringLiteral("_missing"), 24, colour).isNull());
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
