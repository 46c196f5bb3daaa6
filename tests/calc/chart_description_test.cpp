// The words screen readers get for a chart and for a completed run.
#include "calc/chart_description.h"

#include <gtest/gtest.h>

#include "calc/chart_window.h"

namespace oscivant {
namespace {

// Builds a run by hand, without a view, birth dates or validation. Fields not set here, such as
// the compatibility figures, must be filled in by a test that needs them.
CalculationRun RunOn(CalendarDate today, ChartMode mode, std::uint32_t cycle) {
  CalculationRun run;
  run.TodayYear = today.year;
  run.TodayMonth = today.month;
  run.TodayDay = today.day;
  run.Window = ComputeChartWindow(today.year, today.month, today.day);
  run.Mode = mode;
  run.Cycle = cycle;
  // The title is composed from the window, so the window has to be computed first.
  run.Title = ComposeChartTitle(run.Window, mode, cycle);
  return run;
}

TEST(ComposeChartDescription, NamesWhoseCyclesTheThreeMonthsAndToday) {
  // A year is named once for the months that share it. That gives three forms: one year for a
  // start from January to October, a break after the second month from November, and a break after
  // the first from December. The one-cycle rows go through the cycles 1 to 3, each with its own
  // adjective.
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

TEST(ComposeChartDescription, AChosenDayIsNotCalledToday) {
  const struct {
    ChartMode mode;
    std::uint32_t cycle;
    // The date is the same in each row, so what varies is the sentence for the mode and the cycle.
    const char* expected;
  } cases[] = {
      {ChartMode::YourCycles, 0,
       "Your physical, intellectual and emotional cycles in July, August and September 2025; the "
       "chosen day, 15 July 2025, is marked by a vertical line."},
      {ChartMode::TheirCycles, 0,
       "Their physical, intellectual and emotional cycles in July, August and September 2025; the "
       "chosen day, 15 July 2025, is marked by a vertical line."},
      {ChartMode::OneCycle, 1,
       "Your and their physical cycles in July, August and September 2025; the chosen day, 15 "
       "July 2025, is marked by a vertical line."},
      {ChartMode::OneCycle, 2,
       "Your and their intellectual cycles in July, August and September 2025; the chosen day, 15 "
       "July 2025, is marked by a vertical line."},
      {ChartMode::OneCycle, 3,
       "Your and their emotional cycles in July, August and September 2025; the chosen day, 15 "
       "July 2025, is marked by a vertical line."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    const CalculationRun run = RunOn({2025, 7, 15}, c.mode, c.cycle);
    // The last argument tells whether the marked day was chosen. The empty braces take the default
    // words, as the calls with the run alone do.
    EXPECT_EQ(ComposeChartDescription(run, {}, true), c.expected);
    // With false the same run must still speak of today, so the wording follows the flag and not
    // the date in the run.
    EXPECT_NE(ComposeChartDescription(run, {}, false).find("; today, 15 July 2025, is marked"),
              std::string::npos);
  }
}

TEST(ComposeResultSummary, TheTitleThenTheFourFiguresInDisplayOrder) {
  CalculationRun run = RunOn({2025, 8, 15}, ChartMode::YourCycles, 0);
  // The figures are set by hand and need not belong to any pair of birth dates; the summary
  // repeats them as they stand. 100 and 0 cover both ends of the range.
  run.Compatibility = {.Physical = 99, .Intellectual = 100, .Emotional = 0, .Average = 66};
  EXPECT_EQ(ComposeResultSummary(run),
            "Biorhythm chart from August to October 2025: Your cycles. Partner compatibility: "
            "Physical 99%, Intellectual 100%, Emotional 0%, Average 66%.");
}

// Another language's sentences: each mode's, the three month patterns, the
// date with its own month forms, and the summary's pieces.
TEST(ComposeChartDescription, TakesGivenSentencesAndMonthForms) {
  DescriptionWords words;
  // In the sentences %1 is the list of months and %2 the date. The one-cycle sentences start with
  // their own number, so a wrong pick shows: cycle 2 must give "2(...)".
  words.yourCycles = "Y(%1|%2)";
  words.theirCycles = "T(%1|%2)";
  words.oneCycle = {{"1(%1|%2)", "2(%1|%2)", "3(%1|%2)"}};
  // Within one year, %1 to %3 are the months and %4 the year. The other two patterns number their
  // places in the order of the English sentence, each year after its months: with the break after
  // the first month, %2 is the first year and %5 the second, so December 2025 gives "2025: l12;
  // 2026: l1 l2".
  words.monthsWithinYear = "%4: %1 %2 %3";
  words.monthsAfterFirst = "%2: %1; %5: %3 %4";
  words.monthsAfterSecond = "%3: %1 %2; %5: %4";
  words.dates.date = "%3-%2-%1";
  // Stands in for the number when the day is the first of a month, as in the row for 1 January
  // 2026, which ends in "d1-I".
  words.dates.firstDay = "I";
  for (std::size_t m = 1; m <= 12; ++m) {
    // The months of the list get an l and those of the date a d, so a form taken from the wrong
    // table would show up in the result.
    words.listMonths.items[m - 1] = "l" + std::to_string(m);
    words.dates.months.items[m - 1] = "d" + std::to_string(m);
  }
  const struct {
    CalendarDate today;
    ChartMode mode;
    std::uint32_t cycle;
    const char* expected;
  } cases[] = {
      {{2025, 8, 15}, ChartMode::YourCycles, 0, "Y(2025: l8 l9 l10|2025-d8-15)"},
      {{2025, 12, 3}, ChartMode::TheirCycles, 0, "T(2025: l12; 2026: l1 l2|2025-d12-3)"},
      {{2025, 11, 30}, ChartMode::OneCycle, 2, "2(2025: l11 l12; 2026: l1|2025-d11-30)"},
      {{2026, 1, 1}, ChartMode::OneCycle, 3, "3(2026: l1 l2 l3|2026-d1-I)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ComposeChartDescription(RunOn(c.today, c.mode, c.cycle), words), c.expected);
  }

  // %1 is the title and %2 the joined figures; within a figure %1 is the name and %2 the
  // percentage. Both patterns are reversed here to prove that the places are followed.
  words.summary = "%2 <- %1";
  words.figure = "%2 %1";
  words.figureSeparator = " / ";
  words.figureNames = {{"K", "G", "S", "D"}};
  CalculationRun run = RunOn({2025, 8, 15}, ChartMode::YourCycles, 0);
  // The summary takes the title from the run as it is, so a title in another language has to be
  // put there beforehand.
  run.Title = "Titel";
  // Given in the order of figureNames: physical, intellectual, emotional, average.
  run.Compatibility = {99, 100, 98, 99};
  EXPECT_EQ(ComposeResultSummary(run, words), "99% K / 100% G / 98% S / 99% D <- Titel");
}

}  // namespace
}  // namespace oscivant
