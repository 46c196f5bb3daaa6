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
#include "output/document_view.h"

namespace oscivant::cli {

// The chart's inputs as the options give them; the day comes from the clock.
output::ChartInputs ChartInputsOf(const Options& options);

// The Calculate command's view for the command line: the documents' view of
// the options' inputs, drawn on every canvas the run asked for.
class CliView final : public output::DocumentView {
 public:
  CliView(const Options& options, std::vector<ChartCanvas*> canvases,
          LegendLayout legend = LegendAtFixedOffsets())
      : DocumentView(ChartInputsOf(options), std::move(canvases), std::move(legend)) {}
};

// Loads the drawing module when a picture (PNG, SVG, the PDF page) is asked
// for; the text and JSON reports need none.
int RunChartCommand(const Options& options, const Clock& clock);

}  // namespace oscivant::cli
