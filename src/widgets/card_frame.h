#pragma once

#include <QRectF>
#include <QWidget>

class QPainter;

// A white rounded card lifted by a soft shadow below it, painted behind the widgets it holds (they stand
// inside the box); widgets that paint themselves draw the same card through paint().
class CardFrame : public QWidget {
    Q_OBJECT
public:
    // The space a card leaves round its box so that its shadow is not cut off.
    static constexpr int shadowSpace = 4;

    // Paints the shadow for the given elevation (1 to 4 look right) and the white box over it.
    static void paint(QPainter& painter, const QRectF& box, qreal radius, int elevation);

    explicit CardFrame(qreal radius, int elevation, QWidget* parent = nullptr);

    qreal radius() const { return m_radius; }
    int elevation() const { return m_elevation; }
    // The white box: the widget less the shadow space on every side.
    QRectF box() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_radius;
    int m_elevation;
};
