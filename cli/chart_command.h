// oscivant-chart's chart: the Calculate command run against a view of the
// options, drawn on every canvas an output asked for, then the outputs and
// the report written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculate.h"
#include "calc/clock.h"
#include "chart/chart_canvas.h"
#include "chart/fan_out_stages.h"
#include "cli/options.h"
#include "output/chart_report.h"

namespace oscivant::cli {

// The Calculate command's view for the command line: the texts come from the
// options, the results are kept for printing, and the chart is drawn on every
// canvas the run asked for.
class CliView final : public CalculateView {
 public:
  CliView(const Options& options, std::vector<ChartCanvas*> canvases);

  std::string BirthDateText(Person person) const override;
  void FocusBirthDate(Person person) override { refused_ = person; }
  void ShowErrorDialog(std::string_view, std::string_view text) override { error_ = text; }
  bool BiorhythmYourChecked() const override { return chart_ == ChartChoice::Your; }
  bool BiorhythmTheirChecked() const override { return chart_ == ChartChoice::Their; }
  std::uint32_t SelectedCycle() const override { return OneCycleOf(chart_).value_or(1); }
  std::int32_t ChartWidth() const override { return kChartSize.width; }
  std::int32_t ChartHeight() const override { return kChartSize.height; }
  void SetTitle(std::string_view title) override { results_.title = title; }
  ChartStages& Chart() override { return stages_; }
  void ShowPercentLabel(CompatibilityItem item, std::string_view caption) override;
  void ShowBar(CompatibilityItem item, std::int32_t width) override;

  std::optional<Person> Refused() const { return refused_; }
  const std::string& ErrorText() const { return error_; }
  // What the run showed, for the reports; valid while the view lives.
  output::ChartResults Results() const;

 private:
  std::string you_;
  std::string them_;
  ChartChoice chart_;
  FanOutChartStages stages_;
  std::optional<Person> refused_;
  std::string error_;
  output::ChartResults results_;
};

// Loads the drawing module when a picture (PNG, SVG, the PDF page) is asked
// for; the text and JSON reports need none.
int RunChartCommand(const Options& options, const Clock& clock);

}  // namespace oscivant::cli
