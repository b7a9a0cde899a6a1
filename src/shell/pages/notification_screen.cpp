/*
 * Builds the notification page: an app bar with a back button above a LoadingStack that wraps a
 * QListView, which shows NotificationListModel rows through NotificationRowDelegate. The look is
 * fixed at construction from session().isDesktop(). The provider is fetched once through holders()
 * and kept in a QPointer. A HolderWatch calls refresh whenever the provider notifies, and the
 * constructor also calls refresh once, copying the rows into the model and the loading flag into
 * the stack.
 */
#include "notification_screen.h"

#include "notification_list_model.h"
#include "notification_row_delegate.h"

#include "core/holder_registry.h"
#include "core/session.h"
#include "shell/notifications_list_provider.h"
#include "widgets/background.h"
#include "widgets/holder_watch.h"
#include "widgets/loading_stack.h"
#include "widgets/page_app_bar.h"
#include "widgets/theme.h"

#include <QListView>
#include <QVBoxLayout>

NotificationScreen::NotificationScreen(QWidget* parent)
    : Page(parent)
    , m_desktop(session().isDesktop())
    , m_holder(&holders().get<NotificationsListProvider>())
    , m_model(new NotificationListModel(this))
{
    Background::fill(this, theme::warmBackground());

    // buildList runs here so the LoadingStack gets the list pane as its content; m_model already
    // exists from the initialiser list.
    m_body = new LoadingStack(buildList(), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildAppBar());
    layout->addWidget(m_body, 1);

    // The watch and the first refresh come after m_body exists, because refresh writes the loading
    // flag into it.
    new HolderWatch(m_holder, this, [this] { refresh(); });
    refresh();
}

bool NotificationScreen::showsSpinner() const
{
    return m_body->isLoading();
}

ProgressRing* NotificationScreen::spinner() const
{
    return m_body->ring();
}

QWidget* NotificationScreen::buildAppBar()
{
    auto* bar = new PageAppBar(QStringLiteral("Notifications"), PageAppBar::Look{40, 16, true}, this);
    m_back = bar->backButton();
    return bar;
}

QWidget* NotificationScreen::buildList()
{
    auto* pane = new QWidget;
    m_list = new QListView(pane);
    m_list->setObjectName(QStringLiteral("notificationList"));
    m_list->setModel(m_model);
    // The delegate is parented to the list, so its sizeHint measures against this view's viewport
    // width.
    m_list->setItemDelegate(new NotificationRowDelegate(
        m_desktop ? NotificationRowDelegate::Look::Desktop : NotificationRowDelegate::Look::Phone, m_list));
    // Rows grow with their wrapped message; the view lays them out in batches and again on a resize.
    m_list->setUniformItemSizes(false);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setLayoutMode(QListView::Batched);
    // Batched layout places 200 rows per pass instead of all at once, so a long list does not
    // stall the window while its rows are measured.
    m_list->setBatchSize(200);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(false);
    Background::fill(m_list->viewport(), theme::warmBackground());

    auto* layout = new QVBoxLayout(pane);
    // On the desktop the list is inset by desktopInset on both sides; on a phone the cards run to
    // the edges.
    const int inset = m_desktop ? desktopInset : 0;
    layout->setContentsMargins(inset, 0, inset, 0);
    layout->addWidget(m_list);
    return pane;
}

void NotificationScreen::refresh()
{
    // The QPointer becomes null once the provider is destroyed; after that refresh leaves the
    // model as it was.
    if (!m_holder)
        return;
    m_model->setRows(m_holder->notifications());
    m_body->setLoading(m_holder->isLoading());
}
