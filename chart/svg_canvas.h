// ChartCanvas that records the drawing as SVG: connected strokes of one pen
// become one polyline, so each curve is one element.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

#include "chart/chart_canvas.h"

namespace oscivant {

class SvgCanvas final : public PenStateCanvas {
 public:
  // Needs a QGuiApplication: text is placed with the legend font's metrics.
  SvgCanvas(std::int32_t width, std::int32_t height);

  QByteArray Document() const;

  void SetPenWidth(std::int32_t width) override;
  void SetPenColor(Color color) override;
  void DrawRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void MovePenTo(std::int32_t x, std::int32_t y) override { pen_ = QPoint(x, y); }
  void DrawLineTo(std::int32_t x, std::int32_t y) override;
  void DrawTextAt(std::int32_t x, std::int32_t y, std::string_view text) override;

 private:
  // One drawn element; the fields a kind does not use stay at their defaults.
  struct Item {
    enum class Kind { Rect, Stroke, Text } kind = Kind::Rect;
    QRect area;                  // Rect
    Color fill = kWhite;         // Rect
    Color color = kBlack;        // Rect outline, Stroke, Text
    std::int32_t width = 0;      // Rect outline, Stroke; Text: its size
    std::vector<QPoint> points;  // Stroke
    QPoint topLeft;              // Text
    std::string text;            // Text
  };

  Item* OpenStroke();

  std::int32_t width_;
  std::int32_t height_;
  QFont font_;
  std::vector<Item> items_;
  // A stroke stays open for extension until something else is drawn or the
  // pen changes.
  bool strokeOpen_ = false;
  QPoint pen_;
};

}  // namespace oscivant
