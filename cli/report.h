// What a finished run prints: four lines of text, or one JSON object.
#pragma once

#include <QByteArray>
#include <string>

#include "calc/calculate.h"
#include "cli/cli_view.h"

namespace oscivant::cli {

// The title, then "Physical: 99%" and so on, one per line.
std::string TextReport(const CliView& view);

QByteArray JsonReport(const CalculationRun& run, const CliView& view);

}  // namespace oscivant::cli
