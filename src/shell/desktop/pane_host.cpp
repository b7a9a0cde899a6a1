#include "pane_host.h"

#include "pane_choice.h"

#include "core/holder_registry.h"
#include "shell/menue_proveder.h"
#include "widgets/holder_watch.h"
#include "widgets/page.h"
#include "widgets/pane_table.h"

#include <QVBoxLayout>

PaneHost::PaneHost(QWidget* parent)
    : QWidget(parent)
    , m_menu(&holders().get<MenueProveder>())
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    new HolderWatch(m_menu, this, [this] { refresh(); });
}

PaneHost::~PaneHost()
{
    // The ticket goes with the host's children; its build must not run on a host being taken apart.
    if (m_ticket)
        QObject::disconnect(m_ticket, nullptr, this, nullptr);
}

void PaneHost::setLive(bool live)
{
    if (live == m_live)
        return;
    m_live = live;
    // A covered host keeps its pane page with its state (scroll position, carousel, list position); the
    // page hears that it is covered. Back on top, the host follows the pane state again.
    if (auto* page = qobject_cast<Page*>(m_pane.data()))
        page->setLive(live);
    if (live)
        refresh();
}

void PaneHost::refresh()
{
    if (!m_live || !m_menu)
        return;
    const QString chosen = PaneChoice::paneFor(m_menu->screenName(), m_menu->testType(), m_menu->videoType());
    if (m_chosen && chosen == m_paneName)
        return;
    dropPane();
    m_paneName = chosen;
    m_chosen = true;
    scheduleBuild();
}

void PaneHost::scheduleBuild()
{
    if (m_ticket)
        return;
    // The build runs as a deferred delete: the pane page given up a moment ago (here or by the layout
    // below) went the same way, earlier, so no two pane pages, drills or players are alive at once.
    m_ticket = new QObject(this);
    connect(m_ticket, &QObject::destroyed, this, &PaneHost::build);
    m_ticket->deleteLater();
}

void PaneHost::build()
{
    if (!m_live || !m_chosen || m_pane)
        return;
    const PaneTable* table = holders().service<PaneTable>();
    m_pane = table ? table->create(m_paneName, PaneChoice::argsFor(m_paneName)) : nullptr;
    if (m_pane) {
        m_pane->setParent(this);
        m_layout->addWidget(m_pane);
        m_pane->show();
        if (auto* page = qobject_cast<Page*>(m_pane.data()))
            page->setLive(true);
    }
    emit paneChanged(m_pane);
}

void PaneHost::dropPane()
{
    const bool had = m_chosen;
    m_chosen = false;
    m_paneName.clear();
    if (QWidget* leaving = m_pane.data()) {
        m_pane = nullptr;
        if (auto* page = qobject_cast<Page*>(leaving))
            page->setLive(false);
        m_layout->removeWidget(leaving);
        leaving->hide();
        // The tap that made this happen may still be on its way through the page.
        leaving->deleteLater();
    }
    if (had)
        emit paneChanged(nullptr);
}
