// What oscivant-chart asks of its drawing module: the chart as a PNG, an SVG
// or on the report page. Only these need Qt (fonts, the raster engine, the
// PDF writer), so they live in a module of their own that the program loads
// when one of them is asked for (see i18n/private_module.h); everything else the
// program hands out starts without Qt.
//
// Both sides are built from one tree by one compiler; the module's entry
// carries the interface revision and the version so that a module of
// another build is refused rather than called.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "chart/chart_canvas.h"
#include "chart/chart_drawing.h"
#include "i18n/module_stamp.h"
#include "output/chart_report.h"

namespace oscivant::cli {

struct PictureRequest {
  bool png = false;
  bool svg = false;
  bool pdf = false;
  // The module has its own copy of the translation functions, which know
  // nothing of the program's choice: the language (CurrentLanguage(), ""
  // for English) and the catalogues' folder the program started with.
  std::string language;
  std::string localeFolder;
};

// The pictures of one chart run: draw the run on Canvases(), then take the
// documents.
class ChartPictures {
 public:
  virtual ~ChartPictures() = default;
  // The PNG's canvas, then the SVG's, then the page's, each only if asked.
  virtual std::vector<ChartCanvas*> Canvases() = 0;
  // The legend laid out for these canvases, in the module's language.
  virtual LegendLayout Legend() = 0;
  // The encoded PNG; nothing when it could not be encoded.
  virtual std::optional<std::string> Png() = 0;
  virtual std::string Svg() = 0;
  // The whole report, the persons named by labels; call it once.
  virtual std::string Pdf(const CalculationRun& run, const output::ChartResults& results,
                          const output::PersonLabels& labels) = 0;
};

// Raise it whenever the declarations above, or the types they pass, change.
inline constexpr int kDrawingInterfaceRevision = 5;

struct DrawingModuleEntry {
  ModuleStamp stamp;
  std::unique_ptr<ChartPictures> (*open)(const PictureRequest& request);
};

// The name of the entry the module exports.
inline constexpr const char* kDrawingEntryName = "oscivant_chart_drawing_entry";

}  // namespace oscivant::cli
