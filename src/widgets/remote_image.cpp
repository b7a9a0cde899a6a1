#include "remote_image.h"

#include "image_loader.h"
#include "run_on_worker.h"

#include <QPainter>
#include <QPainterPath>

namespace {

Qt::AspectRatioMode aspectOf(RemoteImage::Fit fit)
{
    return fit == RemoteImage::Fit::Cover     ? Qt::KeepAspectRatioByExpanding
           : fit == RemoteImage::Fit::Contain ? Qt::KeepAspectRatio
                                              : Qt::IgnoreAspectRatio;
}

// The picture scaled smoothly for the box (cropped evenly when it covers it), as the worker makes it.
QImage smoothlyScaled(const QImage& image, const QSize& box, RemoteImage::Fit fit)
{
    QImage scaled = image.scaled(box, aspectOf(fit), Qt::SmoothTransformation);
    if (fit == RemoteImage::Fit::Cover) {
        const QPoint offset((scaled.width() - box.width()) / 2, (scaled.height() - box.height()) / 2);
        scaled = scaled.copy(QRect(offset, box));
    }
    return scaled;
}

} // namespace

RemoteImage::RemoteImage(QWidget* parent)
    : QWidget(parent)
{}

RemoteImage::RemoteImage(const QUrl& url, QWidget* parent)
    : QWidget(parent)
{
    setUrl(url);
}

void RemoteImage::setUrl(const QUrl& url)
{
    if (url == m_url && m_state != State::Empty)
        return;
    m_url = url;
    ++m_requestId;
    m_arrived = {};
    dropScaled();
    request();
    update();
}

void RemoteImage::request()
{
    ImageLoader& loader = ImageLoader::current();
    if (!ImageLoader::isFetchable(m_url)) {
        setState(m_url.isEmpty() ? State::Empty : State::Failed);
        return;
    }
    if (loader.cached(m_url)) {
        setState(State::Ready); // the paint takes it from the cache
        return;
    }
    setState(State::Loading);
    const int id = m_requestId;
    loader.load(m_url, this, [this, id](const std::optional<QImage>& image) {
        if (id != m_requestId)
            return;
        if (image)
            arrived(*image);
        setState(image ? State::Ready : State::Failed);
        update();
    });
}

void RemoteImage::arrived(const QImage& image)
{
    dropScaled();
    // Not shown (not yet, or on a covered page): it holds nothing, and its first paint takes the picture
    // from the cache. Shown, even scrolled out of sight in a list, its smooth picture is made now, so
    // that it needs the decoded picture no more for this box; in sight it also keeps the picture for the
    // unsmoothed paints until then.
    if (!isVisible())
        return;
    if (!visibleRegion().isEmpty())
        m_arrived = image;
    requestScale(deviceBox(), image);
}

// A shown widget (one scrolled out of sight in a list too) has its first smooth picture made as soon as
// it has its box, while the cache still holds the picture, so that a later scroll needs no fetch again.
// A later box is left to the paint: a window resized would otherwise scale every picture of a long list
// at every step.
void RemoteImage::scaleAhead()
{
    const QSize box = deviceBox();
    if (m_state != State::Ready || !isVisible() || box.isEmpty() || m_scaling == box || !m_scaled.isNull())
        return;
    if (const QImage picture = source(); !picture.isNull())
        requestScale(box, picture);
}

void RemoteImage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    scaleAhead();
}

void RemoteImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    scaleAhead();
}

// The decoded picture when the widget or the cache still has it.
QImage RemoteImage::source() const
{
    if (!m_arrived.isNull())
        return m_arrived;
    return ImageLoader::current().cached(m_url).value_or(QImage());
}

void RemoteImage::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void RemoteImage::setFit(Fit fit)
{
    m_fit = fit;
    dropScaled();
    update();
}

void RemoteImage::setCornerRadius(qreal radius)
{
    m_radius = qMax<qreal>(0, radius);
    update();
}

void RemoteImage::setBorder(qreal width, const QColor& color)
{
    m_borderWidth = qMax<qreal>(0, width);
    m_borderColor = color;
    update();
}

void RemoteImage::setPlaceholderColor(const QColor& color)
{
    m_placeholder = color;
    update();
}

void RemoteImage::setPreferredSize(const QSize& size)
{
    m_preferred = size;
    updateGeometry();
}

QSize RemoteImage::sizeHint() const
{
    return m_preferred.isValid() ? m_preferred : QWidget::sizeHint();
}

QImage RemoteImage::scaledPicture() const
{
    return m_scaledFor == deviceBox() ? m_scaled : QImage();
}

