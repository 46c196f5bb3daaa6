/*
 * Writes dates by filling a language's patterns; the weekday and document forms both build on the
 * plain written date.
 */
#include "calc/prose_date.h"

#include "calc/fill_pattern.h"

namespace oscivant {

std::uint32_t WeekdayOf(CalendarDate date) {
  // Day number 0 is 1970-01-01, a Thursday (3 counted from Monday).
  const std::int64_t day = DayNumber(date.year, date.month, date.day);
  // The remainder of a negative day is negative, hence the second + 7: 1969-12-28 is day -4,
  // giving -1, then 6, a Sunday.
  return static_cast<std::uint32_t>(((day + 3) % 7 + 7) % 7);
}

std::string ProseDate(CalendarDate date, const DateWords& words) {
  const std::string day = date.day == 1 ? words.firstDay : std::to_string(date.day);
  return FillPattern(words.date, {day, words.months[date.month], std::to_string(date.year)});
}

std::string ProseDateWithWeekday(CalendarDate date, const DateWords& words) {
  return FillPattern(words.withWeekday, {words.weekdays[WeekdayOf(date)], ProseDate(date, words)});
}

std::string DocumentDate(CalendarDate date, const DateWords& words) {
  return FillPattern(words.inDocuments, {ProseDate(date, words), IsoDateText(date)});
}

}  // namespace oscivant
