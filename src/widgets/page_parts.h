#pragma once

#include <QColor>
#include <Qt>

class QBoxLayout;
class QMargins;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The scrolling columns and card lists that pages of every feature are built from, so they scroll and
// fill alike.
class PageParts {
public:
    // A scroll area without a frame whose content (none yet when null) follows its size, with the
    // horizontal bar as given: the set-up every scrolling column shares. Its viewport keeps the
    // palette's base colour, or shows what lies beneath once a page turns its filling off.
    static QScrollArea* bareScroll(QWidget* content, Qt::ScrollBarPolicy sideways, QWidget* parent = nullptr);
    // The same on a white viewport: the scrolling column of most pages.
    static QScrollArea* scroll(QWidget* content, Qt::ScrollBarPolicy sideways, QWidget* parent = nullptr);
    // A scroll area that scrolls only down, all of it (its bar too) on the given colour.
    static QScrollArea* scrollArea(const QColor& background, QWidget* parent);
    // Fixed vertical space in a column.
    static void gap(QBoxLayout* layout, int height);
    // A page's column: its bar on top, the scroll area taking the rest of the height.
    static void stackBarOverScroll(QWidget* page, QWidget* bar, QScrollArea* scroll);
    // A pane or page that is all scroll area.
    static void fillWithScroll(QWidget* pane, QScrollArea* scroll);
    // A fresh widget for a list of cards, with its column laid out with the margins and spacing given.
    static QVBoxLayout* listColumn(const QMargins& margins, int spacing);
    // Puts the fresh list in the place of the old one in their column and deletes the old one.
    static QWidget* replaceList(QWidget* old, QWidget* fresh);
};
