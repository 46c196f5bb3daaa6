/*
 * Runs the chart calculation once and turns it into the requested pictures and reports. The
 * options decide which canvases exist; CalculateCommand then draws on them through a CliView, and
 * the documents are taken from the pictures afterwards. All of them are collected in memory and
 * handed to WriteOutputsAndReport together, so a refusal or a failed PNG encoding returns before
 * that call.
 */
#include "cli/chart_command.h"

#include <iostream>
#include <memory>
#include <variant>

#include "calc/chart_day.h"
#include "cli/drawing_loader.h"
#include "cli/exit_status.h"
#include "i18n/translation.h"
#include "output/chart_words.h"
#include "output/messages.h"
#include "output/output_file.h"

namespace oscivant::cli {

using namespace oscivant::output;

output::ChartInputs ChartInputsOf(const Options& options) {
  output::ChartInputs inputs;
  inputs.you = options.you;
  inputs.them = options.them;
  inputs.mode = options.chart == ChartChoice::Your    ? ChartMode::YourCycles
                : options.chart == ChartChoice::Their ? ChartMode::TheirCycles
                                                      : ChartMode::OneCycle;
  // The fallback of 1 applies when the chosen chart is not a single cycle and OneCycleOf has
  // nothing to give.
  inputs.cycle = OneCycleOf(options.chart).value_or(1);
  inputs.look = LookOf(options.palette, options.patterns);
  return inputs;
}

int RunChartCommand(const Options& options, const Clock& clock) {
  // Only the pictures need the drawing module, and with it Qt.
  PictureRequest request;
  request.png = options.pngPath.has_value();
  request.svg = options.svgPath.has_value();
  request.pdf = options.pdfPath.has_value();
  request.language = CurrentLanguage();
  // An empty language means English, which needs no catalogue folder.
  if (!request.language.empty()) request.localeFolder = ProgramLocaleFolder();
  std::unique_ptr<ChartPictures> pictures;
  // Without a picture, pictures stays null; the code below touches it only behind the same three
  // flags or a null check.
  if (request.png || request.svg || request.pdf) {
    const auto module = LoadDrawingModule();
    // The loader gives either a reason as text or the module's entry. A failed load ends the run
    // here, before anything is calculated.
    if (const std::string* reason = std::get_if<std::string>(&module))
      return Fail(kExitWriteFailed, EscapeControls(*reason));
    pictures = std::get<const DrawingModuleEntry*>(module)->open(request);
  }

  // The view receives plain pointers to the canvases. pictures is declared earlier and so is
  // destroyed later, which keeps it alive for as long as the view exists. With no pictures the
  // canvas list is empty and the calculation still runs for the reports.
  CliView view(options, pictures ? pictures->Canvases() : std::vector<ChartCanvas*>{},
               pictures ? pictures->Legend() : LegendAtFixedOffsets());
  // This must come before Png, Svg and Pdf, which deliver what has been drawn on their canvases.
  const std::optional<CalculationRun> run = CalculateCommand(view, clock, ChartTitleWords());
  // No run means that a birth date was refused; you is named if the view does not say whose.
  if (!run) return RefusedDate(view.Refused().value_or(Person::You));
  // Months past 9999-12-31 would need a five-digit year, which no document
  // may carry; the window refuses such a chart day alike.
  if (CheckChartDay(clock.Today(), options.you, options.them) == ChartDayRefusal::PastCalendarEnd) {
    // Translators: %1 is the day given to --today, as YYYY-MM-DD.
    return Fail(kExitRefused,
                FillPattern(Tr("oscivant-chart message",
                               "--today %1: the three months from that day run past 9999-12-31"),
                            {IsoDateText(clock.Today())}));
  }
  const ChartResults results = view.Results();

  // Each entry pairs a target path with its finished bytes.
  std::vector<OutputData> outputs;
  if (request.png) {
    // Encoding can fail, unlike the other two documents, which return plain strings. Returning
    // here leaves the SVG and PDF unmade as well.
    std::optional<std::string> png = pictures->Png();
    if (!png) {
      // Translators: %1 is the file's name, in the language's quotes.
      return Fail(kExitWriteFailed,
                  FillPattern(Tr("oscivant-chart message",
                                 "cannot write '%1': the PNG could not be encoded"),
                              {ValueForMessage(*options.pngPath)}));
    }
    outputs.push_back({*options.pngPath, std::move(*png)});
  }
  const output::PersonLabels labels{options.youName, options.themName};
  if (request.svg) outputs.push_back({*options.svgPath, pictures->Svg()});
  // The report page also needs the run, the results and the names, because it holds the whole
  // report and not just the drawing.
  if (request.pdf) outputs.push_back({*options.pdfPath, pictures->Pdf(*run, results, labels)});
  std::optional<std::string> machineReport;
  // Stays empty without the JSON option; the text report is passed along in either case.
  if (options.json) machineReport = JsonReport(*run, results, ChartWord(options.chart), labels);
  if (const auto error =
          WriteOutputsAndReport(std::move(outputs), machineReport, TextReport(results), std::cerr))
    return WriteFailed(*error);
  return kExitDone;
}

}  // namespace oscivant::cli
