// The words screen readers get for a chart and for a completed run.
#include "calc/chart_description.h"

#include <gtest/gtest.h>

#include "calc/chart_window.h"

namespace oscivant {
namespace {

CalculationRun RunOn(CalendarDate today, ChartMode mode, std::uint32_t cycle) {
  CalculationRun run;
  run.TodayYear = today.year;
  run.TodayMonth = today.month;
  run.TodayDay = today.day;
  run.Window = ComputeChartWindow(today.year, today.month, today.day);
  run.Mode = mode;
  run.Cycle = cycle;
  run.Title = ComposeChartTitle(run.Window, mode, cycle);
  return run;
}

TEST(ComposeChartDescription, NamesWhoseCyclesTheThreeMonthsAndToday) {
  const struct {
    const char* name;
    CalendarDate today;
    ChartMode mode;
    std::uint32_t cycle;
    const char* expected;
  } cases[] = {
      {"your cycles in one year",
       {2025, 8, 15},
       ChartMode::YourCycles,
       0,
       "Your physical, intellectual and emotional cycles in August, September and October 2025; "
       "today, 15 August 2025, is marked by a vertical line."},
      {"their cycles, the layout's spelling of May",
       {2025, 3, 1},
       ChartMode::TheirCycles,
       0,
       "Their physical, intellectual and emotional cycles in March, April and Mai 2025; "
       "today, 1 March 2025, is marked by a vertical line."},
      {"one cycle across the new year from November",
       {2025, 11, 30},
       ChartMode::OneCycle,
       2,
       "Your and their intellectual cycles in November, December 2025 and January 2026; "
       "today, 30 November 2025, is marked by a vertical line."},
      {"one cycle across the new year from December",
       {2023, 12, 31},
       ChartMode::OneCycle,
       3,
       "Your and their emotional cycles in December 2023, January and February 2024; "
       "today, 31 December 2023, is marked by a vertical line."},
      {"physical",
       {2024, 2, 29},
       ChartMode::OneCycle,
       1,
       "Your and their physical cycles in February, March and April 2024; "
       "today, 29 February 2024, is marked by a vertical line."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ComposeChartDescription(RunOn(c.today, c.mode, c.cycle)), c.expected);
  }
}

TEST(ComposeResultSummary, TheTitleThenTheFourFiguresInDisplayOrder) {
  CalculationRun run = RunOn({2025, 8, 15}, ChartMode::YourCycles, 0);
  run.Compatibility = {.Physical = 99, .Intellectual = 100, .Emotional = 0, .Average = 66};
  EXPECT_EQ(ComposeResultSummary(run),
            "Biorhythm chart from August to October 2025: Your cycles. Partner compatibility: "
            "Physical 99%, Intellectual 100%, Emotional 0%, Average 66%.");
}

}  // namespace
}  // namespace oscivant
