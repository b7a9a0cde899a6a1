#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// The dashboard's cards share one look: a white rounded box lifted by a soft shadow below it.
namespace dashboard_paint {

QColor brand();
// The space a card leaves around itself so that its shadow is not cut off.
constexpr int shadowSpace = 4;
// Paints the shadow for the given elevation (1 to 4 look right) and the white box over it.
void card(QPainter& painter, const QRectF& box, qreal radius, int elevation);

} // namespace dashboard_paint
