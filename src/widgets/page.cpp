#include "page.h"

Page::Page(QWidget* parent)
    : QWidget(parent)
{}

QString Page::pageName() const
{
    return QString::fromLatin1(metaObject()->className());
}
