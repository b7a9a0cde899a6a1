#include "picture_decoder.h"

#include <QBuffer>
#include <QImageIOHandler>
#include <QImageReader>
#include <QtMath>

namespace {

qint64 pixels(const QSize& size)
{
    return qint64(size.width()) * size.height();
}

// The reader's own ceiling, in MB, as a second guard should a header understate what a frame needs:
// the cap at 8 bytes a pixel, which a 16-bit PNG takes.
constexpr int allocationLimitMb = int(PictureDecoder::maxDecodedPixels * 8 / (1024LL * 1024));

// The picture of size full at eighths eighths, as the JPEG reader reads it (rounded up) or as small as
// a size can ask for them without asking for more (rounded down).
QSize eighthsOf(const QSize& full, int eighths, bool roundUp)
{
    const auto side = [eighths, roundUp](int length) {
        return qMax(1, int((qint64(length) * eighths + (roundUp ? 7 : 0)) / 8));
    };
    return {side(full.width()), side(full.height())};
}

// The eighths the toolkit's JPEG reader reads a picture of size full at for a scaled size: the fewest
// that still give that size.
int jpegEighths(const QSize& full, const QSize& scaled)
{
    if (scaled == full)
        return 8;
    const double factor =
        qMin(double(full.width()) / scaled.width(), double(full.height()) / scaled.height());
    return qBound(1, qCeil(8 / factor), 8);
}

} // namespace

QByteArray PictureDecoder::rasterFormat(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("png");
    if (bytes.startsWith("\xff\xd8\xff"))
        return QByteArrayLiteral("jpeg");
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return QByteArrayLiteral("webp");
    return {};
}

QSize PictureDecoder::fittedSize(const QSize& full, const QSize& bound)
{
    if (full.width() <= bound.width() && full.height() <= bound.height())
        return full;
    const QSize fitted = full.scaled(bound, Qt::KeepAspectRatio);
    // A very long and thin picture keeps at least one pixel across.
    return {qMax(1, fitted.width()), qMax(1, fitted.height())};
}

QImage PictureDecoder::decode(const QByteArray& bytes, const QSize& bound)
{
    const QByteArray format = rasterFormat(bytes);
    if (format.isEmpty() || bound.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(allocationLimitMb);
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty())
        return {}; // no readable header: cut short, or not what its first bytes said
    QSize shown = fittedSize(full, bound);
    QSize read = full;
    if (format == "jpeg" && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        int eighths = jpegEighths(full, shown);
        // The fewest eighths for the box can still read past the cap (a large photo for a large screen):
        // fewer, and the picture shown at the size they give.
        while (eighths > 1 && pixels(eighthsOf(full, eighths, true)) > maxDecodedPixels)
            shown = eighthsOf(full, --eighths, false);
        read = eighthsOf(full, eighths, true);
        if (shown != full)
            reader.setScaledSize(shown);
    }
    if (pixels(read) > maxDecodedPixels)
        return {};
    QImage image = reader.read();
    // Fitted again from what was read: a photo turned by its orientation tag comes out transposed.
    const QSize fitted = fittedSize(image.size(), bound);
    if (image.isNull() || image.size() == fitted)
        return image;
    return image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
