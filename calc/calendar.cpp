#include "calc/calendar.h"

namespace oscivant {

std::int32_t DaysOfMonth(std::int32_t month, std::int32_t year) {
  if (month == 2 && IsLeapYear(static_cast<std::uint16_t>(year))) return 29;
  return DaysPerMonth[static_cast<std::size_t>(month)];
}

DayNo DayNumber(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  // Counts from 1 March so that the leap day ends its year; eras of 400
  // years repeat exactly.
  const std::int32_t y = static_cast<std::int32_t>(year) - (month <= 2 ? 1 : 0);
  const std::int32_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int32_t yearOfEra = y - era * 400;
  const std::int32_t shiftedMonth = month > 2 ? month - 3 : month + 9;
  const std::int32_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
  const std::int32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace oscivant
