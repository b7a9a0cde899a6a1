/*
 * Puts a request's button and a centred spinner in one stacked slot: page 0 is the button and page
 * 1 the spinner pane, and setBusy and isBusy only set and read that index.
 */
#include "account_busy_slot.h"

#include "widgets/progress_ring.h"

#include <QVBoxLayout>

#include <algorithm>

AccountBusySlot::AccountBusySlot(QWidget* button, const QString& spinnerName, QWidget* parent)
    : QStackedWidget(parent)
    , m_button(button)
{
    addWidget(button);
    auto* spinnerPane = new QWidget(this);
    auto* layout = new QVBoxLayout(spinnerPane);
    layout->setContentsMargins(0, 0, 0, 0);
    m_spinner = new ProgressRing(spinnerPane);
    m_spinner->setObjectName(spinnerName);
    layout->addWidget(m_spinner, 0, Qt::AlignCenter);
    addWidget(spinnerPane);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The height is fixed to the largest of the button's size hint, its minimum height and the
    // spinner's hint, so swapping pages never moves the form below.
    setFixedHeight(
        std::max({button->sizeHint().height(), button->minimumHeight(), m_spinner->sizeHint().height()}));
}

void AccountBusySlot::setBusy(bool busy)
{
    setCurrentIndex(busy ? 1 : 0);
}

bool AccountBusySlot::isBusy() const
{
    return currentIndex() == 1;
}
