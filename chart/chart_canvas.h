// The only way the program draws on the chart: a pen, a fill colour, a
// font colour, a text size and nine operations. Drawing logic sees nothing else.
//
// Every canvas is pixel-exact: it draws aliased with a solid, square-capped
// pen (chart_pen.h) and solid fills. A line paints both end points; a line
// of width w covers the w pixels p - w/2 ... p - w/2 + w - 1 across each of
// its points; a rectangle excludes its right and bottom edge and draws its
// outline inside. Line patterns are the drawing's, never the pen's: whole
// day steps left out and filled squares. So the window's chart and
// oscivant-chart's PNG are the
// same pixels and the PDF page is the same geometry scaled
// (tests/chart/reference/, rewritten with OSCIVANT_UPDATE_REFERENCES=1 after
// a deliberate change). The legend is laid out once for all canvases
// (legend_font.h).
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
  // The pixel size of the text drawn from now on; 0 for the canvas's usual
  // legend size. A legend too long for the chart in another language shrinks.
  virtual void SetTextSize(std::int32_t pixels) = 0;
  // Fills x1 <= x < x2, y1 <= y < y2 and outlines that area with the pen;
  // the right and bottom edges are exclusive.
  virtual void DrawRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                             std::int32_t y2) = 0;
  // A move to (x1, y1), then a line to (x2, y2), which leaves the pen there.
  virtual void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    MovePenTo(x1, y1);
    DrawLineTo(x2, y2);
  }
  virtual void MovePenTo(std::int32_t x, std::int32_t y) = 0;
  virtual void DrawLineTo(std::int32_t x, std::int32_t y) = 0;
  // One line of text in the font colour, its text box's top-left at (x, y).
  virtual void DrawTextAt(std::int32_t x, std::int32_t y, std::string_view text) = 0;
};

// Pen widths below 1 count as 1 on the canvases that paint pixels.
constexpr std::int32_t EffectivePenWidth(std::int32_t width) { return width < 1 ? 1 : width; }

// What the Set operations leave for the drawing ones; every canvas starts
// with a black pen one pixel wide, a white fill and black text.
struct PenState {
  std::int32_t width = 1;
  Color color = kBlack;
  Color fill = kWhite;
  Color font = kBlack;
  std::int32_t textPixels = 0;
};

// A canvas that keeps the pen state in the one way all canvases keep it.
class PenStateCanvas : public ChartCanvas {
 public:
  void SetPenWidth(std::int32_t width) override { pen_.width = width; }
  void SetPenColor(Color color) override { pen_.color = color; }
  void SetFillColor(Color color) override { pen_.fill = color; }
  void SetFontColor(Color color) override { pen_.font = color; }
  void SetTextSize(std::int32_t pixels) override { pen_.textPixels = pixels; }

 protected:
  const PenState& Pen() const { return pen_; }
  // The width the painter canvases paint with.
  std::int32_t PaintedPenWidth() const { return EffectivePenWidth(pen_.width); }

 private:
  PenState pen_;
};

// How DrawRectangle(x1, y1, x2, y2) is painted with a pen of penWidth on a
// painter whose pen is centred on the path: nothing for an empty area; the
// whole area in the pen colour where it is narrower than two pen widths, as
// the outline leaves no inside; else the area in the fill colour, then the
// outline along a line half a pen inside, which keeps it inside the area
// and the right and bottom edges exclusive.
struct RectanglePaint {
  enum class Kind { Nothing, OutlineOnly, FillAndOutline };
  Kind kind = Kind::Nothing;
  std::int32_t x = 0, y = 0, width = 0, height = 0;            // the area
  double lineX = 0, lineY = 0, lineWidth = 0, lineHeight = 0;  // the outline's centre line
};

constexpr RectanglePaint PaintOfRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                          std::int32_t y2, std::int32_t penWidth) {
  RectanglePaint paint;
  if (x2 <= x1 || y2 <= y1) return paint;
  paint.x = x1;
  paint.y = y1;
  paint.width = x2 - x1;
  paint.height = y2 - y1;
  if (paint.width < 2 * penWidth || paint.height < 2 * penWidth) {
    paint.kind = RectanglePaint::Kind::OutlineOnly;
    return paint;
  }
  paint.kind = RectanglePaint::Kind::FillAndOutline;
  const double half = penWidth / 2.0;
  paint.lineX = x1 + half;
  paint.lineY = y1 + half;
  paint.lineWidth = paint.width - penWidth;
  paint.lineHeight = paint.height - penWidth;
  return paint;
}

}  // namespace oscivant
