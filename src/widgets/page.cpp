/*
 * Default answers for any page, each found by searching the page's child widgets at the time of
 * the call, so widgets added or shown later count as well.
 */
#include "page.h"

#include "overlay.h"

#include <QAbstractButton>

Page::Page(QWidget* parent)
    : QWidget(parent)
{}

QString Page::pageName() const
{
    // className() names the most derived class, so each subclass gets its own name without
    // overriding this.
    return QString::fromLatin1(metaObject()->className());
}

QAbstractButton* Page::backControl() const
{
    const auto buttons = findChildren<QAbstractButton*>(QStringLiteral("backButton"));
    for (QAbstractButton* button : buttons)
        if (button->isVisibleTo(this) && button->isEnabled())
            return button;
    return nullptr;
}

bool Page::dismissOverlay()
{
    // The last open overlay in the page's tree is the one drawn on top.
    const auto overlays = findChildren<Overlay*>();
    for (auto it = overlays.crbegin(); it != overlays.crend(); ++it)
        if ((*it)->isOpen())
            return (*it)->dismiss();
    return false;
}
