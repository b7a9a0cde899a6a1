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
    // Above the whole stack rather than on a page, so a message given just before a page is pushed or
    // popped is read on the page that ends up on top.
    if (m_navigator)
        SnackBar::showOn(m_navigator, text, colour);
}
