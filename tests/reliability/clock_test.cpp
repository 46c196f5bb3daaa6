// Today's date is read afresh by every validation and every Calculate run,
// so a program left open across midnight follows the new day.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "calc/birth_date.h"
#include "calc/calculate.h"
#include "calc/calendar.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_view.h"

namespace oscivant::tests {
namespace {

using FakeView = RecordingView;

constexpr CalendarDate kNewYearsEve{2025, 12, 31};
constexpr CalendarDate kNewYearsDay{2026, 1, 1};

TEST(ClockTest, IsValidBirthDateReadsTheClockOnEveryCall) {
  FakeClock clock({2025, 6, 15});
  EXPECT_FALSE(IsValidBirthDate("15/06/2025", clock));  // the current month
  EXPECT_EQ(clock.Reads(), 1);
  clock.Set({2025, 7, 1});
  EXPECT_TRUE(IsValidBirthDate("15/06/2025", clock));
  EXPECT_EQ(clock.Reads(), 2);
  clock.Set({2026, 1, 1});
  EXPECT_TRUE(IsValidBirthDate("15/06/2025", clock));
  clock.Set({2125, 1, 1});
  EXPECT_TRUE(IsValidBirthDate("15/06/2025", clock));
  clock.Set({2126, 1, 1});
  EXPECT_FALSE(IsValidBirthDate("15/06/2025", clock));
  EXPECT_EQ(clock.Reads(), 5);
}

struct Midnight {
  std::string_view name;
  CalendarDate before;
  CalendarDate after;
  std::string_view titleBefore;
  std::string_view titleAfter;
  std::int32_t dayCountAfter;
};

class MidnightTest : public testing::TestWithParam<Midnight> {};

TEST_P(MidnightTest, SecondRunShowsTheNewDay) {
  const Midnight& row = GetParam();
  FakeClock clock(row.before);
  FakeView view("12/05/1990", "03/11/1988");

  const auto first = CalculateCommand(view, clock);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(view.title, row.titleBefore);
  EXPECT_EQ(first->Window.TodayIndex, row.before.day);

  clock.Set(row.after);
  const auto second = CalculateCommand(view, clock);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(view.title, row.titleAfter);
  EXPECT_EQ(second->Window.TodayIndex, row.after.day);
  EXPECT_EQ(second->Window.FirstYear, row.after.year);
  EXPECT_EQ(second->Window.FirstMonth, row.after.month);
  EXPECT_EQ(second->Window.FirstDay, DayNumber(row.after.year, row.after.month, 1));
  EXPECT_EQ(second->Window.DayCount, row.dayCountAfter);
  EXPECT_EQ(second->TodayYear, row.after.year);
  EXPECT_EQ(second->TodayDay, row.after.day);

  // The chart was drawn with the window of each run, not a kept one.
  ASSERT_EQ(view.stages.backgrounds.size(), 2u);
  ASSERT_EQ(view.stages.curves.size(), 2u);
  EXPECT_EQ(view.stages.backgrounds[1].window.TodayIndex, row.after.day);
  EXPECT_EQ(view.stages.curves[1].window.FirstDay, second->Window.FirstDay);
  EXPECT_EQ(view.stages.backgrounds[0].window.TodayIndex, row.before.day);
  // The compatibility depends on the birth dates only.
  EXPECT_EQ(first->Compatibility, second->Compatibility);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, MidnightTest,
    testing::Values(Midnight{"WithinMonth",
                             {2025, 6, 14},
                             {2025, 6, 15},
                             "Biorhythm chart from June to August 2025: Your cycles.",
                             "Biorhythm chart from June to August 2025: Your cycles.",
                             92},
                    Midnight{"EndOfJanuary",
                             {2025, 1, 31},
                             {2025, 2, 1},
                             "Biorhythm chart from January to March 2025: Your cycles.",
                             "Biorhythm chart from February to April 2025: Your cycles.",
                             89},
                    Midnight{"LeapDayToMarch",
                             {2024, 2, 29},
                             {2024, 3, 1},
                             "Biorhythm chart from February to April 2024: Your cycles.",
                             "Biorhythm chart from March to Mai 2024: Your cycles.",
                             92},
                    Midnight{"EndOfYear", kNewYearsEve, kNewYearsDay,
                             "Biorhythm chart from December 2025 to February 2026: Your cycles.",
                             "Biorhythm chart from January to March 2026: Your cycles.", 90}),
    [](const testing::TestParamInfo<Midnight>& info) { return std::string(info.param.name); });

struct AcrossNewYear {
  std::string_view text;
  bool onNewYearsEve;
  bool onNewYearsDay;
};

// 31 December 2025 to 1 January 2026: the current year, its month limit
// and the oldest accepted year all move at once.
TEST(ClockTest, BirthDatesAcrossTheYearBoundary) {
  constexpr std::array kRows{
      AcrossNewYear{"15/12/2025", false, true},  // current month, then last year
      AcrossNewYear{"30/11/2025", true, true},
      AcrossNewYear{"31/12/1925", true, false},  // year Y-100, then Y-101
      AcrossNewYear{"01/01/1926", true, true},
      AcrossNewYear{"01/01/2026", false, false},  // future year, then current month
      AcrossNewYear{"31/12/2025", false, true},
  };
  for (const AcrossNewYear& row : kRows) {
    SCOPED_TRACE(row.text);
    for (const auto& [today, accepted] :
         {std::pair{kNewYearsEve, row.onNewYearsEve}, std::pair{kNewYearsDay, row.onNewYearsDay}}) {
      SCOPED_TRACE(today.year);
      FakeClock clock(today);
      FakeView view(std::string(row.text), "12/05/1990");
      const auto run = CalculateCommand(view, clock);
      EXPECT_EQ(run.has_value(), accepted);
      EXPECT_EQ(view.dialogs, accepted ? 0 : 1);
      EXPECT_EQ(view.focus.has_value(), !accepted);
      EXPECT_EQ(view.title == "Biorhythm charts.", !accepted);
    }
  }
}

// Midnight passes between the validation and the chart of one run: the
// dates were accepted on the old day, and the chart shows the new one.
TEST(ClockTest, DateReadForTheChartIsReadAfterTheValidation) {
  FakeClock clock(kNewYearsEve);
  clock.Queue({kNewYearsEve, kNewYearsEve, kNewYearsDay});
  FakeView view("30/11/2025", "12/05/1990");
  const auto run = CalculateCommand(view, clock);
  ASSERT_TRUE(run.has_value());
  EXPECT_EQ(run->Window.FirstYear, 2026);
  EXPECT_EQ(run->Window.FirstMonth, 1);
  EXPECT_EQ(run->Window.TodayIndex, 1);
  EXPECT_EQ(view.title, "Biorhythm chart from January to March 2026: Your cycles.");
}

// A refused run reads the clock too, and a later run on a new day is not
// held back by it.
TEST(ClockTest, RefusalOnOneDayDoesNotCarryToTheNext) {
  FakeClock clock(kNewYearsEve);
  FakeView view("15/12/2025", "12/05/1990");
  EXPECT_FALSE(CalculateCommand(view, clock).has_value());
  EXPECT_EQ(view.focus, Person::You);
  const int readsAfterRefusal = clock.Reads();
  EXPECT_GE(readsAfterRefusal, 1);
  clock.Set(kNewYearsDay);
  EXPECT_TRUE(CalculateCommand(view, clock).has_value());
  EXPECT_GT(clock.Reads(), readsAfterRefusal);
  EXPECT_EQ(view.title, "Biorhythm chart from January to March 2026: Your cycles.");
}

// The system clock gives the local date: two zones 26 hours apart are on
// different dates at every instant.
TEST(ClockTest, SystemClockFollowsTheLocalTimeZone) {
  const char* saved = std::getenv("TZ");
  const std::string savedValue = saved ? saved : "";
  auto dayIn = [](const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
    const CalendarDate d = SystemClock().Today();
    return DayNumber(d.year, d.month, d.day);
  };
  const DayNo east = dayIn("EAST-14");  // UTC+14
  const DayNo west = dayIn("WEST+12");  // UTC-12
  if (saved) {
    setenv("TZ", savedValue.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
  EXPECT_GE(east - west, 1);
  EXPECT_LE(east - west, 2);
}

}  // namespace
}  // namespace oscivant::tests
