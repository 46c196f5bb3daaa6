// The critical days of a range as documents: text, CSV, JSON and an
// iCalendar file; the command line hands them out, and the window can.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calendar.h"
#include "calc/critical_days.h"
#include "calc/cycles.h"
#include "output/json_document.h"
#include "output/person_labels.h"

namespace oscivant::output {

struct CriticalRun {
  // The first refused birth date, you before them; nothing else is set then.
  std::optional<Person> refused;
  CalendarDate today;
  DayNo birthDayYour = 0;
  std::optional<DayNo> birthDayTheir;
  CriticalDayList list;
  PersonLabels labels;
};

// The person column's word for a shared day in the CSV.
inline constexpr std::string_view kSharedPersonWord = "shared";

// The names of the cycles in cycle order, joined by separator.
std::string CycleList(CycleSet cycles, std::string_view separator);

// A heading with the range, a line per day and person with critical cycles,
// then, when there is a second person, the shared days. Persons are named
// by their labels.
std::string CriticalText(const CriticalRun& run);

// "date,person,cycles,kind", then a row per day and person (named by the
// label) and, after the persons' rows of its day, a row per shared day
// (person "shared", the kind by the number of shared cycles).
std::string CriticalCsv(const CriticalRun& run);

// version, input (as given by the caller), from, to, critical_days (each
// with the person's label as name), shared.
std::string CriticalJson(const CriticalRun& run, const Json& input);

// An iCalendar file of all-day events, one per critical day and one per
// shared day, the summaries naming the persons by their labels. Two runs on
// the same inputs give the same bytes: the stamp is today's date, and an
// event's UID is a hash of the birth date, the day and the cycles
// (CriticalDayUid), the same whichever role a person has.
std::string CriticalIcs(const CriticalRun& run);

}  // namespace oscivant::output
