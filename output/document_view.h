// The Calculate command's view of given inputs, for what a run hands out:
// the texts and the chart mode come from the inputs, the results are kept
// for the reports, and the chart is drawn on every canvas given. The window
// makes its saved files with it, oscivant-chart its outputs. No Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculate.h"
#include "calc/calendar.h"
#include "chart/chart_canvas.h"
#include "chart/chart_look.h"
#include "chart/fan_out_stages.h"
#include "output/chart_report.h"

namespace oscivant::output {

// What a chart is made of: the birth dates as typed, the chart mode (and its
// cycle in OneCycle) and the day it is made for.
struct ChartInputs {
  std::string you;
  std::string them;
  ChartMode mode = ChartMode::YourCycles;
  std::uint32_t cycle = 1;
  CalendarDate day;
  // The palette and lines asked for; they hold for everything the run hands out.
  ChartLook look;
};

// The inputs of an accepted run.
ChartInputs InputsOf(const CalculationRun& run);

// The Calculate command's view of given inputs: the texts and the chart mode
// come from them, the results are kept for the reports, and the chart is
// drawn on every canvas given.
class DocumentView : public CalculateView {
 public:
  // The legend is laid out for the canvases (LayOutLegend).
  DocumentView(const ChartInputs& inputs, std::vector<ChartCanvas*> canvases,
               LegendLayout legend = LegendAtFixedOffsets());

  std::string BirthDateText(Person person) const override;
  void FocusBirthDate(Person person) override { refused_ = person; }
  void ShowErrorDialog(std::string_view, std::string_view text) override { error_ = text; }
  bool BiorhythmYourChecked() const override { return mode_ == ChartMode::YourCycles; }
  bool BiorhythmTheirChecked() const override { return mode_ == ChartMode::TheirCycles; }
  std::uint32_t SelectedCycle() const override { return cycle_; }
  std::int32_t ChartWidth() const override { return kChartSize.width; }
  std::int32_t ChartHeight() const override { return kChartSize.height; }
  void SetTitle(std::string_view title) override { results_.title = title; }
  ChartStages& Chart() override { return stages_; }
  void ShowPercentLabel(CompatibilityItem item, std::int32_t percent) override;
  void ShowBar(CompatibilityItem item, std::int32_t width) override;

  std::optional<Person> Refused() const { return refused_; }
  const std::string& ErrorText() const { return error_; }
  // What the run showed, for the reports; valid while the view lives.
  ChartResults Results() const;

 private:
  std::string you_;
  std::string them_;
  ChartMode mode_;
  std::uint32_t cycle_;
  FanOutChartStages stages_;
  std::optional<Person> refused_;
  std::string error_;
  ChartResults results_;
};

}  // namespace oscivant::output
