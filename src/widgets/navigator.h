#pragma once

#include "page.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStackedWidget>
#include <QStringList>
#include <QVariantMap>

#include <functional>

// The one navigation stack. Pages are pushed on top and popped; the bottom page (the splash) stays, and
// no back action ever shows it again. Pages are opened by name through factories that their features
// register; the navigator keeps no record of them (tests watch pageOpened).
//
// Keys: Escape closes only the topmost overlay of the top page (a sheet, a drawer; dialogs close
// themselves). On the desktop set Alt+Left and the mouse back button act as the top page's own visible
// back control and do nothing on a page without one; on the phone set they stand for the phone's back
// button, which the top page answers (back()).
class Navigator : public QStackedWidget {
    Q_OBJECT
public:
    using Factory = std::function<Page*(const QVariantMap& args)>;
    struct Request {
        QString page;
        QVariantMap args;
    };

    explicit Navigator(QWidget* parent = nullptr);
    ~Navigator() override;

    void registerPage(const QString& name, Factory factory);
    bool hasPage(const QString& name) const;
    QStringList pageNames() const { return m_factories.keys(); }
    // Announces the request and, when the page's factory is registered, pushes a new instance of it; a
    // name nobody registered writes one log line naming it and opens nothing.
    Page* open(const QString& name, const QVariantMap& args = {});

    // Takes ownership of the page.
    void push(Page* page);
    // Pops the top page; the bottom page is never popped.
    bool pop();
    // The phone's back button: closes the top page's open overlay, or else pops the top page when it
    // agrees; the page just above the splash is never popped this way.
    bool back();
    // Pops everything above the bottom page at once (the end of a session).
    void resetToBottom();
    // Takes one page out of the stack wherever it stands; the bottom page never goes. A flow that ends
    // the pages beneath a new one (an exam whose score page opens) takes them out, so that no back
    // control ever leads to a page that has nothing left to do.
    bool remove(Page* page);

    Page* top() const;
    int depth() const { return count(); }
    QList<Page*> pages() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void pageOpened(const QString& name, const QVariantMap& args);
    void topChanged(Page* top);

private:
    void updateLive();

    void backKey();

    QHash<QString, Factory> m_factories;
    QPointer<Page> m_live;
};
