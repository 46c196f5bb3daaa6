// Gregorian calendar: dates, month lengths, the leap-year rule and dates as
// whole day counts (only differences of day counts are ever used).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/one_based.h"

namespace oscivant {

struct CalendarDate {
  std::uint16_t year = 0;
  std::uint16_t month = 0;
  std::uint16_t day = 0;

  friend constexpr bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

inline constexpr OneBasedTable<std::int32_t, 12> DaysPerMonth{
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

constexpr bool IsLeapYear(std::uint16_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days of a month 1..12; the year enters only the leap-year test, which
// sees its low 16 bits.
std::int32_t DaysOfMonth(std::int32_t month, std::int32_t year);

// "2025-03-04": four digits of year, two of month and of day.
std::string IsoDateText(CalendarDate date);

// "04/03/2025": a birth date as it is typed, two digits of day and month
// and four of year.
std::string DayMonthYearText(CalendarDate date);

// The date IsoDateText writes, read back: "YYYY-MM-DD" naming a real
// Gregorian date of the years 1 to 9999; nothing for any other text.
std::optional<CalendarDate> ParseIsoDate(std::string_view text);

// A whole number written in plain decimal digits only (no sign, no blank), at
// most maxDigits of them, so that it cannot overflow: the form of a machine
// date's fields and of a day count.
std::optional<int> PlainDecimal(std::string_view text, std::size_t maxDigits);

using DayNo = std::int32_t;

// Proleptic Gregorian day count with 1 January 1970 as day 0. Valid for
// every year the 16-bit date fields can hold.
DayNo DayNumber(std::uint16_t year, std::uint16_t month, std::uint16_t day);

// The date of a day number: the inverse of DayNumber.
CalendarDate CalendarDateOf(DayNo day);

}  // namespace oscivant
