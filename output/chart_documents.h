// The chart's documents for given inputs and day: the PNG picture, the SVG
// drawing and the PDF report page, each made by the Calculate command drawn
// on the one canvas it needs, and the critical days of the chart's window.
// The window hands out these for the chart it shows; they are byte for byte
// what oscivant-chart writes for the same inputs and day (a PDF carries its
// creation time).
#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculate.h"
#include "calc/calendar.h"
#include "chart/chart_canvas.h"
#include "chart/fan_out_stages.h"
#include "output/chart_report.h"
#include "output/critical_documents.h"

class QImage;
class QPagedPaintDevice;

namespace oscivant::output {

// What a chart is made of: the birth dates as typed, the chart mode (and its
// cycle in OneCycle) and the day it is made for.
struct ChartInputs {
  std::string you;
  std::string them;
  ChartMode mode = ChartMode::YourCycles;
  std::uint32_t cycle = 1;
  CalendarDate day;
};

// The inputs of an accepted run.
ChartInputs InputsOf(const CalculationRun& run);

// The Calculate command's view of given inputs: the texts and the chart mode
// come from them, the results are kept for the reports, and the chart is
// drawn on every canvas given.
class DocumentView : public CalculateView {
 public:
  DocumentView(const ChartInputs& inputs, std::vector<ChartCanvas*> canvases);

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
  void ShowPercentLabel(CompatibilityItem item, std::string_view caption) override;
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

// The PNG file of a chart image; nullopt when it cannot be encoded.
std::optional<QByteArray> PngFile(const QImage& image);

enum class ChartDocumentKind { Png, Svg, Pdf };

// nullopt when the inputs are refused on their day (never for an accepted
// run's) or the PNG cannot be encoded. Needs a QGuiApplication.
std::optional<QByteArray> MakeChartDocument(const ChartInputs& inputs, ChartDocumentKind kind);

// The report page painted on device, a printer's page, in whatever size and
// orientation it has: scaled to its paintable area as a whole, centred.
// False when the inputs are refused or the device cannot be painted on.
bool PaintReportPage(const ChartInputs& inputs, QPagedPaintDevice& device);

// The critical days of an accepted run's chart window for both persons, as
// oscivant-chart --critical finds them for the same dates and day.
CriticalRun CriticalRunOf(const CalculationRun& run);

}  // namespace oscivant::output
