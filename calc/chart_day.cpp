/*
 * Moves and checks a chosen chart day, and reads one day of a finished run back as values and then
 * as a sentence. ReadChartDay takes its curves from CurvesOfMode and computes each from the run's
 * window and birth days; ComposeDayReading only formats that result, so wording can change without
 * touching the numbers.
 */
#include "calc/chart_day.h"

#include <cassert>

#include "calc/birth_date.h"
#include "calc/clock.h"
#include "calc/critical_days.h"
#include "calc/fill_pattern.h"

namespace oscivant {

// Works on a running month count, then cuts the day to the new month's length. 31 January 2025
// plus 1 gives 2025 * 12 + 0 + 1 = 24301, so year 2025, remainder 1, February, and day 28.
std::optional<CalendarDate> MonthsFrom(CalendarDate day, std::int32_t months) {
  // Months counted from January of year 0, so that the year follows.
  const std::int64_t index = std::int64_t{day.year} * 12 + (day.month - 1) + months;
  // Index 12 is January of year 1 and 120000 would be January 10000. Testing before the casts
  // keeps the index positive and the year within 16 bits.
  if (index < 12 || index >= std::int64_t{10000} * 12) return std::nullopt;
  const auto year = static_cast<std::uint16_t>(index / 12);
  const auto month = static_cast<std::uint16_t>(index % 12 + 1);
  const auto last = static_cast<std::uint16_t>(DaysOfMonth(month, year));
  return CalendarDate{year, month, day.day < last ? day.day : last};
}

std::optional<ChartDayRefusal> CheckChartDay(CalendarDate day, std::string_view textYour,
                                             std::string_view textTheir) {
  // A chart starting in November 9999 ends in January 10000 and is refused.
  if (ComputeChartWindow(day.year, day.month, day.day).LastYear > 9999)
    return ChartDayRefusal::PastCalendarEnd;
  // The fixed clock makes the validator treat the chosen day as today.
  const FixedClock onDay(day);
  if (!IsValidBirthDate(textYour, onDay)) return ChartDayRefusal::YourBirthDate;
  if (!IsValidBirthDate(textTheir, onDay)) return ChartDayRefusal::TheirBirthDate;
  return std::nullopt;
}

std::vector<CurveOfChart> CurvesOfMode(ChartMode mode, std::uint32_t cycle) {
  if (mode == ChartMode::OneCycle) {
    // Cycle numbers start at 1, so the 0 of a run in another mode must not get here.
    assert(cycle >= 1 && cycle <= CycleNames.size());
    return {{Person::You, cycle}, {Person::Them, cycle}};
  }
  const Person person = mode == ChartMode::YourCycles ? Person::You : Person::Them;
  std::vector<CurveOfChart> curves;
  for (std::uint32_t k = 1; k <= CycleNames.size(); ++k) curves.push_back({person, k});
  return curves;
}

ChartDayReading ReadChartDay(const CalculationRun& run, std::int32_t dayIndex) {
  assert(dayIndex >= 1 && dayIndex <= run.Window.DayCount);
  ChartDayReading reading;
  reading.dayIndex = dayIndex;
  const DayNo day = run.Window.FirstDay + (dayIndex - 1);
  reading.date = CalendarDateOf(day);
  for (const CurveOfChart& curve : CurvesOfMode(run.Mode, run.Cycle)) {
    const DayNo birthDay = curve.person == Person::You ? run.BirthDayYour : run.BirthDayTheir;
    CurveOnDay entry{curve};
    entry.value = CycleValue(CycleNames[curve.cycle],
                             DaysSinceBirth(run.Window.FirstDay, birthDay, dayIndex));
    entry.percent = RoundHalfEven(entry.value * 100);
    // Decided from the birth day and the date, not from the rounded percentage, so a shown 0% does
    // not by itself mean critical.
    entry.critical = CriticalCyclesOn(birthDay, day).Has(curve.cycle);
    reading.curves.push_back(entry);
  }
  return reading;
}

std::string ComposeDayReading(const ChartDayReading& reading, std::string_view dateText,
                              const DayReadingWords& words) {
  std::string curves;
  for (const CurveOnDay& entry : reading.curves) {
    if (!curves.empty()) curves += words.separator;
    const std::int32_t percent = entry.percent;
    // The sign comes from the words and the digits from the magnitude, so -28 gets the typographic
    // minus instead of the hyphen to_string would write; zero gets no sign.
    const std::string number = (percent > 0   ? words.plus
                                : percent < 0 ? words.minus
                                              : "") +
                               std::to_string(percent < 0 ? -percent : percent);
    curves += FillPattern(entry.critical ? words.criticalCurve : words.curve,
                          {words.persons[static_cast<std::size_t>(entry.curve.person)],
                           words.cycles[entry.curve.cycle], FillPattern(words.percent, {number})});
  }
  return FillPattern(words.day, {dateText, curves});
}

}  // namespace oscivant
