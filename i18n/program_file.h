// The running program's own file, as the kernel names it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace oscivant {

// /proc/self/exe with its links resolved, or nothing with errno set. Files
// the program loads (its modules, its catalogues) are found from here, never
// from the current folder or a search path.
std::optional<std::string> ProgramFile();

// relative (a path from the installed programs' folder) resolved against the
// folder of programFile, a ProgramFile(): its links are resolved, so ".." goes
// by the letter.
std::string BesideProgram(std::string_view programFile, std::string_view relative);

}  // namespace oscivant
