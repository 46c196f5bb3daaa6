// oscivant-chart --critical: the critical days of a range, validated like
// the chart, handed out as text, CSV, JSON or an iCalendar file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calc/calendar.h"
#include "calc/clock.h"
#include "cli/options.h"
#include "output/critical_documents.h"

namespace oscivant::cli {

struct CriticalRequest {
  std::string you;
  std::optional<std::string> them;
  // Both or neither; without them the chart's three months of today.
  std::optional<CalendarDate> from;
  std::int32_t days = 0;
};

// Reads today once from the clock, for the validation and the range.
output::CriticalRun RunCritical(const CriticalRequest& request, const Clock& clock);

// The inputs as given or used: you, them (null when not given), today, and
// the range as from and days.
output::Json CriticalJsonInput(const CriticalRequest& request, const output::CriticalRun& run);

// No chart, so no GUI application is needed.
int RunCriticalCommand(const Options& options, const Clock& clock);

}  // namespace oscivant::cli
