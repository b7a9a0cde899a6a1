#pragma once

#include "theme.h"

#include <QColor>
#include <QImage>
#include <QUrl>
#include <QWidget>

// A picture from an http/https address, fetched through the shared ImageLoader. Until it arrives, and
// for good when it fails or the address is not http/https, the widget shows a grey placeholder of the
// same shape. It paints inside its contents rectangle (so setContentsMargins() places a smaller box in
// a larger cell), with rounded corners and an optional border. The smooth picture for a box size is
// scaled once, on a worker thread: when a shown widget (also one scrolled out of sight in a list) gets
// the picture or its first box, or when it is painted at a size it has none for; until it is there the
// paint draws the picture unsmoothed, which costs next to nothing, so a scrolled list never waits for it.
// The widget keeps only that smooth picture: the decoded picture it is made from stays in the loader's
// cache (and in the widget only from its arrival in sight until its smooth picture is made), so a long
// list of large pictures holds no more than its boxes; a box that needs the picture again after the
// cache let it go fetches it again.
class RemoteImage : public QWidget {
    Q_OBJECT
public:
    enum class Fit {
        Cover,   // scaled to fill the box, the overflow cropped evenly (the default)
        Contain, // scaled to fit inside the box, centred, the rest left to the placeholder colour
        Fill,    // stretched to the box
    };
    enum class State { Empty, Loading, Ready, Failed };

    static QColor defaultPlaceholder() { return theme::imagePlaceholder(); }

    explicit RemoteImage(QWidget* parent = nullptr);
    explicit RemoteImage(const QUrl& url, QWidget* parent = nullptr);

    // A new address starts over with the placeholder (or the cached picture at once).
    void setUrl(const QUrl& url);
    QUrl url() const { return m_url; }
    State state() const { return m_state; }
    bool hasPicture() const { return m_state == State::Ready; }

    void setFit(Fit fit);
    Fit fit() const { return m_fit; }
    void setCornerRadius(qreal radius);
    qreal cornerRadius() const { return m_radius; }
    // A border of width 0 draws none (the default).
    void setBorder(qreal width, const QColor& color);
    void setPlaceholderColor(const QColor& color);
    // The size the widget asks its layout for (none by default: it takes what the layout gives).
    void setPreferredSize(const QSize& size);

    QSize sizeHint() const override;
    // The smooth picture made for the present box, in device pixels; null until the worker has made it.
    QImage scaledPicture() const;

signals:
    void stateChanged(RemoteImage::State state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void request();
    void arrived(const QImage& image);
    void scaleAhead();
    void setState(State state);
    QSize deviceBox() const;
    QImage source() const;
    void requestScale(const QSize& box, const QImage& source);
    void fetchAgain(const QSize& box, int id);
    void takeScaled(int id, const QSize& box, QImage scaled);
    void dropScaled();
    void paintUnsmoothed(QPainter& painter, const QRectF& box, const QImage& source) const;
    void paintStretched(QPainter& painter, const QRectF& box) const;

    QUrl m_url;
    State m_state = State::Empty;
    Fit m_fit = Fit::Cover;
    qreal m_radius = 0;
    qreal m_borderWidth = 0;
    QColor m_borderColor = Qt::white;
    QColor m_placeholder = defaultPlaceholder();
    QSize m_preferred;
    QImage m_arrived; // the decoded picture, held only from its arrival in sight until it is scaled
    QImage m_scaled;  // the picture scaled smoothly for the box m_scaledFor (device pixels)
    QSize m_scaledFor;
    QSize m_scaling;     // the box a scale on its way is made for; empty when none is
    int m_scaleId = 0;   // ignores a scale made for a picture, fit or box no longer shown
    int m_requestId = 0; // ignores an answer for an address no longer shown
};
