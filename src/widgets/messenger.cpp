#include "messenger.h"

#include "navigator.h"
#include "snack_bar.h"

Messenger::Messenger(Navigator* navigator, QObject* parent)
    : QObject(parent)
    , m_navigator(navigator)
{}

void Messenger::show(const QString& text, Tone tone)
{
    const QColor colour = background(tone);
    emit shown(text, colour);
    if (!m_navigator)
        return;
    if (Page* page = m_navigator->top())
        SnackBar::showOn(page, text, colour);
}
