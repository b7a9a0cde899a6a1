#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Decodes a picture that came over the network so that its bytes cannot decide what it costs. Only the
// raster formats PNG, JPEG, GIF and WebP are read, told by their first bytes and never guessed (a vector
// picture could draw files of this machine). The picture's size is read from its header first; a JPEG
// is decoded straight at the size it is shown (its decoder scales while it reads), any other format is
// decoded whole only when that stays within maxDecodedPixels and is then scaled down. Whatever is
// refused, unreadable or cut short in its header gives a null picture. Safe on any thread.
class PictureDecoder {
public:
    // No box a page shows needs more pixels than this (4096 x 4096, 64 MB at 32 bits a pixel).
    static constexpr qint64 maxDecodedPixels = 4096LL * 4096;

    // The reader's name of the raster format the bytes begin with ("png", "jpeg", "gif", "webp"),
    // empty for anything else.
    static QByteArray rasterFormat(const QByteArray& bytes);
    // The picture of bytes, scaled down (never up, its proportions kept) to fit inside bound; null when
    // it is refused or cannot be read.
    static QImage decode(const QByteArray& bytes, const QSize& bound);
    // The size the picture of a full size fits inside bound with (full itself when it fits already).
    static QSize fittedSize(const QSize& full, const QSize& bound);
};
