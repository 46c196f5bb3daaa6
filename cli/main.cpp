// oscivant-chart: the window's chart and compatibility, without a window.
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "calc/clock.h"
#include "chart/qimage_canvas.h"
#include "chart/svg_canvas.h"
#include "cli/cli_view.h"
#include "cli/options.h"
#include "cli/report.h"
#include "oscivant/version.h"

namespace {

using namespace oscivant;
using namespace oscivant::cli;

constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "Usage: oscivant-chart --you DATE --them DATE [options]\n"
    "Draws the biorhythm chart and rates the compatibility of two persons.\n"
    "\n"
    "  --you DATE      your birth date, dd/mm/yyyy\n"
    "  --them DATE     your partner's birth date, dd/mm/yyyy\n"
    "  --chart MODE    your, their, physical, intellectual or emotional (default: your)\n"
    "  --today DATE    chart the three months from this day, YYYY-MM-DD (default: today)\n"
    "  --png FILE      write the 800 x 350 chart as PNG\n"
    "  --svg FILE      write the chart as SVG\n"
    "  --json          print the results as one JSON object\n"
    "  --help          print this help and exit\n"
    "  --version       print the version and exit\n"
    "\n"
    "Exit status: 0 done, 1 a birth date was refused, 2 a usage error.\n";

int Fail(int status, const std::string& reason) {
  std::cerr << "oscivant-chart: " << reason << '\n';
  return status;
}

// An output file that appears only complete: written beside its name and
// renamed into place at the end.
struct Output {
  std::string path;
  std::unique_ptr<QSaveFile> file;
};

// Standard error carries one line of our own; Qt's notices (such as a
// missing runtime directory) would break that.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::cerr << "oscivant-chart: " << message.toStdString() << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  const ParseResult parsed = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (parsed.error) return Fail(kExitUsage, *parsed.error);
  const Options& options = parsed.options;
  if (options.help) {
    std::cout << kUsage;
    return 0;
  }
  if (options.version) {
    std::cout << "oscivant-chart " << OSCIVANT_VERSION << '\n';
    return 0;
  }

  // Never shows a window, so it must not need a display; text still needs
  // fonts, hence a GUI application. Qt gets no arguments to interpret.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietQtMessages);
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QGuiApplication app(qtArgc, qtArgv);

  Output png{options.pngPath.value_or(""), nullptr};
  Output svg{options.svgPath.value_or(""), nullptr};
  for (Output* out : {&png, &svg}) {
    if (out->path.empty()) continue;
    out->file = std::make_unique<QSaveFile>(QString::fromStdString(out->path));
    if (!out->file->open(QIODevice::WriteOnly)) {
      return Fail(kExitUsage,
                  "cannot write " + out->path + ": " + out->file->errorString().toStdString());
    }
  }

  std::unique_ptr<QImageCanvas> raster;
  std::unique_ptr<SvgCanvas> vector;
  std::vector<ChartCanvas*> canvases;
  if (png.file)
    canvases.push_back(
        (raster = std::make_unique<QImageCanvas>(kChartSize.width, kChartSize.height)).get());
  if (svg.file)
    canvases.push_back(
        (vector = std::make_unique<SvgCanvas>(kChartSize.width, kChartSize.height)).get());

  CliView view(options, canvases);
  const SystemClock systemClock;
  const FixedClock fixedClock(options.today.value_or(CalendarDate{}));
  const Clock& clock = options.today ? static_cast<const Clock&>(fixedClock) : systemClock;
  const std::optional<CalculationRun> run = CalculateCommand(view, clock);
  if (!run) {
    // The unfinished files are dropped with their QSaveFile.
    const char* option = view.Refused() == Person::Them ? "--them" : "--you";
    return Fail(kExitRefused, std::string(option) + ": " + view.ErrorText());
  }

  if (png.file && !raster->Image().save(png.file.get(), "PNG")) {
    return Fail(kExitUsage, "cannot write " + png.path);
  }
  if (svg.file) {
    const QByteArray document = vector->Document();
    if (svg.file->write(document) != document.size()) {
      return Fail(kExitUsage,
                  "cannot write " + svg.path + ": " + svg.file->errorString().toStdString());
    }
  }
  for (Output* out : {&png, &svg}) {
    if (out->file && !out->file->commit()) {
      return Fail(kExitUsage,
                  "cannot write " + out->path + ": " + out->file->errorString().toStdString());
    }
  }

  if (options.json) {
    const QByteArray json = JsonReport(*run, view);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
  } else {
    std::cout << TextReport(view);
  }
  std::cout.flush();
  return std::ferror(stdout) ? kExitUsage : 0;
}
