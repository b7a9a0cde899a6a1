#pragma once

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>

#include <chrono>
#include <functional>
#include <list>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// The one loader of remote pictures: fetches http/https addresses and decodes them on a worker thread
// without blocking the UI, keeps the decoded pictures in a memory cache bounded by bytes (least recently
// used go first), and fetches an address once however many widgets ask for it at the same time. A
// picture is decoded through PictureDecoder no larger than the largest box a page can show it in (see
// decodeBound()), and a few at a time, so that a list of large pictures arriving together does not hold
// them all half-decoded at once. The application provides one as a service; without it, the current
// registry gets its own on the first lookup.
class ImageLoader : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultTimeout{30000};
    static constexpr qint64 defaultCacheBytes = 64LL * 1024 * 1024;
    // A body larger than this is not a picture we show; the request is aborted.
    static constexpr qint64 maxDownloadBytes = 16LL * 1024 * 1024;
    // A failed address is not asked again for this long, so a list of broken pictures does not hammer.
    static constexpr std::chrono::milliseconds retryAfter{30000};
    // Pictures decoded at the same time; the others wait in the decoders' queue as the bytes that came.
    static constexpr int maxConcurrentDecodes = 2;
    // The sides of decodeBound(): no smaller than a common desktop window, whatever screen is reported
    // (offscreen and virtual screens can be smaller than the window), and no larger than the pixel cap.
    static constexpr int minBoundSide = 1920;
    static constexpr int maxBoundSide = 4096;

    using Done = std::function<void(const std::optional<QImage>& image)>;

    explicit ImageLoader(QObject* parent = nullptr, std::chrono::milliseconds timeout = defaultTimeout,
                         qint64 cacheBytes = defaultCacheBytes);
    ~ImageLoader() override;

    // Only http and https addresses with a host are fetched; every other address is no picture.
    static bool isFetchable(const QUrl& url);

    // The picture when it is in the cache (a hit makes it the most recently used).
    std::optional<QImage> cached(const QUrl& url);
    // Asks for the picture of url. done runs once, always later (never inside this call), with the
    // picture or std::nullopt when it cannot be had (not fetchable, transport error, HTTP error, time-out,
    // not a raster picture, past the pixel cap, larger than the whole cache). Nothing runs when context
    // is gone by then.
    void load(const QUrl& url, const QObject* context, Done done);
    bool isLoading(const QUrl& url) const { return m_pending.contains(url); }
    // Whether a worker is decoding a picture now.
    bool isDecoding() const { return m_decoders.activeThreadCount() > 0; }

    // The client's own pictures (":/assets/..."): prepareAsset decodes one on a worker thread, ready to
    // paint, so a page shown early (the splash) does not decode it on the UI thread; asset() gives it,
    // waiting for a decode under way or decoding it at once. The decoded pictures are kept.
    void prepareAsset(const QString& path);
    QImage asset(const QString& path);

    // The box every remote picture is decoded to fit: a square of the longest side of the largest screen,
    // in device pixels (a page shows a picture at most as large as its window, either way round), kept
    // within minBoundSide and maxBoundSide. GUI thread only.
    static QSize decodeBound();

    qint64 cacheBytes() const { return m_usedBytes; }
    qint64 cacheLimit() const { return m_limitBytes; }
    void clearCache();

    // The service of the current registry, or the fallback described above.
    static ImageLoader& current();

signals:
    // A fetch ended; ok tells whether the picture is now in the cache.
    void finished(const QUrl& url, bool ok);

private:
    struct Waiter {
        QPointer<const QObject> context;
        Done done;
    };
    struct Entry {
        QImage image;
        qint64 bytes = 0;
    };
    void fetch(const QUrl& url);
    void complete(QNetworkReply* reply, const QUrl& url);
    // The fetch of url ended with the picture, or a null one when there is none.
    void finish(const QUrl& url, const QImage& image);
    void deliverLater(const QObject* context, Done done, std::optional<QImage> image);
    void insert(const QUrl& url, const QImage& image);
    void trim();
    bool recentlyFailed(const QUrl& url) const;

    QNetworkAccessManager* m_network;
    std::chrono::milliseconds m_timeout;
    qint64 m_limitBytes;
    qint64 m_usedBytes = 0;
    std::list<QUrl> m_order; // most recently used first
    QHash<QUrl, std::pair<Entry, std::list<QUrl>::iterator>> m_cache;
    QHash<QUrl, QList<Waiter>> m_pending;
    QHash<QUrl, qint64> m_failedAt; // msecs since epoch of the last failure
    QHash<QString, QFuture<QImage>> m_assets;
    // The decodes' own threads: the allocator keeps the large blocks a thread freed for that thread, so
    // pictures decoded on every thread of the global pool would leave each holding as much.
    QThreadPool m_decoders;
};
