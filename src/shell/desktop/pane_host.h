#pragma once

#include <QPointer>
#include <QWidget>

class MenueProveder;
class QVBoxLayout;

// The layout's content pane. It follows the pane state: at every notification it picks the pane page
// again, keeps the one shown (with its state) when the choice is the same, and replaces it otherwise.
// A covered host keeps its pane page as it was and follows the pane state again once it is on top; the
// drills and the one lecture player stay single through their holders, not through the panes.
class PaneHost : public QWidget {
    Q_OBJECT
public:
    explicit PaneHost(QWidget* parent = nullptr);
    ~PaneHost() override;

    // A live host builds its pane page on the next event-loop turn, once the pane page given up before
    // it is gone; a host that stops being live keeps its page (a pane page that is a Page hears it
    // through setLive) and changes nothing until it is live again.
    void setLive(bool live);
    bool isLive() const { return m_live; }

    // The class name of the chosen pane page ("" when nothing is chosen) and
    // the page itself (nullptr also when the chosen page has no factory yet or is not built yet).
    const QString& paneName() const { return m_paneName; }
    QWidget* pane() const { return m_pane; }

signals:
    void paneChanged(QWidget* pane);

private:
    void refresh();
    void scheduleBuild();
    void build();
    void dropPane();

    QPointer<MenueProveder> m_menu;
    QVBoxLayout* m_layout;
    QPointer<QWidget> m_pane;
    QString m_paneName;
    bool m_live = false;
    bool m_chosen = false;
    QPointer<QObject> m_ticket;
};
