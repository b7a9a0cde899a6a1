#include "remote_image.h"

#include "image_loader.h"

#include <QPainter>
#include <QPainterPath>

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
    m_image = {};
    m_scaled = {};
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
    if (std::optional<QImage> image = loader.cached(m_url)) {
        m_image = *image;
        setState(State::Ready);
        return;
    }
    setState(State::Loading);
    const int id = m_requestId;
    loader.load(m_url, this, [this, id](const std::optional<QImage>& image) {
        if (id != m_requestId)
            return;
        if (image) {
            m_image = *image;
            m_scaled = {};
        }
        setState(image ? State::Ready : State::Failed);
        update();
    });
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
    m_scaled = {};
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

void RemoteImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_scaled = {};
}

void RemoteImage::rescale()
{
    const QSize box = contentsRect().size() * devicePixelRatioF();
    if (m_image.isNull() || box.isEmpty())
        return;
    const Qt::AspectRatioMode mode = m_fit == Fit::Cover     ? Qt::KeepAspectRatioByExpanding
                                     : m_fit == Fit::Contain ? Qt::KeepAspectRatio
                                                             : Qt::IgnoreAspectRatio;
    QImage scaled = m_image.scaled(box, mode, Qt::SmoothTransformation);
    if (m_fit == Fit::Cover) {
        const QPoint offset((scaled.width() - box.width()) / 2, (scaled.height() - box.height()) / 2);
        scaled = scaled.copy(QRect(offset, box));
    }
    m_scaled = QPixmap::fromImage(scaled);
    m_scaled.setDevicePixelRatio(devicePixelRatioF());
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
    if (m_state == State::Ready && m_scaled.isNull())
        rescale();
    if (m_state != State::Ready || m_fit == Fit::Contain || m_scaled.isNull())
        painter.fillRect(box, m_placeholder);
    if (m_state == State::Ready && !m_scaled.isNull()) {
        const QSizeF size = m_scaled.deviceIndependentSize();
        const QPointF topLeft(box.x() + (box.width() - size.width()) / 2,
                              box.y() + (box.height() - size.height()) / 2);
        painter.drawPixmap(topLeft, m_scaled);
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