QSize RemoteImage::deviceBox() const
{
    return contentsRect().size() * devicePixelRatioF();
}

void RemoteImage::dropScaled()
{
    ++m_scaleId;
    m_scaled = {};
    m_scaledFor = {};
    m_scaling = {};
}

void RemoteImage::requestScale(const QSize& box, const QImage& source)
{
    if (m_scaling == box || box.isEmpty())
        return;
    m_scaling = box;
    const int id = ++m_scaleId;
    if (source.isNull()) {
        fetchAgain(box, id);
        return;
    }
    // The worker scales its own copy; the result comes back to this widget only while it lives.
    runOnWorker(
        this, [image = source, box, fit = m_fit] { return smoothlyScaled(image, box, fit); },
        [this, id, box](QImage scaled) { takeScaled(id, box, std::move(scaled)); });
}

// The cache let the picture go: it is fetched again (through the loader, once for every widget asking)
// and scaled for box straight from what arrives.
void RemoteImage::fetchAgain(const QSize& box, int id)
{
    const int requestId = m_requestId;
    ImageLoader::current().load(m_url, this, [this, requestId, id, box](const std::optional<QImage>& image) {
        if (requestId != m_requestId || id != m_scaleId)
            return;
        if (!image) {
            dropScaled();
            setState(State::Failed);
            update();
            return;
        }
        m_scaling = {};
        requestScale(box, *image);
    });
}

void RemoteImage::takeScaled(int id, const QSize& box, QImage scaled)
{
    if (id != m_scaleId)
        return;
    m_arrived = {};
    m_scaled = std::move(scaled);
    m_scaled.setDevicePixelRatio(devicePixelRatioF());
    m_scaledFor = box;
    m_scaling = {};
    update();
}

// The picture drawn straight from the decoded image without smoothing, placed as the smooth one will
// be, for the few frames until that is made.
void RemoteImage::paintUnsmoothed(QPainter& painter, const QRectF& box, const QImage& source) const
{
    const QSizeF image = source.size();
    if (m_fit == Fit::Fill) {
        painter.drawImage(box, source);
        return;
    }
    const qreal wide = box.width() / image.width(), high = box.height() / image.height();
    if (m_fit == Fit::Cover) {
        const QSizeF shown = box.size() / qMax(wide, high);
        const QPointF corner((image.width() - shown.width()) / 2, (image.height() - shown.height()) / 2);
        painter.drawImage(box, source, QRectF(corner, shown));
        return;
    }
    const QSizeF fitted = image * qMin(wide, high);
    painter.drawImage(QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted),
                      source);
}

// The smooth picture of another box stretched to this one, while the picture is fetched again.
void RemoteImage::paintStretched(QPainter& painter, const QRectF& box) const
{
    const QSizeF made = QSizeF(m_scaledFor) / devicePixelRatioF();
    const QSizeF size(m_scaled.deviceIndependentSize().width() * box.width() / made.width(),
                      m_scaled.deviceIndependentSize().height() * box.height() / made.height());
    painter.drawImage(QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size), m_scaled);
}

void RemoteImage::paintEvent(QPaintEvent*)
{
    const QRectF box = contentsRect();
    if (box.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(box, m_radius, m_radius);
    painter.setClipPath(shape);
    const bool ready = m_state == State::Ready;
    const bool smooth = ready && !m_scaled.isNull() && m_scaledFor == deviceBox();
    const QImage unsmoothed = ready && !smooth ? source() : QImage();
    if (!ready || m_fit == Fit::Contain || (!smooth && unsmoothed.isNull()))
        painter.fillRect(box, m_placeholder);
    if (smooth) {
        const QSizeF size = m_scaled.deviceIndependentSize();
        const QPointF topLeft(box.x() + (box.width() - size.width()) / 2,
                              box.y() + (box.height() - size.height()) / 2);
        painter.drawImage(topLeft, m_scaled);
    } else if (ready) {
        if (!unsmoothed.isNull())
            paintUnsmoothed(painter, box, unsmoothed);
        else if (!m_scaled.isNull())
            paintStretched(painter, box);
        // Asked for here, so that only pictures that are seen are scaled; the scale runs elsewhere.
        requestScale(deviceBox(), unsmoothed);
    }
    if (m_borderWidth > 0) {
        painter.setClipping(false);
        const qreal inset = m_borderWidth / 2;
        painter.setPen(QPen(m_borderColor, m_borderWidth));
        painter.setBrush(Qt::NoBrush);
        const qreal radius = qMax<qreal>(0, m_radius - inset);
        painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius, radius);
    }
}
