#include "dashboard.h"

#include "dashboard_content.h"

#include "core/holder_registry.h"
#include "shell/home_screen_provider.h"
#include "widgets/background.h"
#include "widgets/holder_watch.h"
#include "widgets/loading_stack.h"
#include "widgets/page_parts.h"
#include "widgets/window_size_watch.h"

#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

Dashboard::Dashboard(QWidget* parent)
    : QWidget(parent)
    , m_holder(&holders().get<HomeScreenProvider>())
    , m_scroll(PageParts::scroll(nullptr, Qt::ScrollBarAlwaysOff))
    , m_body(new LoadingStack(m_scroll, this))
{
    Background::fill(this);

    m_scroll->setObjectName(QStringLiteral("dashboardScroll"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_body);

    new HolderWatch(m_holder, this, [this] { refresh(); });
    // Shown again after a failed load, the dashboard asks once more.
    m_holder->reloadIfFailed();
    refresh();
    new WindowSizeWatch(this, [this](const QSize&) { applyWindowSize(); });
}

Dashboard::~Dashboard() = default;

bool Dashboard::showsSpinner() const
{
    return m_body->isLoading();
}

ProgressRing* Dashboard::spinner() const
{
    return m_body->ring();
}

// Every announcement of the holder that leaves it idle comes with a record of a load that ended (or the
// emptied record of an ended session): the column is built afresh from it.
void Dashboard::refresh()
{
    if (!m_holder || m_holder->isLoading()) {
        m_body->setLoading(true);
        return;
    }
    rebuild();
    m_body->setLoading(false);
}

void Dashboard::rebuild()
{
    auto* content = new DashboardContent(m_holder->model(), this);
    ++m_builds;
    m_content = content;
    applyWindowSize();
    m_scroll->setWidget(content); // deletes the previous column
}

void Dashboard::applyWindowSize()
{
    if (m_content)
        m_content->applyMetrics(DashboardMetrics::forWindow(window()->size()));
}
