/*
 * Static helpers that build the scroll areas and column layouts pages share; each scroll variant
 * starts from bareScroll and differs only in which widgets Background::fill is applied to.
 */
#include "page_parts.h"

#include "background.h"

#include <QBoxLayout>
#include <QScrollArea>

QScrollArea* PageParts::bareScroll(QWidget* content, Qt::ScrollBarPolicy sideways, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(sideways);
    if (content)
        scroll->setWidget(content);
    return scroll;
}

QScrollArea* PageParts::scroll(QWidget* content, Qt::ScrollBarPolicy sideways, QWidget* parent)
{
    QScrollArea* scroll = bareScroll(content, sideways, parent);
    Background::fill(scroll->viewport());
    return scroll;
}

QScrollArea* PageParts::scrollArea(const QColor& background, QWidget* parent)
{
    QScrollArea* scroll = bareScroll(nullptr, Qt::ScrollBarAlwaysOff, parent);
    Background::fill(scroll, background);
    Background::fill(scroll->viewport(), background);
    return scroll;
}

void PageParts::gap(QBoxLayout* layout, int height)
{
    layout->addSpacing(height);
}

void PageParts::stackBarOverScroll(QWidget* page, QWidget* bar, QScrollArea* scroll)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    // Stretch 1 gives the scroll area all the height the bar does not take.
    layout->addWidget(scroll, 1);
}

void PageParts::fillWithScroll(QWidget* pane, QScrollArea* scroll)
{
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

QVBoxLayout* PageParts::listColumn(const QMargins& margins, int spacing)
{
    // The list widget is made without a parent; it belongs to nobody until the caller places it,
    // and the column's parentWidget() hands it back.
    auto* column = new QVBoxLayout(new QWidget);
    column->setContentsMargins(margins);
    column->setSpacing(spacing);
    return column;
}

QWidget* PageParts::replaceList(QWidget* old, QWidget* fresh)
{
    // old must sit directly in its parent widget's layout; replaceWidget puts fresh at its place
    // there, and only then is old deleted.
    old->parentWidget()->layout()->replaceWidget(old, fresh);
    delete old;
    return fresh;
}
