// The curves told apart without colour: a chart drawn with patterns and
// turned grey, each curve's pixels classified by the pattern they show
// (solid, dashed, marked), and each legend sample classified the same way.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "calc/calendar.h"
#include "calc/chart_window.h"
#include "calc/cycles.h"
#include "chart/chart_drawing.h"
#include "chart/chart_look.h"
#include "chart/qimage_canvas.h"

namespace oscivant::tests {
namespace {

constexpr std::int32_t kWidth = kChartSize.width;
constexpr std::int32_t kHeight = kChartSize.height;

enum class Pattern { Solid, Dashed, Marked };
const char* Name(Pattern p) {
  return p == Pattern::Solid ? "solid" : p == Pattern::Dashed ? "dashed" : "marked";
}

Pattern PatternOf(const LineStyle& style) {
  if (style.markerEvery > 0) return Pattern::Marked;
  return style.skipped > 0 ? Pattern::Dashed : Pattern::Solid;
}

struct Point {
  int x, y;
};

bool Ink(const QImage& grey, int x, int y) {
  return x >= 0 && y >= 0 && x < grey.width() && y < grey.height() && qGray(grey.pixel(x, y)) < 200;
}

// What the grey pixels along a path show: a step counts as drawn when ink
// lies within a pixel of its middle; a point as marked when the 6 x 6
// square around it is all ink, which no 2-pixel line covers. A third of
// the points marked, or more, is a marked line; otherwise a quarter of the
// steps bare, or more, a dashed one.
Pattern Classify(const QImage& grey, const std::vector<Point>& path) {
  int drawn = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const int mx = (path[i - 1].x + path[i].x) / 2;
    const int my = (path[i - 1].y + path[i].y) / 2;
    bool ink = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) ink = ink || Ink(grey, mx + dx, my + dy);
    drawn += ink;
  }
  int marked = 0;
  for (const Point& p : path) {
    bool full = true;
    for (int y = p.y - 3; y < p.y + 3; ++y)
      for (int x = p.x - 3; x < p.x + 3; ++x) full = full && Ink(grey, x, y);
    marked += full;
  }
  const double steps = static_cast<double>(path.size() - 1);
  if (marked * 3.0 >= static_cast<double>(path.size()) * 0.9) return Pattern::Marked;
  return drawn < 0.75 * steps ? Pattern::Dashed : Pattern::Solid;
}

struct Case {
  const char* name;
  ChartMode mode;
  std::uint32_t cycle;
  DayNo you, them;
  CalendarDate today;
};
const Case kCases[] = {
    {"your cycles",
     ChartMode::YourCycles,
     0,
     DayNumber(1990, 5, 12),
     DayNumber(1990, 5, 13),
     {2025, 3, 15}},
    {"their cycles",
     ChartMode::TheirCycles,
     0,
     DayNumber(1960, 1, 1),
     DayNumber(2001, 9, 30),
     {2024, 2, 29}},
    {"your cycles, curves in step",
     ChartMode::YourCycles,
     0,
     DayNumber(1999, 12, 31),
     DayNumber(1999, 12, 31),
     {2000, 1, 1}},
    {"one cycle",
     ChartMode::OneCycle,
     2,
     DayNumber(1985, 3, 14),
     DayNumber(1990, 11, 2),
     {2023, 1, 15}},
};

TEST(Patterns, EachCurveAndItsLegendSampleShowTheirLineInGrey) {
  const ChartLook looks[] = {LookOf(kStandardPalette, true), LookOf(kColourBlindPalette, true),
                             LookOf(kStandardPalette, false)};
  for (const ChartLook& look : looks) {
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::string(look.palette.name) + ", " +
                   std::string(look.lines.name));
      QImageCanvas canvas(kWidth, kHeight);
      const LegendLayout legend = LegendAtFixedOffsets();
      CanvasChartStages stages(canvas, legend, look);
      const ChartWindow window = ComputeChartWindow(c.today.year, c.today.month, c.today.day);
      stages.DrawChartBackground(kWidth, kHeight, window, c.mode);
      stages.DrawCycleCurves(kWidth, kHeight, window, c.you, c.them, c.mode, c.cycle);
      const QImage grey = canvas.Image().convertToFormat(QImage::Format_Grayscale8);

      const PlotGeometry g = DerivePlotGeometry(kWidth, kHeight);
      const std::vector<ChartCurve> curves = CurvesOfChart(c.mode, c.cycle, c.you, c.them, look);
      std::vector<Pattern> seen;
      for (const ChartCurve& curve : curves) {
        std::vector<Point> path;
        for (std::int32_t i = 1; i <= window.DayCount; ++i) {
          const double v =
              CycleValue(curve.cycleName, DaysSinceBirth(window.FirstDay, curve.birthDay, i));
          path.push_back({DayX(i, g.DayOriginX, g.DayStepX), CurveY(v, g.AxisY)});
        }
        seen.push_back(Classify(grey, path));
        EXPECT_STREQ(Name(seen.back()), Name(PatternOf(curve.line))) << curve.cycleName;
      }
      if (look.Patterns()) {
        for (std::size_t i = 0; i < seen.size(); ++i)
          for (std::size_t j = i + 1; j < seen.size(); ++j) EXPECT_NE(seen[i], seen[j]);
      }

      // Each sample: the points of its steps, over its word.
      const LegendLine& line = c.mode == ChartMode::OneCycle ? legend.persons : legend.cycles;
      for (std::size_t k = 1; k < line.texts.size(); ++k) {
        const int x = g.PlotLeft + line.offsets[k];
        const int y = g.LegendY - kLegendSampleAbove;
        std::vector<Point> sample;
        for (int i = 0; i <= kLegendSampleSteps; ++i) sample.push_back({x + 8 * i, y});
        if (k + 1 < line.texts.size() && line.offsets[k + 1] - line.offsets[k] < 32)
          sample.pop_back();  // room for two steps only
        const Pattern drawn = Classify(grey, sample);
        if (look.Patterns()) {
          EXPECT_EQ(drawn, seen[k - 1]) << line.texts[k] << ": " << Name(drawn);
        } else {
          EXPECT_FALSE(Ink(grey, x + 4, y)) << "no sample without patterns";
        }
      }
    }
  }
}

}  // namespace
}  // namespace oscivant::tests
