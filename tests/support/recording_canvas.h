// A ChartCanvas that records every operation with its arguments, and the
// lines as they would be drawn with the pen in effect at the time.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_canvas.h"

namespace oscivant::tests {

// Each canvas call is appended to one ordered log, and the setters, moves and line calls also
// update the current drawing state. Line and text calls copy the state they depend on into
// separate lists, so a test can check either the exact call sequence or just the resulting lines
// and texts. Nothing here clears the lists or resets the state, so both carry over from one
// drawing to the next on the same canvas.
enum class OpKind {
  SetPenWidth,
  SetPenColor,
  SetFillColor,
  SetFontColor,
  DrawRectangle,
  DrawLine,
  MovePenTo,
  DrawLineTo,
  DrawTextAt,
  SetTextSize
};

// The kind decides what a to d mean: a alone is a width or text size, a and b a point, all four
// two corners or line ends. Unused members keep their defaults, which lets equality compare every
// member.
struct Op {
  OpKind kind;
  std::int32_t a = 0, b = 0, c = 0, d = 0;
  Color color{};
  std::string text;

  Op(OpKind k, std::int32_t a_ = 0, std::int32_t b_ = 0, std::int32_t c_ = 0, std::int32_t d_ = 0)
      : kind(k), a(a_), b(b_), c(c_), d(d_) {}
  Op(OpKind k, Color color_) : kind(k), color(color_) {}
  // Copies the characters, so the record outlives the caller's view.
  Op(OpKind k, std::int32_t x, std::int32_t y, std::string_view text_)
      : kind(k), a(x), b(y), text(text_) {}

  friend bool operator==(const Op&, const Op&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Op& op) {
  // Indexed by the enumerator's value, so the order must match OpKind: MovePenTo is 6 and picks
  // the seventh name. A kind added without a name would read past the end.
  static constexpr const char* kNames[] = {
      "SetPenWidth", "SetPenColor", "SetFillColor", "SetFontColor", "DrawRectangle",
      "DrawLine",    "MovePenTo",   "DrawLineTo",   "DrawTextAt",   "SetTextSize"};
  return os << kNames[static_cast<int>(op.kind)] << "(" << op.a << "," << op.b << "," << op.c << ","
            << op.d << ", rgb " << int(op.color.r) << "/" << int(op.color.g) << "/"
            << int(op.color.b) << ", \"" << op.text << "\")";
}

// One straight line as painted: its ends and the pen it was painted with.
struct Stroke {
  std::int32_t x1, y1, x2, y2;
  std::int32_t width;
  Color color;
};

struct Text {
  std::int32_t x, y;
  std::string text;
  Color color;

  friend bool operator==(const Text&, const Text&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Text& t) {
  return os << "\"" << t.text << "\" at (" << t.x << "," << t.y << ") rgb " << int(t.color.r) << "/"
            << int(t.color.g) << "/" << int(t.color.b);
}

class RecordingCanvas final : public ChartCanvas {
 public:
  std::vector<Op> ops;
  std::vector<Stroke> strokes;
  std::vector<Text> texts;
  // Until a setter runs, strokes are recorded one wide and black, and a first DrawLineTo starts at
  // (0,0).
  std::int32_t penWidth = 1;
  Color penColor = kBlack;
  Color fillColor = kWhite;
  Color fontColor = kBlack;
  std::int32_t textPixels = 0;
  std::int32_t penX = 0, penY = 0;

  void SetPenWidth(std::int32_t width) override {
    ops.emplace_back(Op{OpKind::SetPenWidth, width});
    penWidth = width;
  }
  void SetPenColor(Color color) override {
    ops.emplace_back(Op{OpKind::SetPenColor, color});
    penColor = color;
  }
  void SetFillColor(Color color) override {
    ops.emplace_back(Op{OpKind::SetFillColor, color});
    fillColor = color;
  }
  void SetFontColor(Color color) override {
    ops.emplace_back(Op{OpKind::SetFontColor, color});
    fontColor = color;
  }
  void SetTextSize(std::int32_t pixels) override {
    ops.emplace_back(Op{OpKind::SetTextSize, pixels});
    textPixels = pixels;
  }
  void DrawRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    // Only logged: the outline adds no strokes and the pen position stays put.
    ops.emplace_back(Op{OpKind::DrawRectangle, x1, y1, x2, y2});
  }
  void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    ops.emplace_back(Op{OpKind::DrawLine, x1, y1, x2, y2});
    strokes.push_back({x1, y1, x2, y2, penWidth, penColor});
    // A following DrawLineTo continues from this line's end.
    penX = x2;
    penY = y2;
  }
  void MovePenTo(std::int32_t x, std::int32_t y) override {
    ops.emplace_back(Op{OpKind::MovePenTo, x, y});
    penX = x;
    penY = y;
  }
  void DrawLineTo(std::int32_t x, std::int32_t y) override {
    ops.emplace_back(Op{OpKind::DrawLineTo, x, y});
    // Must run before the pen moves, since the old position is the start: MovePenTo(10,20),
    // DrawLineTo(30,40), DrawLineTo(50,20) gives strokes (10,20)-(30,40) and (30,40)-(50,20).
    strokes.push_back({penX, penY, x, y, penWidth, penColor});
    penX = x;
    penY = y;
  }
  void DrawTextAt(std::int32_t x, std::int32_t y, std::string_view text) override {
    ops.push_back(Op(OpKind::DrawTextAt, x, y, text));
    // Keeps the font colour of this moment; the text size is found only in ops and textPixels.
    texts.push_back({x, y, std::string(text), fontColor});
  }
};

}  // namespace oscivant::tests
