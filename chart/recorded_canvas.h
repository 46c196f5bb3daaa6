// A canvas that keeps what is drawn on it, to draw it later on another
// canvas: the report page can only be opened once its title is known,
// which is after the chart is drawn.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_canvas.h"

namespace oscivant {

// Each drawing call becomes one entry in ops_, and ReplayOn turns the entries back into the same
// calls. Nothing is interpreted on the way: widths, colours and coordinates are kept as given, so
// the target applies its own rules to them, such as a minimum pen width.
class RecordedCanvas final : public ChartCanvas {
 public:
  void SetPenWidth(std::int32_t width) override { Add(Op::PenWidth, width); }
  void SetPenColor(Color color) override { Add(Op::PenColor, 0, 0, 0, 0, color); }
  void SetFillColor(Color color) override { Add(Op::FillColor, 0, 0, 0, 0, color); }
  void SetFontColor(Color color) override { Add(Op::FontColor, 0, 0, 0, 0, color); }
  void SetTextSize(std::int32_t pixels) override { Add(Op::TextSize, pixels); }
  void DrawRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    Add(Op::Rectangle, x1, y1, x2, y2);
  }
  // Kept as one operation rather than a move and a line, so the target's own DrawLine decides what
  // happens to its pen position.
  void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    Add(Op::Line, x1, y1, x2, y2);
  }
  void MovePenTo(std::int32_t x, std::int32_t y) override { Add(Op::Move, x, y); }
  void DrawLineTo(std::int32_t x, std::int32_t y) override { Add(Op::LineTo, x, y); }
  void DrawTextAt(std::int32_t x, std::int32_t y, std::string_view text) override {
    Add(Op::Text, x, y);
    // The entry owns a copy of the characters, since the caller's view may no longer be valid when
    // the replay comes. Add has just appended the entry, so back() is the right one.
    ops_.back().text = text;
  }

  // Forgets every call so far.
  void Clear() { ops_.clear(); }

  // Every call so far, in order, on target.
  void ReplayOn(ChartCanvas& target) const {
    // The recording is left unchanged and can be replayed again on another canvas. Settings that
    // were never recorded stay as the target has them. The target must not be this same object, as
    // its calls would grow ops_ during the loop.
    for (const Recorded& r : ops_) {
      // A new Op needs a case here as well as a recording method; without one its entries would be
      // skipped silently.
      switch (r.op) {
        case Op::PenWidth:
          target.SetPenWidth(r.a);
          break;
        case Op::PenColor:
          target.SetPenColor(r.color);
          break;
        case Op::FillColor:
          target.SetFillColor(r.color);
          break;
        case Op::FontColor:
          target.SetFontColor(r.color);
          break;
        case Op::TextSize:
          target.SetTextSize(r.a);
          break;
        case Op::Rectangle:
          target.DrawRectangle(r.a, r.b, r.c, r.d);
          break;
        case Op::Line:
          target.DrawLine(r.a, r.b, r.c, r.d);
          break;
        case Op::Move:
          target.MovePenTo(r.a, r.b);
          break;
        case Op::LineTo:
          target.DrawLineTo(r.a, r.b);
          break;
        case Op::Text:
          target.DrawTextAt(r.a, r.b, r.text);
          break;
      }
    }
  }

 private:
  enum class Op {
    PenWidth,
    PenColor,
    FillColor,
    FontColor,
    TextSize,
    Rectangle,
    Line,
    Move,
    LineTo,
    Text
  };
  // One shape for all operations. A pen width or text size sits in a, a point in a and b, and a
  // rectangle or line in a to d as x1, y1, x2, y2; the color and text fields matter only to the
  // operations that set them.
  struct Recorded {
    Op op;
    std::int32_t a, b, c, d;
    Color color;
    std::string text;
  };
  // The defaults let a caller pass only what its operation uses; the colour comes last, which is
  // why the colour setters spell out four zeros.
  void Add(Op op, std::int32_t a, std::int32_t b = 0, std::int32_t c = 0, std::int32_t d = 0,
           Color color = {}) {
    ops_.push_back({op, a, b, c, d, color, {}});
  }
  // In call order, which the replay must keep: a colour or width applies to the drawing calls
  // after it.
  std::vector<Recorded> ops_;
};

}  // namespace oscivant
