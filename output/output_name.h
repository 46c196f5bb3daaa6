// An output as the command line names it, for messages and the check that
// no file is named twice. Standard library only, so that the option parser
// needs no Qt.
#pragma once

#include <string>

namespace oscivant::output {

inline constexpr const char* kStandardOutput = "-";

// One output: the option that asked for it (for messages) and its name.
struct OutputName {
  std::string option;  // "--png"
  std::string name;    // file name bytes, or "-"
};

}  // namespace oscivant::output
