/*
 * Reads and edits the box tree of an MP4 file held in memory, in the ISO base media layout.
 * children splits a byte range into the boxes of one level. child and descend find boxes by type
 * along a path, and tracks lists the trak boxes of moov. withStatedLength rewrites duration fields
 * in place, so no size or offset moves. videoOffsetAt walks a video track's sample tables to a
 * chunk's file offset.
 */
#include "mp4_fixture.h"

#include <QList>
#include <QtEndian>

#include <cmath>
#include <optional>

namespace {

struct Box {
    qsizetype at = 0;   // its first byte
    qsizetype body = 0; // the first byte after its header
    qsizetype end = 0;
    QByteArray type;
};

quint32 read32(const QByteArray& data, qsizetype at)
{
    return qFromBigEndian<quint32>(data.constData() + at);
}

quint64 read64(const QByteArray& data, qsizetype at)
{
    return qFromBigEndian<quint64>(data.constData() + at);
}

// The boxes from one byte to another, one level deep; empty when one of them does not fit.
QList<Box> children(const QByteArray& data, qsizetype from, qsizetype to)
{
    QList<Box> boxes;
    // A header needs 8 bytes, a 32-bit size and then a four-character type. Fewer bytes left at
    // the end of the range stop the walk without failing it.
    while (from + 8 <= to) {
        Box box{from, from + 8, 0, data.mid(from + 4, 4)};
        quint64 size = read32(data, from);
        // Size 1 means a 64-bit size follows the type, so the header is 16 bytes. Size 0 means the
        // box runs to the end of the range.
        if (size == 1 && from + 16 <= to) {
            size = read64(data, from + 8);
            box.body = from + 16;
        } else if (size == 0) {
            size = quint64(to - from);
        }
        // A size smaller than its own header, or reaching past the range, makes the whole level
        // unreadable. For example, a box stating size 4 has an 8-byte header and is rejected.
        if (size < quint64(box.body - from) || size > quint64(to - from))
            return {};
        box.end = from + qsizetype(size);
        boxes << box;
        from = box.end;
    }
    return boxes;
}

std::optional<Box> child(const QByteArray& data, const Box& parent, const char* type)
{
    for (const Box& box : children(data, parent.body, parent.end))
        if (box.type == type)
            return box;
    return std::nullopt;
}

// The first box along a path of types below box.
std::optional<Box> descend(const QByteArray& data, Box box, std::initializer_list<const char*> path)
{
    for (const char* type : path) {
        const std::optional<Box> next = child(data, box, type);
        if (!next)
            return std::nullopt;
        box = *next;
    }
    return box;
}

QList<Box> tracks(const QByteArray& data)
{
    const Box file{0, 0, data.size(), {}};
    const std::optional<Box> moov = child(data, file, "moov");
    QList<Box> found;
    if (moov) {
        for (const Box& box : children(data, moov->body, moov->end))
            if (box.type == "trak")
                found << box;
    }
    return found;
}

void scaleField(QByteArray& data, qsizetype at, bool wide, double factor)
{
    if (wide)
        qToBigEndian<quint64>(quint64(std::llround(double(read64(data, at)) * factor)), data.data() + at);
    else
        qToBigEndian<quint32>(quint32(std::lround(double(read32(data, at)) * factor)), data.data() + at);
}

// Scales the duration of a full box, which stands offset32 after the header in version 0 and offset64
// in version 1.
void scaleDuration(QByteArray& data, const Box& box, qsizetype offset32, qsizetype offset64, double factor)
{
    // A full box's first body byte is its version; version 1 widens the times to 64 bits.
    const bool wide = data.at(box.body) == 1;
    scaleField(data, box.body + (wide ? offset64 : offset32), wide, factor);
}

} // namespace

