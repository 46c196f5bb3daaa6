// ChartCanvas on a page: a QPainter on a vector device, normally a
// QPdfWriter's, with the chart's pixel grid mapped onto a rectangle of the
// page. The page then shows the raster chart's geometry scaled, as strokes
// and text instead of pixels.
//
// Every operation covers the same area of the grid as on the raster canvas:
// pixel (x, y) is the unit square from (x, y) to (x + 1, y + 1). A line of
// width w paints the w pixels p - w/2 .. p - w/2 + w - 1 across each of its
// points and reaches w/2 past its ends (a square cap); rectangles exclude
// their right and bottom edges and draw their outline inside; nothing
// reaches outside the chart. Text uses the raster canvas's legend font.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include "chart/chart_canvas.h"

namespace oscivant {

class PdfCanvas final : public PenStateCanvas {
 public:
  // painter is active on its device; target is in that device's units.
  // The painter's state is kept and given back when the canvas ends; draw
  // nothing else on it in between. Needs a QGuiApplication for the font.
  PdfCanvas(QPainter& painter, const QRectF& target, std::int32_t width, std::int32_t height);
  ~PdfCanvas() override;
  PdfCanvas(const PdfCanvas&) = delete;
  PdfCanvas& operator=(const PdfCanvas&) = delete;

  void DrawRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void MovePenTo(std::int32_t x, std::int32_t y) override;
  void DrawLineTo(std::int32_t x, std::int32_t y) override;
  void DrawTextAt(std::int32_t x, std::int32_t y, std::string_view text) override;

 private:
  // The centre of the pen's stroke for grid point (x, y).
  QPointF StrokePoint(std::int32_t x, std::int32_t y) const;

  QPainter& painter_;
  std::int32_t width_;
  std::int32_t height_;
  QFont font_;
  std::int32_t penX_ = 0;
  std::int32_t penY_ = 0;
};

class RecordedCanvas;

// A chart's drawing at ratio device pixels per chart pixel, on white: the
// same geometry scaled, as on a page, for a screen scaled by ratio. The
// image has ratio as its device pixel ratio.
QImage DrawAtRatio(const RecordedCanvas& drawing, std::int32_t width, std::int32_t height,
                   qreal ratio);

}  // namespace oscivant
