// A chart made for a chosen day instead of today, and one day of a chart
// read out: its date and each curve's value, for the pointer and for
// reading the chart day by day.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculate.h"
#include "calc/calendar.h"
#include "calc/chart_window.h"
#include "calc/cycles.h"

namespace oscivant {

// day moved by months (negative: back), the day of the month kept where
// the new month has it, else its last day. Nothing outside the years
// 1..9999.
std::optional<CalendarDate> MonthsFrom(CalendarDate day, std::int32_t months);

// Why a chart cannot be made for a chosen day with two birth dates that
// were accepted on the real day: a birth date is refused on it, as
// oscivant-chart --today refuses it, or its three months run past
// 9999-12-31, the last date written with four digits.
enum class ChartDayRefusal { YourBirthDate, TheirBirthDate, PastCalendarEnd };
std::optional<ChartDayRefusal> CheckChartDay(CalendarDate day, std::string_view textYour,
                                             std::string_view textTheir);

// The Calculate command for a chart of a chosen day: the typed dates are
// judged on the real day (clock), as always; once accepted, the chart,
// title and critical days are those of chartDay. A chart day that
// CheckChartDay refuses ends the run before anything is shown, with its
// reason and no run.
struct ChartDayOutcome {
  std::optional<CalculationRun> run;
  std::optional<ChartDayRefusal> refusal;
};
ChartDayOutcome CalculateCommandOn(CalculateView& view, const Clock& clock, CalendarDate chartDay,
                                   const TitleWords& words = {});

// Days from a birth day to day index i (1..) of a window starting on firstDay.
constexpr std::int32_t DaysSinceBirth(DayNo firstDay, DayNo birthDay, std::int32_t dayIndex) {
  return (firstDay - birthDay) + (dayIndex - 1);
}

// Whose cycle a curve shows.
struct CurveOfChart {
  Person person = Person::You;
  std::uint32_t cycle = 1;  // 1..3
};
// The curves a chart mode shows, in drawing order: the three cycles of one
// person, or one cycle (1..3, read only in OneCycle mode) of you, then them.
std::vector<CurveOfChart> CurvesOfMode(ChartMode mode, std::uint32_t cycle);

// One curve on one day: the value it is drawn from, as a whole percentage
// (value x 100, rounded), and whether the day is critical for that cycle by
// the rule of the critical-day lists.
struct CurveOnDay {
  CurveOfChart curve;
  double value = 0;
  std::int32_t percent = 0;
  bool critical = false;
};
struct ChartDayReading {
  std::int32_t dayIndex = 0;
  CalendarDate date;
  std::vector<CurveOnDay> curves;
};

// Day index 1..run.Window.DayCount of an accepted run.
ChartDayReading ReadChartDay(const CalculationRun& run, std::int32_t dayIndex);

// The words of a day read out, English unless the layer that formats gives
// another language's.
struct DayReadingWords {
  // %1 the date, %2 the curves joined by separator.
  std::string day = "%1. %2.";
  // %1 the person, %2 the cycle, %3 the percentage.
  std::string curve = "%1, %2: %3";
  std::string criticalCurve = "%1, %2: %3, critical day";
  std::string separator = "; ";
  // %1 the signed number.
  std::string percent = "%1%";
  std::string plus = "+";
  std::string minus = "\u2212";
  OneBasedTable<std::string, 2> persons{
      {std::string(PersonWords[1].name), std::string(PersonWords[2].name)}};
  OneBasedTable<std::string, 3> cycles = OwnedWords(CycleNames);
  friend bool operator==(const DayReadingWords&, const DayReadingWords&) = default;
};

// e.g. "Friday, 15 August 2025. You, Physical: +52%; You, Intellectual:
// −28%; You, Emotional: 0%, critical day." with dateText as given.
std::string ComposeDayReading(const ChartDayReading& reading, std::string_view dateText,
                              const DayReadingWords& words = {});

}  // namespace oscivant
