/*
 * Converts between calendar dates, their texts and a running day number. DayNumber and
 * CalendarDateOf are inverses that use integer arithmetic alone, without a loop or table.
 * ParseIsoDate builds on PlainDecimal and DaysOfMonth to accept only real dates, whereas DayNumber
 * does not check its arguments.
 */
#include "calc/calendar.h"

#include <cassert>
#include <cstdio>

namespace oscivant {

std::int32_t DaysOfMonth(std::int32_t month, std::int32_t year) {
  assert(month >= 1 && month <= 12);
  if (month == 2 && IsLeapYear(static_cast<std::uint16_t>(year))) return 29;
  // The table is indexed by the month itself, from 1, with no shift to a zero base.
  return DaysPerMonth[static_cast<std::size_t>(month)];
}

std::string IsoDateText(CalendarDate date) {
  // Room for any 16-bit fields, so that nothing is ever cut.
  char text[32];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u", unsigned{date.year}, unsigned{date.month},
                unsigned{date.day});
  return text;
}

std::string DayMonthYearText(CalendarDate date) {
  char text[32];
  std::snprintf(text, sizeof text, "%02u/%02u/%04u", unsigned{date.day}, unsigned{date.month},
                unsigned{date.year});
  return text;
}

std::optional<int> PlainDecimal(std::string_view s, std::size_t maxDigits) {
  // The length limit also guards the sum below: up to nine digits fit in a 32-bit int.
  if (s.empty() || s.size() > maxDigits) return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

std::optional<CalendarDate> ParseIsoDate(std::string_view s) {
  // The length is tested first, which makes the two index accesses valid.
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
  const std::string_view y = s.substr(0, 4), m = s.substr(5, 2), d = s.substr(8, 2);
  const auto yearField = PlainDecimal(y, 4), monthField = PlainDecimal(m, 2),
             dayField = PlainDecimal(d, 2);
  if (!yearField || !monthField || !dayField) return std::nullopt;
  const int year = *yearField, month = *monthField, day = *dayField;
  // The month must be checked before DaysOfMonth is called on the next line, as that asserts its
  // range.
  if (year < 1 || month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > DaysOfMonth(month, year)) return std::nullopt;
  return CalendarDate{static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                      static_cast<std::uint16_t>(day)};
}

DayNo DayNumber(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  // Counts from 1 March so that the leap day ends its year; eras of 400
  // years repeat exactly.
  const std::int32_t y = static_cast<std::int32_t>(year) - (month <= 2 ? 1 : 0);
  // Rounds down rather than towards zero: January of year 0 has y = -1, which belongs to era -1
  // with yearOfEra 399.
  const std::int32_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int32_t yearOfEra = y - era * 400;
  const std::int32_t shiftedMonth = month > 2 ? month - 3 : month + 9;
  // The fraction gives the days before each month counted from March: 0 for March, 31 for April,
  // 61 for May, 92 for June.
  const std::int32_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
  const std::int32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era has 146097 days. The last constant makes 1 January 1970 day 0: there era is 4 and
  // dayOfEra 135080, and 584388 + 135080 = 719468.
  return era * 146097 + dayOfEra - 719468;
}

CalendarDate CalendarDateOf(DayNo day) {
  // The steps of DayNumber backwards: eras of 400 years, years from 1 March.
  const std::int32_t z = day + 719468;
  // Rounds down for negative z too, so dayOfEra stays within 0 to 146096.
  const std::int32_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int32_t dayOfEra = z - era * 146097;
  // Takes out the leap days before dividing by 365. On an era's last day, 146096, this gives
  // 145999 / 365 = 399, where a plain division would give 400.
  const std::int32_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Inverts the month fraction: day 30 gives 152 / 153 = 0, still March, and day 31 gives 157 /
  // 153 = 1, April.
  const std::int32_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  const std::int32_t d = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  const std::int32_t m = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  // January and February end a year counted from March, so their calendar year is one higher.
  const std::int32_t y = yearOfEra + era * 400 + (m <= 2 ? 1 : 0);
  return {static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(m),
          static_cast<std::uint16_t>(d)};
}

}  // namespace oscivant
