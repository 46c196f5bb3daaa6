// The only way the program draws on the chart: a pen, a fill colour, a
// font colour and nine operations. Drawing logic sees nothing else.
#pragma once

#include <cstdint>
#include <string_view>

#include "chart/color.h"

namespace oscivant {

// The size of every chart: the window's image, the command's PNG and SVG.
struct ChartSize {
  std::int32_t width;
  std::int32_t height;
};
inline constexpr ChartSize kChartSize{800, 350};

class ChartCanvas {
 public:
  virtual ~ChartCanvas() = default;

  virtual void SetPenWidth(std::int32_t width) = 0;
  virtual void SetPenColor(Color color) = 0;
  virtual void SetFillColor(Color color) = 0;
  virtual void SetFontColor(Color color) = 0;
  // Fills x1 <= x < x2, y1 <= y < y2 and outlines that area with the pen;
  // the right and bottom edges are exclusive.
  virtual void DrawRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                             std::int32_t y2) = 0;
  // Leaves the pen at (x2, y2).
  virtual void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
  virtual void MovePenTo(std::int32_t x, std::int32_t y) = 0;
  virtual void DrawLineTo(std::int32_t x, std::int32_t y) = 0;
  // One line of text in the font colour, its text box's top-left at (x, y).
  virtual void DrawTextAt(std::int32_t x, std::int32_t y, std::string_view text) = 0;
};

}  // namespace oscivant
