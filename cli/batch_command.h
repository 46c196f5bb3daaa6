// --batch: the compatibility of every pair of a list of people, as CSV on
// standard output, written while it is computed.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "calc/calendar.h"
#include "cli/exit_status.h"
#include "cli/options.h"

namespace oscivant::cli {

struct BatchRequest {
  std::string list;  // file name bytes, or "-" for standard input
  bool matrix = false;
  CalendarDate today;
};

// Reads the whole list first, so that a refused line leaves standard output
// untouched: then one line "LIST:LINE: reason" goes to err and the status is
// kExitRefused. A list that cannot be read is kExitUsage. out gets the CSV;
// whether it took everything is for the caller to check. in stands for "-".
int RunBatch(const BatchRequest& request, std::istream& in, std::ostream& out, std::ostream& err);

// The command: the rows go out while they are computed, straight to
// standard output, whose failure ends it.
int RunBatchCommand(const Options& options, CalendarDate today);

}  // namespace oscivant::cli
