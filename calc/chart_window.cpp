/*
 * Turns a date into a window of three whole calendar months, beginning with the date's own month,
 * and words such a window as a title. Stepping month by month gives three year and month pairs,
 * from which the day numbers and the month offsets are both derived. The title needs only the
 * window's first and last month and year.
 */
#include "calc/chart_window.h"

#include <cassert>

#include "calc/calendar.h"
#include "calc/cycles.h"
#include "calc/fill_pattern.h"

namespace oscivant {
namespace {

struct YearMonth {
  std::uint16_t year;
  std::uint16_t month;
};

YearMonth MonthAfter(YearMonth ym) {
  if (ym.month == 12) return {static_cast<std::uint16_t>(ym.year + 1), 1};
  return {ym.year, static_cast<std::uint16_t>(ym.month + 1)};
}

std::int32_t DaysIn(YearMonth ym) { return DaysOfMonth(ym.month, ym.year); }

}  // namespace

ChartWindow ComputeChartWindow(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  assert(month >= 1 && month <= 12);
  const YearMonth first{year, month};
  const YearMonth second = MonthAfter(first);
  const YearMonth third = MonthAfter(second);

  ChartWindow w;
  w.FirstYear = first.year;
  w.FirstMonth = first.month;
  w.LastYear = third.year;
  w.LastMonth = third.month;
  w.MonthStarts[0] = 1;
  // Starts are day indices counted from 1: a window from January 2025 has 1, 32 and 60, after
  // months of 31 and 28 days.
  w.MonthStarts[1] = static_cast<std::uint16_t>(DaysIn(first) + 1);
  w.MonthStarts[2] = static_cast<std::uint16_t>(w.MonthStarts[1] + DaysIn(second));
  w.FirstDay = DayNumber(first.year, first.month, 1);
  w.LastDay = DayNumber(third.year, third.month, static_cast<std::uint16_t>(DaysIn(third)));
  // Both end days belong to the window, hence the + 1: January to March 2025 gives 90.
  w.DayCount = w.LastDay - w.FirstDay + 1;
  // Index 1 is the first of today's month, so the day of the month is already today's index.
  w.TodayIndex = day;
  return w;
}

std::string ComposeChartTitle(const ChartWindow& window, ChartMode mode, std::uint32_t cycle,
                              const TitleWords& words) {
  assert(mode != ChartMode::OneCycle || (cycle >= 1 && cycle <= CycleNames.size()));
  const std::string& first = words.monthsAfterFrom[window.FirstMonth];
  const std::string& last = words.monthsAfterTo[window.LastMonth];
  const std::string lastYear = std::to_string(window.LastYear);
  const std::string range =
      window.FirstYear == window.LastYear
          ? FillPattern(words.withinYear, {first, last, lastYear})
          : FillPattern(words.acrossYears,
                        {first, std::to_string(window.FirstYear), last, lastYear});
  switch (mode) {
    case ChartMode::YourCycles:
      return FillPattern(words.yourCycles, {range});
    case ChartMode::TheirCycles:
      return FillPattern(words.theirCycles, {range});
    case ChartMode::OneCycle:
      break;
  }
  // Only OneCycle gets here, so cycle is not used as an index in the other modes.
  return FillPattern(words.oneCycle[cycle], {range});
}

}  // namespace oscivant
