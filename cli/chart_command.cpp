#include "cli/chart_command.h"

#include <iostream>
#include <memory>

#include "chart/qimage_canvas.h"
#include "chart/svg_canvas.h"
#include "output/messages.h"
#include "output/output_file.h"
#include "output/pdf_report.h"

namespace oscivant::cli {

using namespace oscivant::output;

output::ChartInputs ChartInputsOf(const Options& options) {
  output::ChartInputs inputs;
  inputs.you = options.you;
  inputs.them = options.them;
  const std::optional<std::uint32_t> cycle = OneCycleOf(options.chart);
  inputs.mode = options.chart == ChartChoice::Your    ? ChartMode::YourCycles
                : options.chart == ChartChoice::Their ? ChartMode::TheirCycles
                                                      : ChartMode::OneCycle;
  inputs.cycle = cycle.value_or(1);
  return inputs;
}

int RunChartCommand(const Options& options, const Clock& clock) {
  std::unique_ptr<QImageCanvas> raster;
  std::unique_ptr<SvgCanvas> vector;
  std::vector<ChartCanvas*> canvases;
  if (options.pngPath)
    canvases.push_back(
        (raster = std::make_unique<QImageCanvas>(kChartSize.width, kChartSize.height)).get());
  if (options.svgPath)
    canvases.push_back(
        (vector = std::make_unique<SvgCanvas>(kChartSize.width, kChartSize.height)).get());

  std::unique_ptr<PdfReportPage> page;
  if (options.pdfPath) {
    page = std::make_unique<PdfReportPage>(kChartSize.width, kChartSize.height);
    canvases.push_back(&page->Chart());
  }

  CliView view(options, canvases);
  const std::optional<CalculationRun> run = CalculateCommand(view, clock);
  if (!run) return RefusedDate(view.Refused().value_or(Person::You), view.ErrorText());
  const ChartResults results = view.Results();

  std::vector<OutputData> outputs;
  if (raster) {
    const std::optional<QByteArray> png = PngFile(raster->Image());
    if (!png) {
      return Fail(kExitWriteFailed, "cannot write " + QuoteForMessage(*options.pngPath) +
                                        ": the PNG could not be encoded");
    }
    outputs.push_back({*options.pngPath, *png});
  }
  if (vector) outputs.push_back({*options.svgPath, vector->Document()});
  if (page) outputs.push_back({*options.pdfPath, page->Finish(ReportContentOf(*run, results))});
  std::optional<QByteArray> machineReport;
  if (options.json) machineReport = JsonReport(*run, results, ChartWord(options.chart));
  if (const auto error =
          WriteOutputsAndReport(std::move(outputs), machineReport, TextReport(results), std::cerr))
    return Fail(kExitWriteFailed, *error);
  return kExitDone;
}

}  // namespace oscivant::cli
