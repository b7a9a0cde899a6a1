/*
 * Tracks one numbered consent attempt per slot. begin() ends the old attempt and bumps the number,
 * and hold() keeps a flow only while its attempt is current.
 */
#include "google_consent_slot.h"

#include "google_consent_flow.h"

GoogleConsentSlot::~GoogleConsentSlot()
{
    end();
}

int GoogleConsentSlot::begin()
{
    end();
    m_running = true;
    return ++m_attempt;
}

void GoogleConsentSlot::end()
{
    m_running = false;
    if (m_flow)
        m_flow->end();
    m_flow.clear();
}

std::function<bool()> GoogleConsentSlot::currentCheck(GoogleConsentSlot* slot, int attempt)
{
    // inSlot is fixed now, so a null slot passes forever; a slot destroyed later nulls guard, and
    // every check then fails.
    return [guard = QPointer<GoogleConsentSlot>(slot), attempt, inSlot = slot != nullptr] {
        return !inSlot || (guard && guard->isCurrent(attempt));
    };
}

void GoogleConsentSlot::hold(int attempt, GoogleConsentFlow* flow)
{
    if (!isCurrent(attempt)) {
        flow->end();
        return;
    }
    if (m_flow && m_flow != flow)
        m_flow->end();
    m_flow = flow;
}
