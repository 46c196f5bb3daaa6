#include "cli/cli_view.h"

#include "calc/cycles.h"
#include "chart/chart_drawing.h"

namespace oscivant::cli {
namespace {

std::size_t Slot(CompatibilityItem item) { return static_cast<std::size_t>(item); }

}  // namespace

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

CliView::CliView(const Options& options, std::vector<ChartCanvas*> canvases)
    : you_(options.you), them_(options.them), chart_(options.chart), stages_(std::move(canvases)) {}

std::string CliView::BirthDateText(Person person) const {
  return person == Person::You ? you_ : them_;
}

void CliView::ShowPercentLabel(CompatibilityItem item, std::string_view caption) {
  captions_[Slot(item)] = caption;
}

void CliView::ShowBar(CompatibilityItem item, std::int32_t width) { widths_[Slot(item)] = width; }

const std::string& CliView::Caption(CompatibilityItem item) const { return captions_[Slot(item)]; }

std::int32_t CliView::BarWidth(CompatibilityItem item) const { return widths_[Slot(item)]; }

}  // namespace oscivant::cli
