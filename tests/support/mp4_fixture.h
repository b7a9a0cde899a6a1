#pragma once

#include <QByteArray>
#include <QtGlobal>

// Small edits and look-ups of an MP4 file for the video tests, from its boxes: a copy whose container
// states another length than its media holds, and where in the file the video stands at a time.
class Mp4Fixture {
public:
    // A copy whose movie, track and media headers (and edit lists) state factor times their length;
    // the samples are untouched. An empty array when the file is no MP4 this reads.
    static QByteArray withStatedLength(QByteArray mp4, double factor);
    // The byte offset in the file of the first video chunk that starts at ms or later; -1 when there
    // is none.
    static qint64 videoOffsetAt(const QByteArray& mp4, qint64 ms);
};
