/*
 * Holds video frames for painting in two RGB32 buffers, both sized by configure, which must come
 * first. The writer fills the back buffer between beginPicture and pictureWritten, and present
 * swaps it to the front. Views hear of it through frameReady and read the front one under the same
 * mutex with withFrame.
 */
#include "video_frame_sink.h"

#include <QMutexLocker>

VideoFrameSink::VideoFrameSink(QObject* parent)
    : QObject(parent)
{}

unsigned VideoFrameSink::configure(unsigned width, unsigned height)
{
    QMutexLocker locker(&m_mutex);
    m_width = width;
    m_height = height;
    // Widening before multiplying keeps large sizes from overflowing unsigned: 1280 by 720 gives
    // 3,686,400 bytes and a pitch of 5120.
    const std::size_t bytes = std::size_t(width) * height * 4;
    m_front.assign(bytes, 0);
    m_back.assign(bytes, 0);
    m_hasFrame = false;
    return width * 4;
}

void* VideoFrameSink::beginPicture()
{
    // The lock stays held while the picture is written; pictureWritten, on the same thread, must
    // release it.
    m_mutex.lock();
    return m_back.data();
}

void VideoFrameSink::pictureWritten()
{
    m_mutex.unlock();
}

void VideoFrameSink::present()
{
    {
        QMutexLocker locker(&m_mutex);
        m_front.swap(m_back);
        m_hasFrame = true;
    }
    ++m_presented;
    announce();
}

void VideoFrameSink::clear()
{
    {
        QMutexLocker locker(&m_mutex);
        m_hasFrame = false;
    }
    announce();
}

void VideoFrameSink::announce()
{
    // One queued notice at a time: a view that paints slower than the decoder still sees the newest.
    if (m_announced.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before emitting, so a frame presented during the slots queues a fresh
            // notice.
            m_announced = false;
            emit frameReady();
        },
        Qt::QueuedConnection);
}

void VideoFrameSink::withFrame(const std::function<void(const QImage&)>& paint) const
{
    QMutexLocker locker(&m_mutex);
    if (!m_hasFrame || m_width == 0 || m_height == 0) {
        paint(QImage());
        return;
    }
    // The image only wraps the front buffer; nothing is copied here.
    const QImage frame(m_front.data(), int(m_width), int(m_height), int(m_width * 4), QImage::Format_RGB32);
    paint(frame);
}

QSize VideoFrameSink::frameSize() const
{
    QMutexLocker locker(&m_mutex);
    return m_hasFrame ? QSize(int(m_width), int(m_height)) : QSize();
}
