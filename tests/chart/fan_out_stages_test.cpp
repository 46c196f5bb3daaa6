// The stages that draw one chart on several canvases and keep its curves as
// numbers: every canvas gets the same drawing, and the kept points are the
// ones the pen went through.
#include "chart/fan_out_stages.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "calc/calendar.h"
#include "calc/chart_window.h"
#include "calc/cycles.h"
#include "chart/chart_drawing.h"
#include "tests/support/recording_canvas.h"

namespace oscivant::tests {
namespace {

using Point = std::array<std::int32_t, 2>;

// The YourCycles and TheirCycles rows pass cycle 0, the OneCycle rows a cycle number from 1 up.
struct FanOutCase {
  const char* name;
  ChartMode mode;
  std::uint32_t cycle;
  std::int32_t width;
  std::int32_t height;
};

class FanOut : public ::testing::TestWithParam<FanOutCase> {};

TEST_P(FanOut, KeepsThePointsAndValuesOfEveryCurveAsDrawn) {
  const FanOutCase& c = GetParam();
  // The window is three whole months, here February to April of a leap year: 29 + 31 + 30 = 90
  // days, so each curve should have 90 points and 89 segments.
  const ChartWindow window = ComputeChartWindow(2024, 2, 10);
  const DayNo you = DayNumber(1985, 3, 14);
  const DayNo them = DayNumber(1990, 11, 2);
  RecordingCanvas first, second;
  FanOutChartStages stages({&first, &second});
  stages.DrawChartBackground(c.width, c.height, window, c.mode);
  // The background leaves strokes of its own in the recording. Their count marks where the curves'
  // strokes begin, so it has to be taken between the two calls.
  const std::size_t backgroundStrokes = first.strokes.size();
  stages.DrawCycleCurves(c.width, c.height, window, you, them, c.mode, c.cycle);

  EXPECT_EQ(first.ops, second.ops);
  // Each curve is a polyline whose segments are the canvas's curve strokes, in order.
  const std::vector<Stroke> drawn(first.strokes.begin() + backgroundStrokes, first.strokes.end());
  const std::vector<ChartCurve> planned = CurvesOfChart(c.mode, c.cycle, you, them);
  const std::vector<CurveRecord>& curves = stages.Curves();
  ASSERT_EQ(curves.size(), planned.size());
  // The first day of a curve only sets the starting point, so there is one stroke fewer than days:
  // with 90 days and three curves, 3 * 89 = 267.
  ASSERT_EQ(drawn.size(), planned.size() * static_cast<std::size_t>(window.DayCount - 1));
  const std::int32_t axisY = DerivePlotGeometry(c.width, c.height).AxisY;
  // Runs on through all curves and is not reset for the next one, because drawn holds their
  // strokes end to end.
  std::size_t segment = 0;
  for (std::size_t k = 0; k < curves.size(); ++k) {
    SCOPED_TRACE(k);
    const CurveRecord& curve = curves[k];
    EXPECT_EQ(curve.person, planned[k].person);
    EXPECT_EQ(curve.cycle, planned[k].cycleName);
    ASSERT_EQ(curve.points.size(), static_cast<std::size_t>(window.DayCount));
    ASSERT_EQ(curve.values.size(), curve.points.size());
    for (std::size_t i = 1; i < curve.points.size(); ++i, ++segment) {
      const Stroke& s = drawn[segment];
      ASSERT_EQ(curve.points[i - 1], (Point{s.x1, s.y1})) << "day index " << i;
      ASSERT_EQ(curve.points[i], (Point{s.x2, s.y2})) << "day index " << i + 1;
    }
    for (std::size_t i = 0; i < curve.values.size(); ++i) {
      // Day indexes count from 1 while the vectors count from 0. Index 1 is the window's first
      // day, hence the dayIndex - 1 added to the person's age in days on that day.
      const std::int32_t dayIndex = static_cast<std::int32_t>(i) + 1;
      const DayNo birthDay = planned[k].person == Person::You ? you : them;
      ASSERT_EQ(curve.values[i],
                CycleValue(curve.cycle, window.FirstDay - birthDay + (dayIndex - 1)))
          << "day index " << dayIndex;
      // The value is the height the point was drawn at.
      ASSERT_EQ(curve.points[i][1], CurveY(curve.values[i], axisY)) << "day index " << dayIndex;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FanOut,
    ::testing::Values(FanOutCase{"YourCycles", ChartMode::YourCycles, 0, 800, 350},
                      FanOutCase{"TheirCycles", ChartMode::TheirCycles, 0, 800, 350},
                      FanOutCase{"OneCycleEmotional", ChartMode::OneCycle, 3, 800, 350},
                      FanOutCase{"SmallerChart", ChartMode::OneCycle, 1, 640, 250}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FanOut, WithoutCanvasesStillKeepsTheCurves) {
  const ChartWindow window = ComputeChartWindow(2025, 6, 15);
  FanOutChartStages stages({});
  stages.DrawCycleCurves(800, 350, window, DayNumber(1990, 5, 12), DayNumber(1988, 11, 3),
                         ChartMode::YourCycles, 0);
  ASSERT_EQ(stages.Curves().size(), 3u);
  // June to August has 92 days, so at 8 pixels a day the points run from x 35 + 8 = 43 to 35 + 8 *
  // 92 = 771.
  EXPECT_EQ(stages.Curves()[0].points.front()[0], DayX(1, 35, 8));
  EXPECT_EQ(stages.Curves()[2].points.back()[0], 35 + 8 * window.DayCount);
}

// The second run has fewer and shorter curves than the first, two of 89 points after three of 92,
// so anything left over from the first would show in the counts.
TEST(FanOut, ARepeatedRunReplacesTheCurves) {
  FanOutChartStages stages({});
  const DayNo you = DayNumber(1990, 5, 12);
  stages.DrawCycleCurves(800, 350, ComputeChartWindow(2025, 6, 15), you, you, ChartMode::YourCycles,
                         0);
  stages.DrawCycleCurves(800, 350, ComputeChartWindow(2025, 2, 1), you, you, ChartMode::OneCycle,
                         2);
  ASSERT_EQ(stages.Curves().size(), 2u);
  EXPECT_EQ(stages.Curves()[0].points.size(), 89u);  // February to April 2025
}

}  // namespace
}  // namespace oscivant::tests
