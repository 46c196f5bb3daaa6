// ChartCanvas on a QImage: a QPainter on the image, aliased, with a solid pen
// and brush and the legend font (the default UI face, see LegendFont).
//
// One painter stays open across operations; it begins with the first drawing
// and ends in Image(), so Image() shows everything drawn so far and a copy of
// it taken earlier is never touched by later drawing.
//
// The pen has a square cap and a miter join. With Qt's aliased raster engine
// that makes every pixel predictable:
//  - A line paints both of its end points. A horizontal or vertical line of
//    width w paints, around every point p on it, the w pixels p - w/2 ..
//    p - w/2 + w - 1 across and along it; so a 2-pixel line from (x, y1) to
//    (x, y2) covers columns x - 1 and x, rows y1 - 1 to y2. A 1-pixel line
//    covers exactly the points from end to end.
//  - Sloped 2-pixel lines are the same square-capped stroke, filled at pixel
//    centres; the caps overlap at a shared end point, so a polyline has no gaps.
//  - DrawRectangle fills x1 <= x < x2, y1 <= y < y2 and paints its outline,
//    pen-width pixels thick, inside that area; an area narrower than two pen
//    widths is all outline.
//  - Widths below 1 count as 1. Pixels outside the image are dropped.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <optional>

#include "chart/chart_canvas.h"

namespace oscivant {

class QImageCanvas final : public PenStateCanvas {
 public:
  // A new surface: pen width 1, black pen, white fill, pixels white. The
  // pixels are allocated when first drawn on or asked for, so a canvas that
  // is not drawn on yet costs no memory.
  QImageCanvas(std::int32_t width, std::int32_t height);
  ~QImageCanvas() override;
  QImageCanvas(const QImageCanvas&) = delete;
  QImageCanvas& operator=(const QImageCanvas&) = delete;

  // Everything drawn so far.
  const QImage& Image() const;

  void DrawRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void MovePenTo(std::int32_t x, std::int32_t y) override;
  void DrawLineTo(std::int32_t x, std::int32_t y) override;
  void DrawTextAt(std::int32_t x, std::int32_t y, std::string_view text) override;

 private:
  // What the open painter's pen holds, so that it is only set anew
  // when they change: building a QPen costs more than an aliased tick.
  struct PainterPen {
    QRgb rgb = 0;
    std::int32_t width = 0;  // 0: not known, set it before drawing
    bool operator==(const PainterPen&) const = default;
  };

  QPainter& Painter();
  void UsePen(Color color, std::int32_t width);
  void AllocatePixels() const;

  std::int32_t width_;
  std::int32_t height_;
  mutable QImage image_;
  // Declared after image_ so that it ends before the image goes.
  mutable QPainter painter_;
  PainterPen painterPen_;
  bool painterHasFont_ = false;
  std::int32_t painterTextPixels_ = 0;
  std::optional<QFont> font_;
  std::int32_t penX_ = 0;
  std::int32_t penY_ = 0;
};

}  // namespace oscivant
