#include "calc/chart_description.h"

#include <cassert>
#include <cctype>

#include "calc/chart_window.h"
#include "calc/compatibility.h"
#include "calc/cycles.h"

namespace oscivant {
namespace {

std::string Lowercase(std::string_view name) {
  std::string text(name);
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Month(std::uint16_t month) { return std::string(MonthNames[month]); }

// "August, September and October 2025", each year named where it changes.
std::string ThreeMonths(const ChartWindow& window) {
  const std::uint16_t first = window.FirstMonth;
  const std::uint16_t second = static_cast<std::uint16_t>(first % 12 + 1);
  const std::uint16_t secondYear =
      static_cast<std::uint16_t>(first == 12 ? window.FirstYear + 1 : window.FirstYear);
  std::string text = Month(first);
  if (window.FirstYear != secondYear) text.append(" ").append(std::to_string(window.FirstYear));
  text.append(", ").append(Month(second));
  if (secondYear != window.LastYear) text.append(" ").append(std::to_string(secondYear));
  text.append(" and ").append(Month(window.LastMonth)).append(" ");
  return text.append(std::to_string(window.LastYear));
}

}  // namespace

std::string ComposeChartDescription(const CalculationRun& run) {
  std::string text;
  switch (run.Mode) {
    case ChartMode::YourCycles:
      text = "Your physical, intellectual and emotional cycles";
      break;
    case ChartMode::TheirCycles:
      text = "Their physical, intellectual and emotional cycles";
      break;
    case ChartMode::OneCycle:
      assert(run.Cycle >= 1 && run.Cycle <= CycleNames.size());
      text = "Your and their " + Lowercase(CycleNames[run.Cycle]) + " cycles";
      break;
  }
  text.append(" in ").append(ThreeMonths(run.Window));
  text.append("; today, ").append(std::to_string(run.TodayDay)).append(" ");
  text.append(Month(run.TodayMonth)).append(" ").append(std::to_string(run.TodayYear));
  return text.append(", is marked by a vertical line.");
}

std::string ComposeResultSummary(const CalculationRun& run) {
  std::string text = run.Title + " Partner compatibility:";
  const char* separator = " ";
  for (const CompatibilityEntry& entry : CompatibilityItems) {
    text.append(separator).append(entry.name).append(" ");
    text.append(PercentLabelText(run.Compatibility.*entry.percent));
    separator = ", ";
  }
  return text.append(".");
}

}  // namespace oscivant
