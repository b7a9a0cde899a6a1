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

QSize PictureDecoder::jpegReadSize(const QSize& full, const QSize& shown)
{
    if (shown == full || shown.isEmpty())
        return full;
    // The eighths the toolkit's JPEG reader picks: the fewest that still give the size shown.
    const double factor = qMin(double(full.width()) / shown.width(), double(full.height()) / shown.height());
    const int eighths = qBound(1, qCeil(8 / factor), 8);
    const auto side = [eighths](int length) { return int((qint64(length) * eighths + 7) / 8); };
    return {side(full.width()), side(full.height())};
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
    const QSize shown = fittedSize(full, bound);
    const bool scalesWhileReading = format == "jpeg" && reader.supportsOption(QImageIOHandler::ScaledSize);
    const QSize read = scalesWhileReading ? jpegReadSize(full, shown) : full;
    if (pixels(read) > maxDecodedPixels)
        return {};
    if (scalesWhileReading && shown != full)
        reader.setScaledSize(shown);
    QImage image = reader.read();
    // Fitted again from what was read: a photo turned by its orientation tag comes out transposed.
    const QSize fitted = fittedSize(image.size(), bound);
    if (image.isNull() || image.size() == fitted)
        return image;
    return image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
