// The running program's own file, as the kernel names it.
#pragma once

#include <optional>
#include <string>

namespace oscivant {

// /proc/self/exe with its links resolved, or nothing with errno set. Files
// the program loads (its modules, its catalogues) are found from here, never
// from the current folder or a search path.
std::optional<std::string> ProgramFile();

}  // namespace oscivant
