#pragma once

#include "page.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStackedWidget>
#include <QVariantMap>

#include <functional>

// The one navigation stack. Pages are pushed on top and popped; the bottom page stays. The system back
// action (Escape, Alt+Left, the mouse back button) asks the top page. Pages are opened by name through
// factories that their features register; a request for a page whose factory is not registered is
// recorded all the same, so flows can be tested before their pages exist.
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
    // Records the request and, when the page's factory is registered, pushes a new instance of it.
    Page* open(const QString& name, const QVariantMap& args = {});
    const QList<Request>& requests() const { return m_requests; }

    // Takes ownership of the page.
    void push(Page* page);
    // Pops the top page; the bottom page is never popped.
    bool pop();
    // The system back action: pops the top page when it agrees.
    bool back();
    // Pops everything above the bottom page at once (the end of a session).
    void resetToBottom();

    Page* top() const;
    int depth() const { return count(); }
    QList<Page*> pages() const;

    // Escape, Alt+Left and the mouse back button anywhere in the window reach back().
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void pageOpened(const QString& name);
    void topChanged(Page* top);

private:
    void updateLive();

    QHash<QString, Factory> m_factories;
    QList<Request> m_requests;
    QPointer<Page> m_live;
};
