// The three calendar months a chart covers, and the chart's title.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calendar.h"
#include "calc/one_based.h"

namespace oscivant {

enum class ChartMode { YourCycles, TheirCycles, OneCycle };

inline constexpr OneBasedTable<std::string_view, 12> MonthNames{
    {"January", "February", "March", "April", "Mai", "June", "July", "August", "September",
     "October", "November", "December"}};

// Day index i (1..DayCount) stands for the date FirstDay + (i - 1).
struct ChartWindow {
  std::uint16_t FirstYear = 0;
  std::uint16_t FirstMonth = 0;
  std::uint16_t LastYear = 0;
  std::uint16_t LastMonth = 0;
  DayNo FirstDay = 0;
  DayNo LastDay = 0;
  std::int32_t DayCount = 0;
  std::uint16_t MonthStarts[3] = {0, 0, 0};
  std::uint16_t TodayIndex = 0;
};

// Today's month and the two after it.
ChartWindow ComputeChartWindow(std::uint16_t year, std::uint16_t month, std::uint16_t day);

// A table of words that another language can replace.
template <std::size_t N>
OneBasedTable<std::string, N> OwnedWords(const OneBasedTable<std::string_view, N>& words) {
  OneBasedTable<std::string, N> owned;
  for (std::size_t i = 0; i < N; ++i) owned.items[i] = std::string(words.items[i]);
  return owned;
}

// The words of the chart's title, English unless the layer that formats
// gives another language's: whole patterns, so each language orders its
// words, and the months in the forms they take after "from" and "to".
struct TitleWords {
  // %1 the first month, %2 the last, %3 their year.
  std::string withinYear = "Biorhythm chart from %1 to %2 %3";
  // %1 the first month, %2 its year, %3 the last month, %4 its year.
  std::string acrossYears = "Biorhythm chart from %1 %2 to %3 %4";
  // %1 the range above, for each mode; oneCycle by cycle (1..3).
  std::string yourCycles = "%1: Your cycles.";
  std::string theirCycles = "%1: Their cycles.";
  OneBasedTable<std::string, 3> oneCycle{
      {"%1: Physical cycle.", "%1: Intellectual cycle.", "%1: Emotional cycle."}};
  OneBasedTable<std::string, 12> monthsAfterFrom = OwnedWords(MonthNames);
  OneBasedTable<std::string, 12> monthsAfterTo = OwnedWords(MonthNames);
  friend bool operator==(const TitleWords&, const TitleWords&) = default;
};

// cycle (1..3) is read only in OneCycle mode. The first month's year is
// named only when the window crosses into the next year.
std::string ComposeChartTitle(const ChartWindow& window, ChartMode mode, std::uint32_t cycle,
                              const TitleWords& words = {});

}  // namespace oscivant