QByteArray Mp4Fixture::withStatedLength(QByteArray mp4, double factor)
{
    const Box file{0, 0, mp4.size(), {}};
    const std::optional<Box> mvhd = descend(mp4, file, {"moov", "mvhd"});
    if (!mvhd || tracks(mp4).isEmpty())
        return {};
    // In mvhd and mdhd, version and flags, creation time, modification time and timescale come
    // before the duration. That puts it at 16 with 4-byte times and at 24 with 8-byte times.
    scaleDuration(mp4, *mvhd, 16, 24, factor);
    for (const Box& trak : tracks(mp4)) {
        // tkhd has a track id and a reserved word before its duration, hence 20 and 28.
        if (const std::optional<Box> tkhd = child(mp4, trak, "tkhd"))
            scaleDuration(mp4, *tkhd, 20, 28, factor);
        if (const std::optional<Box> mdhd = descend(mp4, trak, {"mdia", "mdhd"}))
            scaleDuration(mp4, *mdhd, 16, 24, factor);
        if (const std::optional<Box> elst = descend(mp4, trak, {"edts", "elst"})) {
            // Each entry of the edit list starts with its segment's duration, as wide as the version says.
            const bool wide = mp4.at(elst->body) == 1;
            // The entry count follows version and flags, and entries start at 8. A version-0 entry
            // is 12 bytes, so with factor 2 its duration of 1000 at body+8 becomes 2000.
            for (quint32 i = 0, entries = read32(mp4, elst->body + 4); i < entries; ++i)
                scaleField(mp4, elst->body + 8 + qsizetype(i) * (wide ? 20 : 12), wide, factor);
        }
    }
    return mp4;
}

qint64 Mp4Fixture::videoOffsetAt(const QByteArray& mp4, qint64 ms)
{
    for (const Box& trak : tracks(mp4)) {
        const std::optional<Box> hdlr = descend(mp4, trak, {"mdia", "hdlr"});
        const std::optional<Box> mdhd = descend(mp4, trak, {"mdia", "mdhd"});
        const std::optional<Box> stbl = descend(mp4, trak, {"mdia", "minf", "stbl"});
        // The handler type stands 8 bytes into hdlr's body. Only the first readable vide track is
        // read, and its result is returned even when it is -1.
        if (!hdlr || !mdhd || !stbl || mp4.mid(hdlr->body + 8, 4) != "vide")
            continue;
        const std::optional<Box> stts = child(mp4, *stbl, "stts");
        const std::optional<Box> stsc = child(mp4, *stbl, "stsc");
        const std::optional<Box> stco = child(mp4, *stbl, "stco");
        if (!stts || !stsc || !stco)
            return -1;
        const bool wide = mp4.at(mdhd->body) == 1;
        const quint64 timescale = read32(mp4, mdhd->body + (wide ? 20 : 12));
        // For example, 1500 ms with timescale 90000 gives a target of 135000 units; with samples
        // of 3000 units each, sample 45 starts there.
        const quint64 target = quint64(ms) * timescale / 1000;
        // The start time of each sample, from the runs of equal durations.
        QList<quint64> sampleTimes;
        quint64 time = 0;
        for (quint32 i = 0, runs = read32(mp4, stts->body + 4); i < runs; ++i) {
            const quint32 count = read32(mp4, stts->body + 8 + 8 * i);
            const quint32 delta = read32(mp4, stts->body + 12 + 8 * i);
            for (quint32 n = 0; n < count; ++n, time += delta)
                sampleTimes << time;
        }
        // The chunks in order, each with the samples its run of the sample-to-chunk table gives it.
        const quint32 chunks = read32(mp4, stco->body + 4);
        const quint32 runs = read32(mp4, stsc->body + 4);
        qsizetype sample = 0;
        for (quint32 chunk = 1, run = 0; chunk <= chunks; ++chunk) {
            // Each sample-to-chunk run gives its first chunk number at its start and its samples
            // per chunk 4 bytes later. run moves on while the next run begins at or before chunk.
            while (run + 1 < runs && read32(mp4, stsc->body + 8 + 12 * (run + 1)) <= chunk)
                ++run;
            if (sample >= sampleTimes.size())
                return -1;
            // Chunks are numbered from 1, so chunk n's offset is entry n-1 of stco.
            if (sampleTimes.at(sample) >= target)
                return read32(mp4, stco->body + 8 + 4 * (chunk - 1));
            sample += read32(mp4, stsc->body + 12 + 12 * run);
        }
        return -1;
    }
    return -1;
}
