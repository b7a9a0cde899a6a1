/*
 * Swaps a centred progress ring and a content widget inside a stacked layout. The layout's current
 * widget is the only loading state, and isLoading reads it back.
 */
#include "loading_stack.h"

#include "progress_ring.h"

#include <QStackedLayout>
#include <QVBoxLayout>

LoadingStack::LoadingStack(QWidget* content, QWidget* parent)
    : QWidget(parent)
    , m_stack(new QStackedLayout(this))
    , m_ringPane(new QWidget(this))
    , m_ring(new ProgressRing(m_ringPane))
    , m_content(content)
{
    auto* ringLayout = new QVBoxLayout(m_ringPane);
    ringLayout->addWidget(m_ring, 0, Qt::AlignCenter);
    m_stack->addWidget(m_ringPane);
    m_stack->addWidget(m_content);
    // The content is current first, so a new stack shows no ring until setLoading(true).
    m_stack->setCurrentWidget(m_content);
}

void LoadingStack::setLoading(bool loading)
{
    m_stack->setCurrentWidget(loading ? m_ringPane : m_content);
}

bool LoadingStack::isLoading() const
{
    return m_stack->currentWidget() == m_ringPane;
}
