// What a chart and a completed run show, in words, for people who cannot see
// the window: screen readers get these as descriptions.
#pragma once

#include <array>
#include <string>

#include "calc/calculate.h"
#include "calc/chart_window.h"
#include "calc/one_based.h"
#include "calc/prose_date.h"

namespace oscivant {

// The words of both texts, English unless the layer that formats gives
// another language's: whole sentences with numbered places.
struct DescriptionWords {
  // Whose cycles, with %1 the three months and %2 today's date.
  std::string yourCycles =
      "Your physical, intellectual and emotional cycles in %1; today, %2, is marked by a "
      "vertical line.";
  std::string theirCycles =
      "Their physical, intellectual and emotional cycles in %1; today, %2, is marked by a "
      "vertical line.";
  OneBasedTable<std::string, 3> oneCycle{
      {"Your and their physical cycles in %1; today, %2, is marked by a vertical line.",
       "Your and their intellectual cycles in %1; today, %2, is marked by a vertical line.",
       "Your and their emotional cycles in %1; today, %2, is marked by a vertical line."}};
  // The same when the day marked is one the user chose instead of today.
  std::string chosenYourCycles =
      "Your physical, intellectual and emotional cycles in %1; the chosen day, %2, is marked by a "
      "vertical line.";
  std::string chosenTheirCycles =
      "Their physical, intellectual and emotional cycles in %1; the chosen day, %2, is marked by "
      "a vertical line.";
  OneBasedTable<std::string, 3> chosenOneCycle{
      {"Your and their physical cycles in %1; the chosen day, %2, is marked by a vertical line.",
       "Your and their intellectual cycles in %1; the chosen day, %2, is marked by a vertical "
       "line.",
       "Your and their emotional cycles in %1; the chosen day, %2, is marked by a vertical line."}};
  // The three months %1, %2, %3 of one year %4; or with the year changing
  // after the first month (%1 %2, then %3 and %4 of %5) or after the second
  // (%1 and %2 of %3, then %4 of %5).
  std::string monthsWithinYear = "%1, %2 and %3 %4";
  std::string monthsAfterFirst = "%1 %2, %3 and %4 %5";
  std::string monthsAfterSecond = "%1, %2 %3 and %4 %5";
  OneBasedTable<std::string, 12> listMonths = OwnedWords(MonthNames);
  // Today's date, written out.
  DateWords dates;
  // %1 the title, %2 the figures, each "%1 %2" (name, percentage) joined by
  // figureSeparator; names in the order of CompatibilityItems.
  std::string summary = "%1 Partner compatibility: %2.";
  std::string figure = "%1 %2";
  std::string figureSeparator = ", ";
  std::array<std::string, 4> figureNames{{"Physical", "Intellectual", "Emotional", "Average"}};
  friend bool operator==(const DescriptionWords&, const DescriptionWords&) = default;
};

// Whose cycles or which cycle, the three months and today's marked date, e.g.
// "Your physical, intellectual and emotional cycles in August, September and
// October 2025; today, 15 August 2025, is marked by a vertical line."
// chosenDay: the run's day is one the user chose, not today.
std::string ComposeChartDescription(const CalculationRun& run, const DescriptionWords& words = {},
                                    bool chosenDay = false);

// The title and the four compatibility figures in display order, e.g.
// "Biorhythm chart from ... cycles. Partner compatibility: Physical 99%,
// Intellectual 100%, Emotional 99%, Average 99%."
std::string ComposeResultSummary(const CalculationRun& run, const DescriptionWords& words = {});

}  // namespace oscivant
