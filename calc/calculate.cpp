/*
 * Checks the two typed birth dates, turns them into one run record and shows it in the view. Both
 * commands go through Run, which differs only in where the charted day comes from: the clock or
 * the caller. The record is filled as the steps proceed, since the title, chart and compatibility
 * each read fields set before them. A refused date leaves early, before the title, chart, labels
 * or bars are touched.
 */
#include "calc/calculate.h"

#include "calc/birth_date.h"
#include "calc/chart_day.h"

namespace oscivant {
namespace {

// All four labels first, then all four bars, each in display order.
void ShowCompatibility(CalculateView& view, const CompatibilityResult& c) {
  for (const CompatibilityEntry& e : CompatibilityItems)
    view.ShowPercentLabel(e.item, c.*e.percent);
  for (const CompatibilityEntry& e : CompatibilityItems)
    view.ShowBar(e.item, CompatibilityBarWidth(c.*e.percent));
}

// "Your" wins when both boxes are checked; with neither checked the chart shows one cycle for both
// persons.
ChartMode ReadChartMode(const CalculateView& view) {
  if (view.BiorhythmYourChecked()) return ChartMode::YourCycles;
  if (view.BiorhythmTheirChecked()) return ChartMode::TheirCycles;
  return ChartMode::OneCycle;
}

// The run, with the chart of chartDay when one is given (else today's).
ChartDayOutcome Run(CalculateView& view, const Clock& clock,
                    const std::optional<CalendarDate>& chartDay, const TitleWords& words) {
  CalculationRun run;
  // Each text is read once, so the checks and the day numbers work on the same strings.
  run.TextYour = view.BirthDateText(Person::You);
  run.TextTheir = view.BirthDateText(Person::Them);

  // Only the first refused date is reported; the focus tells which one.
  std::optional<Person> refused;
  if (!IsValidBirthDate(run.TextYour, clock)) {
    refused = Person::You;
  } else if (!IsValidBirthDate(run.TextTheir, clock)) {
    refused = Person::Them;
  }
  if (refused) {
    // Focus moves first because the dialog returns only once it is closed.
    view.FocusBirthDate(*refused);
    view.ShowErrorDialog(kDateErrorCaption, kDateErrorText);
    return {};
  }
  if (chartDay) {
    // Dates accepted for the real day can still be refused here, as the chosen day shifts the
    // allowed range.
    if (const auto refusal = CheckChartDay(*chartDay, run.TextYour, run.TextTheir))
      return {std::nullopt, refusal};
  }

  // Needs accepted texts, so it must stay below the checks.
  run.BirthDayYour = BirthDayNumber(run.TextYour);
  run.BirthDayTheir = BirthDayNumber(run.TextTheir);

  const CalendarDate today = chartDay ? *chartDay : clock.Today();
  run.TodayYear = today.year;
  run.TodayMonth = today.month;
  run.TodayDay = today.day;
  run.Window = ComputeChartWindow(today.year, today.month, today.day);
  run.Mode = ReadChartMode(view);
  // In the other modes Cycle stays 0 and is not read.
  if (run.Mode == ChartMode::OneCycle) run.Cycle = view.SelectedCycle();
  run.Title = ComposeChartTitle(run.Window, run.Mode, run.Cycle, words);
  view.SetTitle(run.Title);

  const std::int32_t width = view.ChartWidth();
  const std::int32_t height = view.ChartHeight();
  DrawRunChart(view.Chart(), width, height, run);

  run.Compatibility = PartnerCompatibility(run.BirthDayYour, run.BirthDayTheir);
  ShowCompatibility(view, run.Compatibility);
  return {std::move(run), std::nullopt};
}

}  // namespace

void DrawRunChart(ChartStages& chart, std::int32_t width, std::int32_t height,
                  const CalculationRun& run) {
  chart.DrawChartBackground(width, height, run.Window, run.Mode);
  chart.DrawCycleCurves(width, height, run.Window, run.BirthDayYour, run.BirthDayTheir, run.Mode,
                        run.Cycle);
}

std::optional<CalculationRun> CalculateCommand(CalculateView& view, const Clock& clock,
                                               const TitleWords& words) {
  // Without a chart day no refusal reason can arise, so dropping that half of the outcome loses
  // nothing.
  return Run(view, clock, std::nullopt, words).run;
}

ChartDayOutcome CalculateCommandOn(CalculateView& view, const Clock& clock, CalendarDate chartDay,
                                   const TitleWords& words) {
  return Run(view, clock, chartDay, words);
}

}  // namespace oscivant
