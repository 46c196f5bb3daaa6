// What every caller keeps today is asserted, so that a new caller breaking
// it stops instead of reading past a table or casting a value that does not
// fit. Built against the rules with their assertions kept, in every build.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "calc/calendar.h"
#include "calc/chart_window.h"
#include "calc/cycles.h"

namespace oscivant::tests {
namespace {

TEST(Preconditions, BrokenOnesStopTheProgram) {
  const ChartWindow window = ComputeChartWindow(2025, 6, 15);
  const struct {
    const char* name;
    std::function<void()> call;
    const char* assertion;
  } cases[] = {
      {"month 0", [] { DaysOfMonth(0, 2024); }, "month >= 1"},
      {"month 13", [] { DaysOfMonth(13, 2024); }, "month <= 12"},
      {"window of month 0", [] { ComputeChartWindow(2025, 0, 1); }, "month >= 1"},
      {"one-cycle title of cycle 0", [&] { ComposeChartTitle(window, ChartMode::OneCycle, 0); },
       "cycle >= 1"},
      {"one-cycle title of cycle 4", [&] { ComposeChartTitle(window, ChartMode::OneCycle, 4); },
       "cycle <= CycleNames"},
      {"month name 13", [] { (void)MonthNames[13]; }, "index <= N"},
      {"rounding NaN", [] { RoundHalfEven(std::numeric_limits<double>::quiet_NaN()); }, "isfinite"},
      {"rounding infinity", [] { RoundHalfEven(std::numeric_limits<double>::infinity()); },
       "isfinite"},
      {"rounding past 32 bits", [] { RoundHalfEven(4294967296.0); }, "whole <="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DEATH(c.call(), c.assertion);
  }
  // Outside OneCycle the cycle is not read, so any value passes.
  EXPECT_EQ(ComposeChartTitle(window, ChartMode::YourCycles, 0),
            "Biorhythm chart from June to August 2025: Your cycles.");
}

}  // namespace
}  // namespace oscivant::tests
