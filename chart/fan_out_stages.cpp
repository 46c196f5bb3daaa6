#include "chart/fan_out_stages.h"

#include <cassert>

#include "chart/chart_drawing.h"

namespace oscivant {
namespace {

using Point = std::array<std::int32_t, 2>;

// Keeps the pen's path through the curves stage, one polyline per curve: a
// curve begins with a move away from the pen, and each day after it moves
// to where the pen already is and draws on.
class CurvePathRecorder final : public ChartCanvas {
 public:
  std::vector<std::vector<Point>> polylines;

  void SetPenWidth(std::int32_t) override {}
  void SetPenColor(Color) override {}
  void SetFillColor(Color) override {}
  void SetFontColor(Color) override {}
  void SetTextSize(std::int32_t) override {}
  void DrawRectangle(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void MovePenTo(std::int32_t x, std::int32_t y) override {
    const Point to{x, y};
    if (polylines.empty() || to != pen_) polylines.push_back({to});
    pen_ = to;
  }
  void DrawLineTo(std::int32_t x, std::int32_t y) override {
    if (polylines.empty()) polylines.push_back({pen_});
    pen_ = {x, y};
    polylines.back().push_back(pen_);
  }
  void DrawTextAt(std::int32_t, std::int32_t, std::string_view) override {}

 private:
  Point pen_{0, 0};
};

}  // namespace

void FanOutChartStages::DrawChartBackground(std::int32_t chartWidth, std::int32_t chartHeight,
                                            const ChartWindow& window, ChartMode mode) {
  for (ChartCanvas* canvas : canvases_) {
    CanvasChartStages(*canvas, legend_, look_)
        .DrawChartBackground(chartWidth, chartHeight, window, mode);
  }
}

void FanOutChartStages::DrawCycleCurves(std::int32_t chartWidth, std::int32_t chartHeight,
                                        const ChartWindow& window, DayNo birthDayYour,
                                        DayNo birthDayTheir, ChartMode mode, std::uint32_t cycle) {
  for (ChartCanvas* canvas : canvases_) {
    CanvasChartStages(*canvas, {}, look_)
        .DrawCycleCurves(chartWidth, chartHeight, window, birthDayYour, birthDayTheir, mode, cycle);
  }

  // The points as drawn, and each day's value, curve by curve in drawing
  // order: the points are those of solid lines, whatever the look's lines.
  CurvePathRecorder path;
  CanvasChartStages(path).DrawCycleCurves(chartWidth, chartHeight, window, birthDayYour,
                                          birthDayTheir, mode, cycle);
  const std::vector<ChartCurve> planned = CurvesOfChart(mode, cycle, birthDayYour, birthDayTheir);
  assert(path.polylines.size() == planned.size());
  curves_.clear();
  for (std::size_t k = 0; k < planned.size() && k < path.polylines.size(); ++k) {
    CurveRecord curve{planned[k].person, planned[k].cycleName, {}, std::move(path.polylines[k])};
    for (std::int32_t i = 1; i <= window.DayCount; ++i) {
      curve.values.push_back(CycleValue(planned[k].cycleName,
                                        DaysSinceBirth(window.FirstDay, planned[k].birthDay, i)));
    }
    curves_.push_back(std::move(curve));
  }
}

}  // namespace oscivant
