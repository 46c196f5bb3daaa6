// --batch: the compatibility of every pair of a list of people, as CSV on
// standard output, written while it is computed.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/batch.h"
#include "calc/calendar.h"
#include "cli/exit_status.h"
#include "cli/options.h"

namespace oscivant::cli {

struct BatchRequest {
  std::string list;  // file name bytes, or "-" for standard input
  bool matrix = false;
  CalendarDate today;
};

// The list read whole, so that a refused line leaves standard output
// untouched: nothing when it is usable (people then holds it), else the
// status with its message on err: one line "LIST:LINE: reason" and
// kExitRefused, or kExitUsage for a list that cannot be read. in stands for
// "-".
std::optional<int> ReadBatch(const BatchRequest& request, std::istream& in, std::ostream& err,
                             std::vector<BatchPerson>& people);

// The pairs' rows or the matrix; whether out took everything.
bool WriteBatchDocument(const BatchRequest& request, const std::vector<BatchPerson>& people,
                        std::ostream& out);

// The command: the rows go out while they are computed, to standard output,
// whose failure ends it, or with --output through a temporary file that
// takes the target's place once complete.
int RunBatchCommand(const Options& options, CalendarDate today);

}  // namespace oscivant::cli
