// The three calendar months a chart covers, and the chart's title.
#pragma once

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

// cycle (1..3) is read only in OneCycle mode.
std::string ComposeChartTitle(const ChartWindow& window, ChartMode mode, std::uint32_t cycle);

}  // namespace oscivant
