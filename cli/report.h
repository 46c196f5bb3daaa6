// What a finished run prints: four lines of text, or one JSON object.
#pragma once

#include <QByteArray>
#include <string>

#include "calc/calculate.h"
#include "cli/cli_view.h"
#include "cli/options.h"

namespace oscivant::cli {

// The title, then "Physical: 99%" and so on, one per line.
std::string TextReport(const CliView& view);

// Also reports the inputs as given or used, and the program's version.
QByteArray JsonReport(const CalculationRun& run, const CliView& view, const Options& options);

}  // namespace oscivant::cli
