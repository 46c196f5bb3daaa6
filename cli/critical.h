// oscivant-chart --critical: the critical days of a range, validated like
// the chart, as text, CSV, JSON or an iCalendar file.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calendar.h"
#include "calc/clock.h"
#include "calc/critical_days.h"
#include "calc/cycles.h"

namespace oscivant::cli {

inline constexpr std::int32_t kMaxCriticalDays = 3660;

struct CriticalRequest {
  std::string you;
  std::optional<std::string> them;
  // Both or neither; without them the chart's three months of today.
  std::optional<CalendarDate> from;
  std::int32_t days = 0;
};

struct CriticalRun {
  // The first refused birth date, you before them; nothing else is set then.
  std::optional<Person> refused;
  CalendarDate today;
  DayNo birthDayYour = 0;
  std::optional<DayNo> birthDayTheir;
  CriticalDayList list;
};

// Reads today once from the clock, for the validation and the range.
CriticalRun RunCritical(const CriticalRequest& request, const Clock& clock);

// The names of the cycles in cycle order, joined by separator.
std::string CycleList(CycleSet cycles, std::string_view separator);

// A heading with the range, a line per day and person with critical cycles,
// then, when there is a second person, the shared days.
std::string CriticalText(const CriticalRun& run);

// "date,person,cycles,kind", then a row per entry of the list.
std::string CriticalCsv(const CriticalRun& run);

// The inputs as given or used: you, them (null when not given), today, and
// the range as from and days.
QJsonObject CriticalJsonInput(const CriticalRequest& request, const CriticalRun& run);

// version, input (as given by the caller), from, to, critical_days, shared.
QByteArray CriticalJson(const CriticalRun& run, const QJsonObject& input);

// An iCalendar file of all-day events, one per critical day and one per
// shared day. Two runs on the same inputs give the same bytes: the stamp is
// today's date, and an event's UID is made of its date, whose it is and the
// birth dates.
std::string CriticalIcs(const CriticalRun& run);

// A content line with its CRLF, folded so that no line exceeds 75 octets
// (a continuation starts with a space); never splits a UTF-8 sequence.
std::string FoldIcsLine(std::string_view line);

// Backslash, semicolon, comma and newline escaped for an iCalendar TEXT.
std::string EscapeIcsText(std::string_view text);

}  // namespace oscivant::cli
