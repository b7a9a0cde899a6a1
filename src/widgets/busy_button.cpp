/*
 * Swaps a button for a progress ring while work runs. A stacked widget holds the button at index 0
 * and a pane with a centred ring at index 1, and the busy state is simply the current index.
 */
#include "busy_button.h"

#include "progress_ring.h"

#include <QAbstractButton>
#include <QVBoxLayout>

#include <algorithm>

BusyButton::BusyButton(QAbstractButton* button, const QString& ringName, QWidget* parent)
    : QStackedWidget(parent)
    , m_button(button)
{
    addWidget(button);
    auto* ringPane = new QWidget(this);
    auto* layout = new QVBoxLayout(ringPane);
    layout->setContentsMargins(0, 0, 0, 0);
    m_ring = new ProgressRing(ringPane);
    m_ring->setObjectName(ringName);
    layout->addWidget(m_ring, 0, Qt::AlignCenter);
    addWidget(ringPane);
    // The place keeps the button's height while the ring shows, so the form below it does not move.
    setSizePolicy(button->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    setFixedHeight(
        std::max({button->sizeHint().height(), button->minimumHeight(), m_ring->sizeHint().height()}));
    // Clicks are re-emitted as tapped, so callers need not reach into the button.
    connect(button, &QAbstractButton::clicked, this, &BusyButton::tapped);
}

void BusyButton::setBusy(bool busy)
{
    setCurrentIndex(busy ? 1 : 0);
}

bool BusyButton::isBusy() const
{
    return currentIndex() == 1;
}

QCoro::Task<bool> BusyButton::whileBusy(QCoro::Task<> task)
{
    // The guard becomes null if this widget is destroyed while the task is suspended.
    const QPointer<BusyButton> self(this);
    setBusy(true);
    co_await std::move(task);
    // Once the widget is gone, this must not be touched, so setBusy is skipped and false reports
    // that nobody is left to update.
    if (!self)
        co_return false;
    setBusy(false);
    co_return true;
}
