#include "cli/chart_command.h"

#include <QBuffer>
#include <iostream>
#include <memory>

#include "chart/qimage_canvas.h"
#include "chart/svg_canvas.h"
#include "output/messages.h"
#include "output/output_file.h"
#include "output/pdf_report.h"

namespace oscivant::cli {

using namespace oscivant::output;

CliView::CliView(const Options& options, std::vector<ChartCanvas*> canvases)
    : you_(options.you), them_(options.them), chart_(options.chart), stages_(std::move(canvases)) {}

std::string CliView::BirthDateText(Person person) const {
  return person == Person::You ? you_ : them_;
}

void CliView::ShowPercentLabel(CompatibilityItem item, std::string_view caption) {
  results_.captions[SlotOf(item)] = caption;
}

void CliView::ShowBar(CompatibilityItem item, std::int32_t width) {
  results_.barWidths[SlotOf(item)] = width;
}

ChartResults CliView::Results() const {
  ChartResults results = results_;
  results.curves = stages_.Curves();
  return results;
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
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!raster->Image().save(&buffer, "PNG")) {
      return Fail(kExitWriteFailed, "cannot write " + QuoteForMessage(*options.pngPath) +
                                        ": the PNG could not be encoded");
    }
    outputs.push_back({*options.pngPath, png});
  }
  if (vector) outputs.push_back({*options.svgPath, vector->Document()});
  if (page)
    outputs.push_back({*options.pdfPath, page->Finish(ReportContentOf(
                                             *run, results, {options.youName, options.themName}))});
  std::optional<QByteArray> machineReport;
  if (options.json)
    machineReport =
        JsonReport(*run, results, ChartWord(options.chart), {options.youName, options.themName});
  if (const auto error =
          WriteOutputsAndReport(std::move(outputs), machineReport, TextReport(results), std::cerr))
    return WriteFailed(*error);
  return kExitDone;
}

}  // namespace oscivant::cli
