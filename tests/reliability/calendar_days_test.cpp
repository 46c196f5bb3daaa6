// Every day of the accepted years, typed as "dd/mm/yyyy", for a today in
// every month of a leap and of a common year, checked with std::chrono.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "calc/birth_date.h"
#include "calc/calendar.h"

namespace oscivant::tests {
namespace {

std::string Typed(unsigned day, unsigned month, int year) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04d", day, month, year);
  return buffer;
}

class CalendarDaysTest : public testing::TestWithParam<int> {};

// For each month of the year under test, today is a different day of that
// month (the day must not matter), and every candidate from day 1 to 31 of
// every month of one year before the range to one year after it is tried.
TEST_P(CalendarDaysTest, EveryDayOfTheRangeAcceptedExactlyWhenRealAndBeforeThisMonth) {
  namespace chr = std::chrono;
  const int thisYear = GetParam();
  for (unsigned todayMonth = 1; todayMonth <= 12; ++todayMonth) {
    const unsigned todayDay = 1 + (todayMonth * 5) % 28;
    const CalendarDate today{static_cast<std::uint16_t>(thisYear),
                             static_cast<std::uint16_t>(todayMonth),
                             static_cast<std::uint16_t>(todayDay)};
    SCOPED_TRACE(Typed(todayDay, todayMonth, thisYear));
    int failures = 0;
    for (int year = thisYear - 101; year <= thisYear + 1 && failures < 10; ++year) {
      for (unsigned month = 1; month <= 12; ++month) {
        for (unsigned day = 1; day <= 31; ++day) {
          const chr::year_month_day date{chr::year{year}, chr::month{month}, chr::day{day}};
          const bool inRange = year >= thisYear - 100 &&
                               (year < thisYear || (year == thisYear && month < todayMonth));
          const bool expected = date.ok() && inRange;
          const std::string text = Typed(day, month, year);
          if (IsValidBirthDate(text, FixedClock(today)) != expected) {
            ADD_FAILURE() << text << " should be " << (expected ? "accepted" : "refused");
            ++failures;
            continue;
          }
          if (!expected) continue;
          // The accepted fields must name the same day as the calendar does.
          const BirthDateFields f = ReadBirthDateFields(text);
          const auto days = chr::sys_days{date}.time_since_epoch().count();
          if (DayNumber(f.year, f.month, f.day) != days) {
            ADD_FAILURE() << text << " gives day number " << DayNumber(f.year, f.month, f.day)
                          << ", calendar says " << days;
            ++failures;
          }
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(LeapAndCommonYears, CalendarDaysTest,
                         testing::Values(2024, 2025, 2000, 2100),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Year" + std::to_string(info.param);
                         });

// February's length by the Gregorian rule, against the calendar, for every
// year a four-digit field can hold.
TEST(DaysOfMonthTest, FebruaryLengthMatchesCalendarForEveryFourDigitYear) {
  namespace chr = std::chrono;
  for (int year = 0; year <= 9999; ++year) {
    const auto last = chr::year_month_day_last{chr::year{year}, chr::month_day_last{chr::February}};
    ASSERT_EQ(DaysOfMonth(2, year), static_cast<int>(static_cast<unsigned>(last.day())))
        << "year " << year;
  }
}

// The ISO date text read back, for every day 1 to 31 of every month 0 to 13
// of every four-digit year: accepted exactly when the calendar has it (and
// the year is not 0), and then the very date IsoDateText wrote.
TEST(IsoDateTest, EveryFourDigitDayReadsBackExactlyWhenReal) {
  namespace chr = std::chrono;
  for (int year = 0; year <= 9999; ++year) {
    for (unsigned month = 0; month <= 13; ++month) {
      for (unsigned day = 0; day <= 32; ++day) {
        const CalendarDate date{static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                                static_cast<std::uint16_t>(day)};
        const bool real =
            year >= 1 &&
            chr::year_month_day{chr::year{year}, chr::month{month}, chr::day{day}}.ok();
        const std::optional<CalendarDate> read = ParseIsoDate(IsoDateText(date));
        ASSERT_EQ(read.has_value(), real) << IsoDateText(date);
        if (real) {
          ASSERT_EQ(read->year, date.year);
          ASSERT_EQ(read->month, date.month);
          ASSERT_EQ(read->day, date.day);
        }
      }
    }
  }
  for (const char* text : {"2025-3-04", "2025-03-4", "2025/03/04", " 2025-03-04", "2025-03-04 ",
                           "+025-03-04", "2025-0x-04", "20250304", ""}) {
    EXPECT_FALSE(ParseIsoDate(text)) << text;
  }
}

}  // namespace
}  // namespace oscivant::tests
