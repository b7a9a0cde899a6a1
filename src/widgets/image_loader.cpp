#include "image_loader.h"

#include "core/holder_registry.h"
#include "picture_decoder.h"
#include "run_on_worker.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScreen>
#include <QTimer>
#include <QtConcurrent>

namespace {

// Decoded straight into the format the painter draws without converting. Our own assets are read by
// the format their name gives, so that no image plugin is loaded just to ask whether it knows them.
QImage decodeAsset(const QString& path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        image.load(path);
    if (!image.isNull())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace

ImageLoader::ImageLoader(QObject* parent, std::chrono::milliseconds timeout, qint64 cacheBytes)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_timeout(timeout)
    , m_limitBytes(cacheBytes)
{
    m_decoders.setMaxThreadCount(maxConcurrentDecodes);
}

ImageLoader::~ImageLoader()
{
    // Replies still running finish into a loader that is going: drop them quietly, and the decodes not
    // begun with them (those under way are waited for; their results go nowhere).
    for (QNetworkReply* reply : m_network->findChildren<QNetworkReply*>()) {
        reply->disconnect(this);
        reply->abort();
    }
    m_decoders.clear();
}

bool ImageLoader::isFetchable(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

void ImageLoader::prepareAsset(const QString& path)
{
    if (!m_assets.contains(path))
        m_assets.insert(path, QtConcurrent::run(&decodeAsset, path));
}

QImage ImageLoader::asset(const QString& path)
{
    if (!m_assets.contains(path))
        m_assets.insert(path, QtFuture::makeReadyFuture(decodeAsset(path)));
    return m_assets.value(path).result();
}

std::optional<QImage> ImageLoader::cached(const QUrl& url)
{
    const auto it = m_cache.find(url);
    if (it == m_cache.end())
        return std::nullopt;
    m_order.splice(m_order.begin(), m_order, it->second);
    return it->first.image;
}

void ImageLoader::load(const QUrl& url, const QObject* context, Done done)
{
    if (!isFetchable(url) || recentlyFailed(url)) {
        deliverLater(context, std::move(done), std::nullopt);
        return;
    }
    if (std::optional<QImage> image = cached(url)) {
        deliverLater(context, std::move(done), std::move(image));
        return;
    }
    const bool first = !m_pending.contains(url);
    m_pending[url].append(Waiter{context, std::move(done)});
    if (first)
        fetch(url);
}

void ImageLoader::deliverLater(const QObject* context, Done done, std::optional<QImage> image)
{
    QPointer<const QObject> guard(context);
    QTimer::singleShot(0, this, [guard, done = std::move(done), image = std::move(image)] {
        if (guard && done)
            done(image);
    });
}

void ImageLoader::fetch(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(int(m_timeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received > maxDownloadBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] { complete(reply, url); });
}

void ImageLoader::complete(QNetworkReply* reply, const QUrl& url)
{
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (reply->error() != QNetworkReply::NoError || !status.isValid() || status.toInt() / 100 != 2) {
        finish(url, {});
        return;
    }
    // A picture takes milliseconds to decode: it is decoded on a worker thread, so that a list scrolled
    // while its pictures arrive does not wait for them. A loader deleted meanwhile (a test's registry torn
    // down) takes the result's receiver with it.
    runOnWorker(
        &m_decoders, this,
        [body = reply->readAll(), bound = decodeBound()] { return PictureDecoder::decode(body, bound); },
        [this, url](const QImage& image) { finish(url, image); });
}

QSize ImageLoader::decodeBound()
{
    int side = minBoundSide;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        for (const QScreen* screen : QGuiApplication::screens()) {
            const QSize pixels = screen->size() * screen->devicePixelRatio();
            side = qMax(side, qMax(pixels.width(), pixels.height()));
        }
    }
    side = qMin(side, maxBoundSide);
    return {side, side};
}

void ImageLoader::finish(const QUrl& url, const QImage& image)
{
    // A picture the whole cache cannot hold is not handed out either: each widget would keep its own.
    const bool ok = !image.isNull() && image.sizeInBytes() <= m_limitBytes;
    if (ok) {
        insert(url, image);
        m_failedAt.remove(url);
    } else {
        m_failedAt.insert(url, QDateTime::currentMSecsSinceEpoch());
    }
    const QList<Waiter> waiters = m_pending.take(url);
    for (const Waiter& waiter : waiters)
        if (waiter.context && waiter.done)
            waiter.done(ok ? std::optional<QImage>(image) : std::nullopt);
    emit finished(url, ok);
}

void ImageLoader::insert(const QUrl& url, const QImage& image)
{
    const qint64 bytes = image.sizeInBytes();
    if (const auto it = m_cache.constFind(url); it != m_cache.constEnd()) {
        m_usedBytes -= it->first.bytes;
        m_order.erase(it->second);
        m_cache.erase(it);
    }
    m_order.push_front(url);
    m_cache.insert(url, {Entry{image, bytes}, m_order.begin()});
    m_usedBytes += bytes;
    trim();
}

void ImageLoader::trim()
{
    while (m_usedBytes > m_limitBytes && !m_order.empty()) {
        const QUrl oldest = m_order.back();
        m_order.pop_back();
        m_usedBytes -= m_cache.value(oldest).first.bytes;
        m_cache.remove(oldest);
    }
}

bool ImageLoader::recentlyFailed(const QUrl& url) const
{
    const auto it = m_failedAt.constFind(url);
    return it != m_failedAt.constEnd() && QDateTime::currentMSecsSinceEpoch() - *it < retryAfter.count();
}

void ImageLoader::clearCache()
{
    m_cache.clear();
    m_order.clear();
    m_usedBytes = 0;
    m_failedAt.clear();
}

ImageLoader& ImageLoader::current()
{
    HolderRegistry* registry = HolderRegistry::current();
    if (registry) {
        if (ImageLoader* loader = registry->service<ImageLoader>())
            return *loader;
        // The registry owns the loader it gets here, so a test's registry takes its cache with it.
        auto* loader = new ImageLoader(registry);
        registry->provide<ImageLoader>(loader);
        return *loader;
    }
    static QPointer<ImageLoader> appLoader;
    if (!appLoader)
        appLoader = new ImageLoader(QCoreApplication::instance());
    return *appLoader;
}
