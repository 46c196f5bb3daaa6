// ChartCanvas on a QImage: aliased, solid pen and brush, the default UI font.
//
// Rectangles and lines are written straight into the pixels, so every pixel
// is known exactly:
//  - DrawRectangle fills x1 <= x < x2, y1 <= y < y2 and paints its outline,
//    pen-width pixels thick, inside that area.
//  - A line paints both end points and every Bresenham point between them.
//    A pen of width w paints, at each point (px, py), w pixels across the
//    line: columns px - w/2 .. px - w/2 + w - 1 for a line steeper than 45
//    degrees, rows py - w/2 .. py - w/2 + w - 1 otherwise. A vertical line
//    from y1 to y2 thus covers exactly the rows y1..y2, and a polyline has
//    no gaps because consecutive segments share their end point.
//  - Widths below 1 draw as 1. Pixels outside the image are dropped.
// Text is the only drawing done by QPainter; one painter stays open across
// consecutive texts and is closed before any other drawing and by Image().
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>

#include "chart/chart_canvas.h"

namespace oscivant {

class QImageCanvas final : public ChartCanvas {
 public:
  // A new surface: pen width 1, black pen, white fill, pixels white.
  QImageCanvas(std::int32_t width, std::int32_t height);
  ~QImageCanvas() override;
  QImageCanvas(const QImageCanvas&) = delete;
  QImageCanvas& operator=(const QImageCanvas&) = delete;

  // Everything drawn so far.
  const QImage& Image() const;

  void SetPenWidth(std::int32_t width) override { penWidth_ = width; }
  void SetPenColor(Color color) override { penColor_ = color; }
  void SetFillColor(Color color) override { fillColor_ = color; }
  void SetFontColor(Color color) override { fontColor_ = color; }
  void DrawRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void MovePenTo(std::int32_t x, std::int32_t y) override;
  void DrawLineTo(std::int32_t x, std::int32_t y) override;
  void DrawTextAt(std::int32_t x, std::int32_t y, std::string_view text) override;

 private:
  // Direct access to the pixels, valid for one drawing operation.
  struct Pixels {
    QRgb* base;
    qsizetype stride;
    std::int32_t width;
    std::int32_t height;
    // Clipped to the image; x1 <= x < x2, y1 <= y < y2.
    void Fill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, QRgb rgb) const;
    void Put(std::int32_t x, std::int32_t y, QRgb rgb) const {
      if (x >= 0 && y >= 0 && x < width && y < height) base[y * stride + x] = rgb;
    }
  };

  void EndText() const;
  // Closes the text painter first, so that pixels and painter never overlap.
  Pixels BeginPixels();

  mutable QImage image_;
  // Declared after image_ so that it is closed before the image goes.
  mutable std::unique_ptr<QPainter> textPainter_;
  std::int32_t penWidth_ = 1;
  Color penColor_ = kBlack;
  Color fillColor_ = kWhite;
  Color fontColor_ = kBlack;
  std::int32_t penX_ = 0;
  std::int32_t penY_ = 0;
};

}  // namespace oscivant
