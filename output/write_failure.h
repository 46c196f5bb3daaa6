// Why an output could not be written. Standard library only, so that the
// command line, which words the failure, needs no Qt.
#pragma once

#include <cerrno>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace oscivant::output {

// One line naming the file and the system's reason, and that reason's
// errno value.
struct WriteFailure {
  std::string message;
  int error = 0;

  // The reader of a pipe or socket went away, as when `| head` has read
  // what it wants.
  bool ReaderGone() const { return error == EPIPE; }

  friend bool operator==(const WriteFailure& f, std::string_view text) { return f.message == text; }
  friend std::ostream& operator<<(std::ostream& out, const WriteFailure& f) {
    return out << f.message;
  }
};

// What a write gives back: empty when everything was written.
using WriteFailureIfAny = std::optional<WriteFailure>;

}  // namespace oscivant::output
