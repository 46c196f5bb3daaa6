#include "chart/fan_out_stages.h"

#include "chart/chart_drawing.h"

namespace oscivant {

void FanOutChartStages::DrawChartBackground(std::int32_t chartWidth, std::int32_t chartHeight,
                                            const ChartWindow& window, ChartMode mode) {
  for (ChartCanvas* canvas : canvases_) {
    CanvasChartStages(*canvas).DrawChartBackground(chartWidth, chartHeight, window, mode);
  }
}

void FanOutChartStages::DrawCycleCurves(std::int32_t chartWidth, std::int32_t chartHeight,
                                        const ChartWindow& window, DayNo birthDayYour,
                                        DayNo birthDayTheir, ChartMode mode, std::uint32_t cycle) {
  for (ChartCanvas* canvas : canvases_) {
    CanvasChartStages(*canvas).DrawCycleCurves(chartWidth, chartHeight, window, birthDayYour,
                                               birthDayTheir, mode, cycle);
  }

  // The same curves, in drawing order, as numbers.
  const PlotGeometry g = DerivePlotGeometry(chartWidth, chartHeight);
  curves_.clear();
  for (const CurveSpec& spec : CurvesOfChart(mode, cycle, birthDayYour, birthDayTheir)) {
    CurveRecord curve{spec.person, spec.cycleName, {}, {}};
    for (std::int32_t i = 1; i <= window.DayCount; ++i) {
      const double v = CycleValue(spec.cycleName, (window.FirstDay - spec.birthDay) + (i - 1));
      curve.values.push_back(v);
      curve.points.push_back({DayX(i), CurveY(v, g.AxisY)});
    }
    curves_.push_back(std::move(curve));
  }
}

}  // namespace oscivant
