/*
 * A full-width button that can be swapped for a centred progress ring. The stack's page 0 is the
 * styled button and page 1 a box holding the ring. Clicks on the inner button are sent on as
 * tapped, and setBusy only switches the page.
 */
#include "busy_button.h"

#include "widgets/progress_ring.h"

#include <QHBoxLayout>
#include <QPushButton>

BusyButton::BusyButton(const QString& label, int cornerRadius, QWidget* parent)
    : QStackedWidget(parent)
    , m_button(new QPushButton(label))
    , m_spinner(new ProgressRing)
{
    m_button->setObjectName(QStringLiteral("button"));
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setMinimumHeight(44);
    // The corner radius comes from the caller; the colours and the bold 16px label are fixed in
    // the style sheet.
    m_button->setStyleSheet(
        QStringLiteral("QPushButton { background: #233668; color: white; font-weight: bold; "
                       "font-size: 16px; border: none; border-radius: %1px; }"
                       "QPushButton:pressed { background: #1a284d; }")
            .arg(cornerRadius));
    addWidget(m_button);
    auto* spinnerBox = new QWidget;
    auto* layout = new QHBoxLayout(spinnerBox);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_spinner, 0, Qt::AlignCenter);
    addWidget(spinnerBox);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Clicks are forwarded only while page 0 shows, because the button is hidden behind the ring
    // while busy.
    connect(m_button, &QPushButton::clicked, this, &BusyButton::tapped);
}

void BusyButton::setBusy(bool busy)
{
    setCurrentIndex(busy ? 1 : 0);
}

bool BusyButton::isBusy() const
{
    return currentIndex() == 1;
}
