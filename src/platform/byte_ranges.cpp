#include "byte_ranges.h"

#include <algorithm>

void ByteRanges::add(qint64 from, qint64 to)
{
    if (from >= to)
        return;
    // The first range that ends at or after from: it and the ones after it that start by to merge.
    auto first =
        std::lower_bound(m_ranges.begin(), m_ranges.end(), from,
                         [](const std::pair<qint64, qint64>& range, qint64 at) { return range.second < at; });
    auto last = first;
    while (last != m_ranges.end() && last->first <= to) {
        from = std::min(from, last->first);
        to = std::max(to, last->second);
        ++last;
    }
    first = m_ranges.erase(first, last);
    m_ranges.insert(first, {from, to});
}

bool ByteRanges::covers(qint64 from, qint64 to) const
{
    if (from >= to)
        return true;
    const auto range =
        std::lower_bound(m_ranges.cbegin(), m_ranges.cend(), from,
                         [](const std::pair<qint64, qint64>& r, qint64 at) { return r.second <= at; });
    return range != m_ranges.cend() && range->first <= from && range->second >= to;
}
