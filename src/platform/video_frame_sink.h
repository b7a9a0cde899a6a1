#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <functional>
#include <vector>

// Where a player's decoder writes its pictures: two RV32 buffers, the decoder filling the back one while
// the view paints the front one, swapped when a picture is complete, so each frame is written once by
// the decoder and read once by the painter. It lives as long as its player, never as long as a page, and
// a view only looks at it. The decoder side runs on libVLC's threads; frameReady() arrives on the UI
// thread, at most one pending at a time.
class VideoFrameSink : public QObject {
    Q_OBJECT
public:
    explicit VideoFrameSink(QObject* parent = nullptr);

    // Decoder side (any thread).
    // Sizes both buffers for pictures of width by height; returns the row pitch in bytes.
    unsigned configure(unsigned width, unsigned height);
    // Hands out the back buffer and holds the lock until pictureWritten.
    void* beginPicture();
    void pictureWritten();
    // The picture in the back buffer is complete: it becomes the front one.
    void present();
    void clear();

    // UI side. Calls paint with the newest complete picture (a null image before the first); the
    // image must not be kept beyond the call.
    void withFrame(const std::function<void(const QImage&)>& paint) const;
    QSize frameSize() const;
    // Pictures completed by the decoder, and pictures painted by a view, since the sink was made.
    int framesPresented() const { return m_presented.load(); }
    int framesPainted() const { return m_painted.load(); }
    void notePainted() { ++m_painted; }

signals:
    void frameReady();

private:
    void announce();

    mutable QMutex m_mutex;
    std::vector<uchar> m_front;
    std::vector<uchar> m_back;
    unsigned m_width = 0;
    unsigned m_height = 0;
    bool m_hasFrame = false;
    std::atomic<int> m_presented{0};
    std::atomic<int> m_painted{0};
    std::atomic<bool> m_announced{false};
};
