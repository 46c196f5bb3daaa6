/*
 * Checks charts drawn for a chosen day instead of today: stepping that day by months, refusing it,
 * running the calculation on it, and reading single days out of the finished run.
 * CalculateCommandOn works with two days, the clock's real one, on which the typed dates are
 * judged first, and the chart day, which must then suit both birth dates. The recording view logs
 * the calls made on it, so the tests see what the user was shown as well as what was returned. The
 * later tests take a run from CalculateCommand, pass it to ReadChartDay and hand that reading to
 * ComposeDayReading.
 */
#include "calc/chart_day.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/fake_view.h"

namespace oscivant::tests {
namespace {

// --- Moving by months ------------------------------------------------------

struct MonthsCase {
  CalendarDate from;
  std::int32_t months;
  // nullopt when the target month lies outside the years 1 to 9999.
  std::optional<CalendarDate> to;
};

TEST(MonthsFrom, KeepsTheDayOfTheMonthOrClampsItAndStopsAtTheFourDigitYears) {
  // The month is moved first and the day then cut to its length, so 31 January plus one month is
  // 28 or 29 February by the year. Thirteen months back from 31 August 2025 is July 2024, which
  // has a 31st, so nothing is cut. The last two rows would land in the years 10025 and -975.
  const std::vector<MonthsCase> cases = {
      {{2025, 8, 15}, 0, CalendarDate{2025, 8, 15}},
      {{2025, 8, 15}, 1, CalendarDate{2025, 9, 15}},
      {{2025, 8, 15}, -1, CalendarDate{2025, 7, 15}},
      {{2025, 12, 15}, 1, CalendarDate{2026, 1, 15}},
      {{2025, 1, 15}, -1, CalendarDate{2024, 12, 15}},
      {{2025, 1, 31}, 1, CalendarDate{2025, 2, 28}},
      {{2024, 1, 31}, 1, CalendarDate{2024, 2, 29}},
      {{2025, 3, 31}, -1, CalendarDate{2025, 2, 28}},
      {{2025, 5, 31}, 1, CalendarDate{2025, 6, 30}},
      {{2025, 8, 31}, -13, CalendarDate{2024, 7, 31}},
      {{2100, 3, 29}, -1, CalendarDate{2100, 2, 28}},
      {{1, 2, 1}, -1, CalendarDate{1, 1, 1}},
      {{9999, 11, 30}, 1, CalendarDate{9999, 12, 30}},
      {{1, 1, 1}, -1, std::nullopt},
      {{9999, 12, 31}, 1, std::nullopt},
      {{2025, 8, 15}, 12 * 8000, std::nullopt},
      {{2025, 8, 15}, -12 * 3000, std::nullopt},
  };
  for (const MonthsCase& c : cases) {
    SCOPED_TRACE(IsoDateText(c.from) + " by " + std::to_string(c.months));
    EXPECT_EQ(MonthsFrom(c.from, c.months), c.to);
  }
}

// --- Which chart days are refused -------------------------------------------

struct ChartDayCase {
  CalendarDate day;
  std::string you;
  std::string them;
  // nullopt means that the day can be charted.
  std::optional<ChartDayRefusal> refusal;
};

TEST(CheckChartDay, RefusesADayOnWhichABirthDateIsRefusedOrWhoseMonthsPassTheYear9999) {
  const std::string you = "12/05/1990";
  const std::string them = "03/03/1991";
  // Your date is judged before theirs: on 31 May 1990 neither passes, and the refusal names yours.
  // In 2091 the oldest birth year is 1991, so the 1990 date fails whoever holds it, as the swapped
  // row shows. A chart spans three months, so one from November 9999 would need January 10000; the
  // birth years 9950 and 9951 keep the hundred-year rule out of those rows.
  const std::vector<ChartDayCase> cases = {
      {{2025, 8, 15}, you, them, std::nullopt},
      // A birth month is refused as the current month.
      {{1990, 5, 31}, you, them, ChartDayRefusal::YourBirthDate},
      {{1990, 6, 1}, you, them, ChartDayRefusal::TheirBirthDate},
      {{1991, 3, 31}, you, them, ChartDayRefusal::TheirBirthDate},
      {{1991, 4, 1}, you, them, std::nullopt},
      // A hundred years after the birth year at most.
      {{2090, 12, 31}, you, them, std::nullopt},
      {{2091, 1, 1}, you, them, ChartDayRefusal::YourBirthDate},
      {{2091, 1, 1}, them, you, ChartDayRefusal::TheirBirthDate},
      // October to December 9999 is the last chart.
      {{9999, 10, 31}, "01/01/9950", "02/02/9951", std::nullopt},
      {{9999, 11, 1}, "01/01/9950", "02/02/9951", ChartDayRefusal::PastCalendarEnd},
      {{9999, 12, 31}, "01/01/9950", "02/02/9951", ChartDayRefusal::PastCalendarEnd},
  };
  for (const ChartDayCase& c : cases) {
    SCOPED_TRACE(IsoDateText(c.day) + " " + c.you + " " + c.them);
    EXPECT_EQ(CheckChartDay(c.day, c.you, c.them), c.refusal);
  }
}

// --- Calculate on a chosen day ----------------------------------------------

constexpr CalendarDate kRealDay{2025, 8, 15};

TEST(CalculateCommandOn, ChartsTheChosenDayAsTheCommandDoesWithThatDayAsToday) {
  // Both typed dates pass on the real day and on this one, so neither check cuts the run short.
  const CalendarDate chartDay{2024, 1, 10};
  RecordingView chosen("12/05/1990", "03/03/1991");
  const ChartDayOutcome outcome = CalculateCommandOn(chosen, FixedClock(kRealDay), chartDay);
  RecordingView onThatDay("12/05/1990", "03/03/1991");
  // The plain command with its clock set to the chart day is the yardstick; comparing the two logs
  // below covers the calls made on the view, not just the returned run.
  const std::optional<CalculationRun> reference = CalculateCommand(onThatDay, FixedClock(chartDay));

  ASSERT_TRUE(outcome.run.has_value());
  ASSERT_TRUE(reference.has_value());
  EXPECT_FALSE(outcome.refusal.has_value());
  EXPECT_EQ(outcome.run->Title, "Biorhythm chart from January to March 2024: Your cycles.");
  EXPECT_EQ(outcome.run->TodayYear, 2024);
  EXPECT_EQ(outcome.run->TodayMonth, 1);
  EXPECT_EQ(outcome.run->TodayDay, 10);
  // The index counts from 1 at the first day of the window, so 10 January has index 10.
  EXPECT_EQ(outcome.run->Window.TodayIndex, 10);
  EXPECT_EQ(outcome.run->Window.FirstDay, DayNumber(2024, 1, 1));
  EXPECT_EQ(outcome.run->Window.LastDay, DayNumber(2024, 3, 31));
  EXPECT_EQ(chosen.log, onThatDay.log);
  EXPECT_EQ(chosen.title, onThatDay.title);
}

TEST(CalculateCommandOn, JudgesTheTypedDatesOnTheRealDayFirst) {
  // Accepted on the chart day, refused on the real one: the usual refusal.
  RecordingView view("12/05/1990", "10/09/2025");
  // On 1 January 2026 the date 10/09/2025 would pass, as September is over by then; on 15 August
  // 2025 it is still to come.
  const ChartDayOutcome outcome = CalculateCommandOn(view, FixedClock(kRealDay), {2026, 1, 1});
  EXPECT_FALSE(outcome.run.has_value());
  // With neither a run nor a refusal, the outcome says that a typed date failed on the real day
  // and the view has already shown the error dialog.
  EXPECT_FALSE(outcome.refusal.has_value());
  const std::vector<std::string> expected = {
      "BirthDateText You", "BirthDateText Them", "FocusBirthDate Them",
      "ShowErrorDialog Date error | Birthdate specified is not valid!"};
  EXPECT_EQ(view.log, expected);
}

TEST(CalculateCommandOn, ADayThatRefusesABirthDateShowsNothingAndSaysWhy) {
  RecordingView view("12/05/1990", "03/03/1991");
  // In December 1990 the date of 12 May 1990 is fine, but 3 March 1991 has not come yet, so the
  // refusal names the other person.
  const ChartDayOutcome outcome = CalculateCommandOn(view, FixedClock(kRealDay), {1990, 12, 1});
  EXPECT_FALSE(outcome.run.has_value());
  EXPECT_EQ(outcome.refusal, ChartDayRefusal::TheirBirthDate);
  // The two reads of the typed texts are the whole log: no dialog and no change of focus. The
  // caller learns the reason from the refusal.
  const std::vector<std::string> expected = {"BirthDateText You", "BirthDateText Them"};
  EXPECT_EQ(view.log, expected);
  EXPECT_EQ(view.title, "Biorhythm charts.");
}

// --- A day read out ---------------------------------------------------------

// Born on 1 July 2025, charted from 1 August 2025: day index i is day 30 + i
// of the life.
CalculationRun RunOf(const std::string& you, const std::string& them, ChartMode mode,
                     std::uint32_t cycle = 1) {
  RecordingView view(you, them);
  // For OneCycle both flags stay false, and the selected cycle decides the chart.
  view.yourChecked = mode == ChartMode::YourCycles;
  view.theirChecked = mode == ChartMode::TheirCycles;
  view.selectedCycle = cycle;
  // The optional is dereferenced unchecked, so callers must pass dates accepted on kRealDay.
  // 01/07/2025 qualifies because July is the last full month before it.
  return *CalculateCommand(view, FixedClock(kRealDay));
}

struct DayCase {
  std::int32_t index;
  CalendarDate date;
  // In cycle order: physical, intellectual, emotional, with periods of 23, 33 and 28 days.
  std::vector<std::int32_t> percents;
  std::vector<bool> critical;
};

TEST(ReadChartDay, GivesEachCurvesRoundedPercentAndItsCriticalDayByTheListsRule) {
  const CalculationRun run = RunOf("01/07/2025", "03/03/1991", ChartMode::YourCycles);
  // Each percent is 100 times the sine of life day over period, rounded: day 31 is 8/23 into its
  // second physical turn, which gives 82. Curves also cross zero half a period in. With 28 days
  // that is a whole day, as on day 42; with 23 or 33 it falls between two days, and the earlier
  // one counts as critical. Index 92 is the last day of the window, 31 + 30 + 31.
  const std::vector<DayCase> cases = {
      // Life day 31: sin of 31/23, 31/33, 31/28 of a turn.
      {1, {2025, 8, 1}, {82, -37, 62}, {false, false, false}},
      // Day 33: the intellectual zero; day 34 a physical zero crossing
      // between it and the next (2 t mod 23 = 22), at +14%.
      {3, {2025, 8, 3}, {40, 0, 90}, {false, true, false}},
      {4, {2025, 8, 4}, {14, 19, 97}, {true, false, false}},
      // Day 35: the emotional top; day 42 its zero, day 49 its bottom and
      // an intellectual crossing (2 t mod 33 = 32).
      {5, {2025, 8, 5}, {-14, 37, 100}, {false, false, false}},
      {12, {2025, 8, 12}, {-89, 99, 0}, {false, false, true}},
      {19, {2025, 8, 19}, {73, 10, -100}, {false, true, false}},
      {92, {2025, 10, 31}, {94, -95, 78}, {false, false, false}},
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE("day index " + std::to_string(c.index));
    const ChartDayReading reading = ReadChartDay(run, c.index);
    EXPECT_EQ(reading.dayIndex, c.index);
    EXPECT_EQ(reading.date, c.date);
    // The loop indexes the curves, so a wrong count has to stop the test here.
    ASSERT_EQ(reading.curves.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(reading.curves[k].curve.person, Person::You);
      // Cycles count from 1, and CycleNames is indexed the same way.
      EXPECT_EQ(reading.curves[k].curve.cycle, k + 1);
      EXPECT_EQ(reading.curves[k].percent, c.percents[k]) << CycleNames[k + 1];
      EXPECT_EQ(reading.curves[k].critical, c.critical[k]) << CycleNames[k + 1];
    }
  }
}

TEST(ReadChartDay, AOneCycleChartReadsYouThenThem) {
  // Both persons share cycle 3 here, so different birth dates are what sets the two curves apart.
  const CalculationRun run = RunOf("01/07/2025", "01/06/2025", ChartMode::OneCycle, 3);
  const ChartDayReading reading = ReadChartDay(run, 5);
  ASSERT_EQ(reading.curves.size(), 2u);
  EXPECT_EQ(reading.curves[0].curve.person, Person::You);
  EXPECT_EQ(reading.curves[1].curve.person, Person::Them);
  EXPECT_EQ(reading.curves[0].curve.cycle, 3u);
  EXPECT_EQ(reading.curves[1].curve.cycle, 3u);
  // Life days 35 and 65 of the emotional cycle: its top, and 9/28 of a turn.
  EXPECT_EQ(reading.curves[0].percent, 100);
  EXPECT_EQ(reading.curves[1].percent, 90);
}

TEST(ComposeDayReading, SignsEachPercentageAndMarksACriticalDay) {
  const CalculationRun run = RunOf("01/07/2025", "03/03/1991", ChartMode::YourCycles);
  // Indices 4 and 12 cover a plus, a minus and a zero, which takes no sign, and a critical mark
  // both in the middle and at the end of the list. The minus is the character U+2212, not a
  // hyphen.
  EXPECT_EQ(ComposeDayReading(ReadChartDay(run, 4), "Monday, 4 August 2025"),
            "Monday, 4 August 2025. You, Physical: +14%, critical day; You, Intellectual: "
            "+19%; You, Emotional: +97%.");
  EXPECT_EQ(ComposeDayReading(ReadChartDay(run, 12), "D"),
            "D. You, Physical: \u221289%; You, Intellectual: +99%; You, Emotional: 0%, "
            "critical day.");

  DayReadingWords words;
  // These patterns turn the default order round, so the places show: %1 and %2 are the date and
  // the list of curves here, and person, cycle and percentage are %1 to %3 of a curve.
  words.day = "<%2> %1";
  words.curve = "%3 %2 %1";
  words.criticalCurve = "%3 %2 %1 !";
  words.separator = " | ";
  // The second % has no digit after it and stays as text. The number comes without its sign, and
  // plus or minus is put in front of the filled pattern: 14 becomes "p14 %".
  words.percent = "%1 %";
  words.plus = "p";
  words.minus = "m";
  words.persons = {{"Du", "Sie"}};
  words.cycles = {{"K", "G", "S"}};
  // The birth dates are swapped, so Them was born on 1 July 2025 and the figures match those of
  // the earlier table.
  const CalculationRun theirs = RunOf("03/03/1991", "01/07/2025", ChartMode::TheirCycles);
  EXPECT_EQ(ComposeDayReading(ReadChartDay(theirs, 4), "4.8.", words),
            "<p14 % K Sie ! | p19 % G Sie | p97 % S Sie> 4.8.");
  EXPECT_EQ(ComposeDayReading(ReadChartDay(theirs, 5), "5.8.", words),
            "<m14 % K Sie | p37 % G Sie | p100 % S Sie> 5.8.");
}

}  // namespace
}  // namespace oscivant::tests
