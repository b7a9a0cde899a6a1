/*
 * Lays widgets out in rows, each item with a fixed width or the whole width. arrange is the single
 * pass behind both heightForWidth, which only measures, and setGeometry, which places, so the
 * height reported matches what gets placed. Each entry pairs an item with its width; the layout
 * deletes the items it still holds when it is destroyed.
 */
#include "dashboard_wrap_layout.h"

#include <QWidget>

namespace {

int heightAt(QLayoutItem* item, int width)
{
    // Items with height-for-width are asked at the width they will actually get, which may have
    // been shrunk to the room.
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

} // namespace

DashboardWrapLayout::DashboardWrapLayout(QWidget* parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

DashboardWrapLayout::~DashboardWrapLayout()
{
    for (const Entry& entry : std::as_const(m_items))
        delete entry.item;
}

void DashboardWrapLayout::addWidget(QWidget* widget, int width)
{
    // QLayout::addWidget goes through addItem, which appends an entry with width -1; the chosen
    // width is then written onto that last entry.
    QLayout::addWidget(widget);
    m_items.last().width = width;
}

void DashboardWrapLayout::setItemWidth(int index, int width)
{
    // An out-of-range index or an unchanged width returns without invalidating the layout.
    if (index < 0 || index >= m_items.size() || m_items[index].width == width)
        return;
    m_items[index].width = width;
    invalidate();
}

int DashboardWrapLayout::itemWidth(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index).width : -1;
}

void DashboardWrapLayout::setRunSpacing(int spacing)
{
    m_runSpacing = spacing;
    invalidate();
}

void DashboardWrapLayout::addItem(QLayoutItem* item)
{
    m_items.append({item, -1});
}

QLayoutItem* DashboardWrapLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index).item : nullptr;
}

QLayoutItem* DashboardWrapLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    // The taken item passes to the caller, so the destructor no longer deletes it.
    return m_items.takeAt(index).item;
}

int DashboardWrapLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize DashboardWrapLayout::sizeHint() const
{
    // The true height depends on the width and comes from heightForWidth; the hint is zero wide
    // and only as tall as the tallest minimum.
    return minimumSize();
}

QSize DashboardWrapLayout::minimumSize() const
{
    int height = 0;
    for (const Entry& entry : m_items)
        height = qMax(height, entry.item->minimumSize().height());
    return {0, height};
}

void DashboardWrapLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Fills rows from the left; a row that holds more than one item spreads its free space between them.
// Returns the height used.
int DashboardWrapLayout::arrange(const QRect& rect, bool apply) const
{
    // A negative width is treated as no room at all.
    const int room = qMax(0, rect.width());
    QList<std::pair<QLayoutItem*, int>> row;
    int rowWidth = 0;
    int top = rect.top();
    bool firstRow = true;

    const auto flush = [&] {
        if (row.isEmpty())
            return;
        int rowHeight = 0;
        for (const auto& [item, width] : row)
            rowHeight = qMax(rowHeight, heightAt(item, width));
        if (!firstRow)
            top += m_runSpacing;
        // The free space goes into the gaps between items, and a lone item gets no gap and stays
        // at the left. Example: a room of 600 with items of 200 and 250 gives a gap of 150, so the
        // second item starts at x 350; integer division drops any remainder.
        const int gap = row.size() > 1 ? (room - rowWidth) / int(row.size() - 1) : 0;
        int x = rect.left();
        for (const auto& [item, width] : row) {
            if (apply)
                item->setGeometry(QRect(x, top, width, heightAt(item, width)));
            x += width + gap;
        }
        top += rowHeight;
        firstRow = false;
        row.clear();
        rowWidth = 0;
    };

    for (const Entry& entry : m_items) {
        // Hidden items take no space and start no row.
        if (entry.item->isEmpty())
            continue;
        // A width of -1 means the whole room; a fixed width larger than the room shrinks to it.
        const int width = entry.width < 0 ? room : qMin(entry.width, room);
        // An item that does not fit ends the current row, but an empty row always accepts its
        // first item, so nothing is dropped.
        if (!row.isEmpty() && rowWidth + width > room)
            flush();
        row.append({entry.item, width});
        rowWidth += width;
    }
    flush();
    // The height counts the run spacing between rows but none above the first row.
    return top - rect.top();
}
