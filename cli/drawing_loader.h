// Loads oscivant-chart's drawing module (chart_pictures.h) from the
// program's private module folder (i18n/private_module.h).
#pragma once

#include <string>
#include <variant>

#include "cli/chart_pictures.h"

namespace oscivant::cli {

// The module's entry, or the message why it cannot be used (missing,
// damaged, or of another build), naming the file. Loads it once; later
// calls return the same.
std::variant<const DrawingModuleEntry*, std::string> LoadDrawingModule();

}  // namespace oscivant::cli
