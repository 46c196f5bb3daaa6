// The Calculate command: one run from the two typed birth dates to the
// title, chart and compatibility shown in the window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/birth_date.h"
#include "calc/calendar.h"
#include "calc/chart_stages.h"
#include "calc/chart_window.h"
#include "calc/clock.h"
#include "calc/compatibility.h"
#include "calc/cycles.h"

namespace oscivant {

inline constexpr std::string_view kDateErrorCaption = "Date error";

// Values handed from step to step of one run. The command returns the
// finished record, so a caller can report what the run computed; the command
// itself keeps nothing of it.
struct CalculationRun {
  std::string TextYour;
  std::string TextTheir;
  DayNo BirthDayYour = 0;
  DayNo BirthDayTheir = 0;
  std::uint16_t TodayYear = 0;
  std::uint16_t TodayMonth = 0;
  std::uint16_t TodayDay = 0;
  ChartWindow Window;
  ChartMode Mode = ChartMode::YourCycles;
  std::uint32_t Cycle = 0;
  std::string Title;
  CompatibilityResult Compatibility;
};

// The chart of an accepted run drawn on chart stages: the background, then
// the curves; the command draws it so, and so does a window drawing it again.
void DrawRunChart(ChartStages& chart, std::int32_t width, std::int32_t height,
                  const CalculationRun& run);

// Everything the command needs of the window.
class CalculateView {
 public:
  virtual ~CalculateView() = default;
  virtual std::string BirthDateText(Person person) const = 0;
  virtual void FocusBirthDate(Person person) = 0;
  // Modal error message with one OK button; returns when it is closed.
  virtual void ShowErrorDialog(std::string_view caption, std::string_view text) = 0;
  virtual bool BiorhythmYourChecked() const = 0;
  virtual bool BiorhythmTheirChecked() const = 0;
  virtual std::uint32_t SelectedCycle() const = 0;
  virtual std::int32_t ChartWidth() const = 0;
  virtual std::int32_t ChartHeight() const = 0;
  virtual void SetTitle(std::string_view title) = 0;
  virtual ChartStages& Chart() = 0;
  // Shows the figure 0..100 in the label, written as the view writes a
  // percentage (PercentLabelText: "85%"), then makes it visible.
  virtual void ShowPercentLabel(CompatibilityItem item, std::int32_t percent) = 0;
  // Sets the bar's width, then makes it visible.
  virtual void ShowBar(CompatibilityItem item, std::int32_t width) = 0;
};

// Runs the command once to its end. Returns the run when both dates were
// accepted; nullopt after a refusal, when only the focus and the dialog
// have happened. The title is composed of words (English unless given).
std::optional<CalculationRun> CalculateCommand(CalculateView& view, const Clock& clock,
                                               const TitleWords& words = {});

}  // namespace oscivant
