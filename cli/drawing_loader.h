// Loads oscivant-chart's drawing module (chart_pictures.h).
//
// The module is looked for at one absolute place only: the path the build
// compiled in (OSCIVANT_DRAWING_MODULE, relative to the folder of the
// program), resolved against the folder of the running program as the
// kernel names it (/proc/self/exe, symlinks resolved). Never the current
// folder, never a library search path: the program finds its own module or
// none. The build tree and an installation lay the two out alike
// (bin/oscivant-chart and lib/oscivant/...), so one rule serves both.
#pragma once

#include <string>
#include <variant>

#include "cli/chart_pictures.h"

namespace oscivant::cli {

// The module's entry, or the reason why it cannot be used (missing,
// damaged, or of another build), naming the file. Loads it once; later
// calls return the same.
std::variant<const DrawingModuleEntry*, std::string> LoadDrawingModule();

}  // namespace oscivant::cli
