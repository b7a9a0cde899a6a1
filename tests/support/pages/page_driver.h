#pragma once

#include "support/pages/page_test_app.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <chrono>

// One client with a page on top of the navigator, driven the way a student uses it: typing into text
// boxes and clicking buttons or any other widget by their object names, reading the texts the page
// shows, the messages given and the pages opened. Widgets are looked up in the page under test (the
// one last opened through the driver); a name that is missing fails the test at once.
class PageDriver {
public:
    explicit PageDriver(std::chrono::milliseconds requestTimeout = WebService::defaultTimeout,
                        QSize windowSize = {1000, 800})
        : app(requestTimeout)
        , shown(&app.messenger, &Messenger::shown)
        , opened(&app.navigator, &Navigator::pageOpened)
    {
        app.navigator.push(new Page); // the bottom page, where the splash stands
        app.navigator.resize(windowSize);
    }
    PageDriver(const PageDriver&) = delete;
    PageDriver& operator=(const PageDriver&) = delete;

    // Pushes the page and shows the window; the page becomes the page under test.
    template<class P> P* open(P* page)
    {
        app.navigator.push(page);
        show(page);
        return page;
    }
    // Opens a registered page by name, as a flow does; fails when no page of the name is registered.
    Page* open(const QString& name, const QVariantMap& args = {})
    {
        Page* page = app.navigator.open(name, args);
        if (!page)
            qFatal("no page %s is registered", qPrintable(name));
        return show(page);
    }
    // The pane page inside a page of its own, as it stands in the layout's content pane; that page
    // becomes the page under test once the pane has settled.
    template<class P = QWidget> P* openPane(QWidget* pane)
    {
        auto* host = new Page;
        auto* layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(pane);
        open(host);
        settle();
        return qobject_cast<P*>(pane);
    }
    // The registered pane page of that name, opened as above.
    template<class P = QWidget> P* openPane(const QString& name, const QVariantMap& args = {})
    {
        QWidget* pane = app.panes.create(name, args);
        if (!pane)
            qFatal("no pane %s is registered", qPrintable(name));
        return openPane<P>(pane);
    }
    // Lets queued refreshes, layouts and first paints run: a holder's notification reaches its pages
    // and new rows show on the next turns of the event loop.
    static void settle(int turns = 5)
    {
        for (int i = 0; i < turns; ++i)
            QCoreApplication::processEvents();
    }
    // Makes the navigator's top page the page under test (after the page under test opened it).
    Page* followTop() { return show(app.navigator.top()); }
    Page* page() const { return m_page; }

    // The widget of that object name and type in the page under test.
    template<class W = QWidget> W* find(const QString& name) const
    {
        W* widget = m_page ? m_page->findChild<W*>(name) : nullptr;
        if (!widget)
            qFatal("no %s named %s", W::staticMetaObject.className(), qPrintable(name));
        return widget;
    }
    bool has(const QString& name) const { return m_page && m_page->findChild<QWidget*>(name); }
    // The text box of that name, or the one text box inside the widget of that name (a labelled field).
    QLineEdit* edit(const QString& name) const
    {
        if (auto* edit = m_page ? m_page->findChild<QLineEdit*>(name) : nullptr)
            return edit;
        const QList<QLineEdit*> inside = find(name)->findChildren<QLineEdit*>();
        if (inside.size() != 1)
            qFatal("%s holds %d text boxes", qPrintable(name), int(inside.size()));
        return inside.first();
    }

    // Types the text key by key at the end of what the box holds.
    void type(const QString& name, const QString& text) { QTest::keyClicks(edit(name), text); }
    // Empties the box, then types the text.
    void retype(const QString& name, const QString& text)
    {
        edit(name)->clear();
        type(name, text);
    }
    // A left click in the middle of the widget, as the mouse gives it.
    void click(const QString& name) { QTest::mouseClick(find(name), Qt::LeftButton); }
    bool visible(const QString& name) const { return find(name)->isVisible(); }

    // What the widget of that name shows: a label's text (rich text as read), a button's label, a text
    // box's text or the text of a rich-text view as read.
    QString text(const QString& name) const { return shownText(find(name)); }
    // The texts of every visible label and button of the page under test, in the order they were made.
    QStringList visibleTexts() const
    {
        QStringList texts;
        for (QWidget* widget : m_page->findChildren<QWidget*>())
            if (widget->isVisible() &&
                (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)))
                if (const QString label = shownText(widget); !label.isEmpty())
                    texts << label;
        return texts;
    }

    // The texts of the messages shown so far, oldest first.
    QStringList messages() const
    {
        QStringList texts;
        for (const QList<QVariant>& message : shown)
            texts << message.value(0).toString();
        return texts;
    }
    // The names of the pages opened so far, oldest first.
    QStringList openedPages() const
    {
        QStringList names;
        for (const QList<QVariant>& page : opened)
            names << page.value(0).toString();
        return names;
    }

    PageTestApp app;
    QSignalSpy shown;
    QSignalSpy opened;

private:
    Page* show(Page* page)
    {
        app.navigator.show();
        m_page = page;
        return page;
    }
    static QString shownText(const QWidget* widget)
    {
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            return label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text())
                       ? label->text()
                       : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            return button->text();
        if (const auto* view = qobject_cast<const QTextEdit*>(widget)) // a view of rich text
            return view->toPlainText();
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            return edit->text();
        return {};
    }

    Page* m_page = nullptr;
};
