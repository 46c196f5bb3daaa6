/*
 * Puts a finished run into sentences by filling the patterns of DescriptionWords. The chart
 * description picks a pattern by mode and inserts the three months and the marked date; the
 * summary joins the title with the compatibility figures. Nothing is recomputed, so the texts
 * agree with the run they are given.
 */
#include "calc/chart_description.h"

#include <cassert>

#include "calc/chart_window.h"
#include "calc/compatibility.h"
#include "calc/cycles.h"
#include "calc/fill_pattern.h"

namespace oscivant {
namespace {

std::string Year(std::uint16_t year) { return std::to_string(year); }

// "August, September and October 2025", each year named where it changes.
std::string ThreeMonths(const ChartWindow& window, const DescriptionWords& words) {
  const std::uint16_t first = window.FirstMonth;
  // Wraps December to January: 8 gives 9, 11 gives 12, and 12 gives 12 % 12 + 1 = 1.
  const std::uint16_t second = static_cast<std::uint16_t>(first % 12 + 1);
  const std::string& a = words.listMonths[first];
  const std::string& b = words.listMonths[second];
  const std::string& c = words.listMonths[window.LastMonth];
  // Starting in December, the year changes after the first month: "December 2025, January and
  // February 2026".
  if (first == 12)
    return FillPattern(words.monthsAfterFirst,
                       {a, Year(window.FirstYear), b, c, Year(window.LastYear)});
  // Starting in November, it changes after the second: "November, December 2025 and January 2026".
  if (first == 11)
    return FillPattern(words.monthsAfterSecond,
                       {a, b, Year(window.FirstYear), c, Year(window.LastYear)});
  return FillPattern(words.monthsWithinYear, {a, b, c, Year(window.LastYear)});
}

}  // namespace

std::string ComposeChartDescription(const CalculationRun& run, const DescriptionWords& words,
                                    bool chosenDay) {
  // Preset to the YourCycles pattern, which is why that case below only breaks.
  const std::string* pattern = chosenDay ? &words.chosenYourCycles : &words.yourCycles;
  switch (run.Mode) {
    case ChartMode::YourCycles:
      break;
    case ChartMode::TheirCycles:
      pattern = chosenDay ? &words.chosenTheirCycles : &words.theirCycles;
      break;
    case ChartMode::OneCycle:
      assert(run.Cycle >= 1 && run.Cycle <= CycleNames.size());
      pattern = chosenDay ? &words.chosenOneCycle[run.Cycle] : &words.oneCycle[run.Cycle];
      break;
  }
  // The Today fields already hold the chosen day when the run was made for one; chosenDay alters
  // the wording alone.
  const std::string today = ProseDate({run.TodayYear, run.TodayMonth, run.TodayDay}, words.dates);
  return FillPattern(*pattern, {ThreeMonths(run.Window, words), today});
}

std::string ComposeResultSummary(const CalculationRun& run, const DescriptionWords& words) {
  std::string figures;
  for (std::size_t k = 0; k < CompatibilityItems.size(); ++k) {
    // The same k selects the value here and its name in figureNames, so both must keep one order.
    const CompatibilityEntry& entry = CompatibilityItems[k];
    if (k > 0) figures.append(words.figureSeparator);
    figures.append(FillPattern(
        words.figure, {words.figureNames[k], PercentLabelText(run.Compatibility.*entry.percent)}));
  }
  return FillPattern(words.summary, {run.Title, figures});
}

}  // namespace oscivant
