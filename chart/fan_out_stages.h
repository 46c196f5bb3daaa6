// The Calculate command's drawing stages on several canvases at once, with
// the curves kept as numbers for a report.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "calc/chart_stages.h"
#include "calc/cycles.h"
#include "chart/chart_canvas.h"
#include "chart/chart_drawing.h"
#include "chart/chart_look.h"

namespace oscivant {

// One curve as the chart draws it: the value and the pixel of each day index.
struct CurveRecord {
  Person person = Person::You;
  std::string_view cycle;
  std::vector<double> values;
  std::vector<std::array<std::int32_t, 2>> points;
};

// Draws both stages on each canvas in turn and keeps the curves' data.
class FanOutChartStages final : public ChartStages {
 public:
  explicit FanOutChartStages(std::vector<ChartCanvas*> canvases,
                             LegendLayout legend = LegendAtFixedOffsets(), ChartLook look = {})
      : canvases_(std::move(canvases)), legend_(std::move(legend)), look_(look) {}
  void DrawChartBackground(std::int32_t chartWidth, std::int32_t chartHeight,
                           const ChartWindow& window, ChartMode mode) override;
  void DrawCycleCurves(std::int32_t chartWidth, std::int32_t chartHeight, const ChartWindow& window,
                       DayNo birthDayYour, DayNo birthDayTheir, ChartMode mode,
                       std::uint32_t cycle) override;
  const std::vector<CurveRecord>& Curves() const { return curves_; }
  const ChartLook& Look() const { return look_; }
  // The look of the next run.
  void SetLook(const ChartLook& look) { look_ = look; }

 private:
  std::vector<ChartCanvas*> canvases_;
  LegendLayout legend_;
  ChartLook look_;
  std::vector<CurveRecord> curves_;
};

}  // namespace oscivant
