// oscivant-chart: the window's chart and compatibility, without a window.
#include <unistd.h>

#include <QBuffer>
#include <QGuiApplication>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculate.h"
#include "calc/clock.h"
#include "chart/qimage_canvas.h"
#include "chart/svg_canvas.h"
#include "cli/batch_command.h"
#include "cli/cli_view.h"
#include "cli/critical.h"
#include "cli/options.h"
#include "cli/output_file.h"
#include "cli/pdf_report.h"
#include "cli/report.h"
#include "oscivant/version.h"

namespace {

using namespace oscivant;
using namespace oscivant::cli;

int Fail(int status, const std::string& reason) {
  std::cerr << "oscivant-chart: " << reason << '\n';
  return status;
}

int UsageError(const std::string& reason) {
  std::cerr << "oscivant-chart: " << reason << '\n'
            << "Run 'oscivant-chart --help' to see the options.\n";
  return kExitUsage;
}

int RefusedDate(Person who, std::string_view reason) {
  const char* option = who == Person::Them ? "--them" : "--you";
  return Fail(kExitRefused, std::string(option) + ": " + std::string(reason));
}

// Writes the outputs and the report. Standard output holds one thing only: a
// file bound for it sends the text report to standard error; a machine
// report (JSON, CSV) beside such a file was refused as a usage error.
int WriteOutputsAndReport(std::vector<OutputData> outputs,
                          const std::optional<QByteArray>& machineReport,
                          const std::string& textReport) {
  const bool fileOnStandardOutput =
      std::any_of(outputs.begin(), outputs.end(),
                  [](const OutputData& o) { return WritesToStandardOutput(o.name); });
  if (machineReport) {
    outputs.push_back({kStandardOutput, *machineReport});
  } else if (!fileOnStandardOutput) {
    outputs.push_back({kStandardOutput, QByteArray::fromStdString(textReport)});
  }
  if (const auto error = WriteOutputFiles(outputs)) return Fail(kExitWriteFailed, *error);
  if (fileOnStandardOutput && !machineReport) std::cerr << textReport << std::flush;
  return kExitDone;
}

int Print(const std::string& text) {
  const auto error = WriteOutputFile(kStandardOutput, QByteArray::fromStdString(text));
  return error ? Fail(kExitWriteFailed, *error) : kExitDone;
}

// --critical: no chart, so no GUI application either.
int CriticalCommand(const Options& options, const Clock& clock) {
  CriticalRequest request{options.you, std::nullopt, options.from, options.days.value_or(0)};
  if (options.themGiven) request.them = options.them;
  const CriticalRun run = RunCritical(request, clock);
  if (run.refused) return RefusedDate(*run.refused, kDateErrorText);

  std::vector<OutputData> outputs;
  if (options.icsPath)
    outputs.push_back({*options.icsPath, QByteArray::fromStdString(CriticalIcs(run))});
  std::optional<QByteArray> machineReport;
  if (options.json)
    machineReport = CriticalJson(run, CriticalJsonInput(request, run));
  else if (options.csv)
    machineReport = QByteArray::fromStdString(CriticalCsv(run));
  return WriteOutputsAndReport(std::move(outputs), machineReport, CriticalText(run));
}

// The rows go out while they are computed, straight to standard output.
int Batch(const Options& options, CalendarDate today) {
  const BatchRequest request{*options.batchPath, options.matrix, today};
  DescriptorBuffer buffer(STDOUT_FILENO);
  std::ostream out(&buffer);
  const int status = RunBatch(request, std::cin, out, std::cerr);
  out.flush();
  if (buffer.Error() != 0) {
    return Fail(kExitWriteFailed,
                std::string("cannot write standard output: ") + std::strerror(buffer.Error()));
  }
  return status;
}

// Standard error carries one line of our own; Qt's notices (such as a
// missing runtime directory) would break that.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::cerr << "oscivant-chart: " << message.toStdString() << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  OccupyClosedStandardStreams();
  // A reader that goes away is reported as a failed write, not a silent death.
  std::signal(SIGPIPE, SIG_IGN);

  const ParseResult parsed = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
  const Options& options = parsed.options;
  if (options.help) return Print(UsageText());
  if (options.version) return Print(std::string("oscivant-chart ") + OSCIVANT_VERSION + "\n");
  if (parsed.error) return UsageError(*parsed.error);
  const std::vector<OutputName> outputNames = OutputNames(options);
  if (const auto twice = SameOutputTwice(outputNames)) return UsageError(*twice);

  const SystemClock systemClock;
  const FixedClock fixedClock(options.today.value_or(CalendarDate{}));
  const Clock& clock = options.today ? static_cast<const Clock&>(fixedClock) : systemClock;
  if (options.batchPath) return Batch(options, clock.Today());
  if (options.critical) return CriticalCommand(options, clock);

  // Never shows a window, so it must not need a display; text still needs
  // fonts, hence a GUI application. Qt gets no arguments to interpret.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietQtMessages);
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QGuiApplication app(qtArgc, qtArgv);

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
  if (page) outputs.push_back({*options.pdfPath, page->Finish(ReportContentOf(*run, view))});
  std::optional<QByteArray> machineReport;
  if (options.json) machineReport = JsonReport(*run, view, options);
  return WriteOutputsAndReport(std::move(outputs), machineReport, TextReport(view));
}
