/*
 * Lays out items in rows that wrap. arrange walks the non-empty items, gives each a width from its
 * stored rule and starts a new row when the next item would overflow. It hands each row to
 * placeRow, which sets geometries only when apply is true. heightForWidth runs the same walk
 * without placing anything, so its height matches what setGeometry produces. Each item's width
 * rule is stored beside it in m_items, and the layout deletes the items it still holds when
 * destroyed.
 */
#include "flow_layout.h"

#include <QWidget>

namespace {

int heightAt(QLayoutItem* item, int width)
{
    // Items whose height follows their width are asked at the width they will get; other items
    // give their hinted height.
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

} // namespace

FlowLayout::FlowLayout(QWidget* parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    for (const Entry& entry : std::as_const(m_items))
        delete entry.item;
}

void FlowLayout::addWidget(QWidget* widget, int width)
{
    // QLayout::addWidget reaches addItem, which appends the entry with NaturalWidth; the given
    // width then replaces that on the last entry.
    QLayout::addWidget(widget);
    m_items.last().width = width;
    invalidate();
}

void FlowLayout::setItemWidth(int index, int width)
{
    if (index < 0 || index >= m_items.size() || m_items[index].width == width)
        return;
    m_items[index].width = width;
    invalidate();
}

int FlowLayout::itemWidth(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index).width : NaturalWidth;
}

void FlowLayout::setSpacing(int spacing)
{
    m_spacing = qMax(0, spacing);
    invalidate();
}

void FlowLayout::setRunSpacing(int spacing)
{
    m_runSpacing = qMax(0, spacing);
    invalidate();
}

void FlowLayout::setArrangement(Arrangement arrangement)
{
    m_arrangement = arrangement;
    invalidate();
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append({item, NaturalWidth});
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index).item : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    // The caller takes ownership of the returned item, and this layout no longer deletes it.
    QLayoutItem* item = m_items.takeAt(index).item;
    invalidate();
    return item;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

// The width follows the room given (rows wrap to it); the height is that of the tallest item at least.
QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    int height = 0;
    for (const Entry& entry : m_items)
        height = qMax(height, entry.item->minimumSize().height());
    const QMargins margins = contentsMargins();
    return {margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::widthIn(const Entry& entry, int room) const
{
    if (entry.width == FullWidth)
        return room;
    int width = entry.width;
    if (width == NaturalWidth) {
        const QSize least = entry.item->minimumSize();
        width = qMax(least.width(), qMin(entry.item->sizeHint().width(), entry.item->maximumSize().width()));
    }
    return qMin(qMax(0, width), room);
}

// Places one row from its top and returns its height. A spreading row puts its first item at the left
// edge and its last at the right edge, the rest of the free space shared out between them.
int FlowLayout::placeRow(const QList<Entry>& row, int rowWidth, int left, int room, int top, bool apply) const
{
    int rowHeight = 0;
    for (const Entry& placed : row)
        rowHeight = qMax(rowHeight, heightAt(placed.item, placed.width));
    if (!apply)
        return rowHeight;
    const int gaps = int(row.size()) - 1;
    const bool spread = m_arrangement == Arrangement::SpaceBetween && gaps > 0;
    const int free = room - rowWidth;
    int before = 0;
    for (int i = 0; i < row.size(); ++i) {
        const Entry& placed = row.at(i);
        // For example, a room of 100 with three items of 30 leaves 10 free over 2 gaps, giving
        // offsets 0, 5 and 10. The items start at 0, 35 and 70, and the last one ends at 100. The
        // qint64 keeps free × i from overflowing.
        const int gap = spread ? int(qint64(free) * i / gaps) : i * m_spacing;
        placed.item->setGeometry(
            QRect(left + before + gap, top, placed.width, heightAt(placed.item, placed.width)));
        before += placed.width;
    }
    return rowHeight;
}

// Fills rows from the left, starting a new row when the next item would not fit. Returns the height
// used, margins included.
int FlowLayout::arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int room = qMax(0, area.width());
    QList<Entry> row;
    int rowWidth = 0;
    int top = area.top();
    bool firstRow = true;

    const auto flush = [&] {
        if (row.isEmpty())
            return;
        // Run spacing goes only between rows, never above the first row.
        if (!firstRow)
            top += m_runSpacing;
        top += placeRow(row, rowWidth, area.left(), room, top, apply);
        firstRow = false;
        row.clear();
        rowWidth = 0;
    };

    for (const Entry& entry : m_items) {
        // Empty items, such as hidden widgets, take no place and never start a row.
        if (entry.item->isEmpty())
            continue;
        const int width = widthIn(entry, room);
        // A row of n items needs n spacings before the next item. For example, with room 100 and
        // spacing 8, a row holding 40 takes a second 40 (40 + 8 + 40 = 88) but not then a 20 (80 +
        // 16 + 20 = 116).
        if (!row.isEmpty() && rowWidth + int(row.size()) * m_spacing + width > room)
            flush();
        row.append({entry.item, width});
        rowWidth += width;
    }
    flush();
    const QMargins margins = contentsMargins();
    // Subtracting area.top() leaves the height of the rows, and the margins are added back.
    return top - area.top() + margins.top() + margins.bottom();
}
