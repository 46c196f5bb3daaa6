// The pen the painter canvases stroke with: solid, with a square cap and a
// miter join, so that a line covers its end points and a polyline's corners
// are filled, on the raster and on a page alike.
#pragma once

#include <QColor>
#include <QPen>

namespace oscivant {

inline QPen ChartPen(const QColor& color, int width) {
  return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

}  // namespace oscivant
