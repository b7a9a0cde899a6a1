#pragma once

#include <QtGlobal>

#include <utility>
#include <vector>

// A set of byte ranges of one file, each from its first byte up to (not including) its end, kept in
// order and merged where they touch, so that whether a range is held whole is one look.
class ByteRanges {
public:
    void add(qint64 from, qint64 to);
    // Whether every byte from from up to to is in the set (an empty range always is).
    bool covers(qint64 from, qint64 to) const;
    bool isEmpty() const { return m_ranges.empty(); }
    const std::vector<std::pair<qint64, qint64>>& ranges() const { return m_ranges; }

private:
    std::vector<std::pair<qint64, qint64>> m_ranges;
};
