/*
 * Checks the day count, its inverse, the three-month window that starts with today's month, and
 * the title composed from that window. The calendar arithmetic is compared with std::chrono day by
 * day over long ranges, and windows worked out by hand back it up. The title tests get their
 * window from ComputeChartWindow, so a wrong window makes them fail too. Small converters at the
 * top carry chrono's dates into the 16-bit fields of the tested functions.
 */
#include "calc/chart_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "calc/calendar.h"
#include "calc/clock.h"

namespace oscivant::tests {
namespace {

using namespace std::chrono;

// The explicit cast is needed because brace initialization of CalendarDate rejects narrowing.
// Nothing checks the range: a value above 65535 would wrap.
std::uint16_t U16(unsigned v) { return static_cast<std::uint16_t>(v); }

// A chrono year converts explicitly to int, hence the double cast. Negative years would wrap to
// large ones, so the callers start at year 1.
DayNo DayNumberOf(const year_month_day& ymd) {
  return DayNumber(U16(static_cast<unsigned>(static_cast<int>(ymd.year()))),
                   U16(static_cast<unsigned>(ymd.month())), U16(static_cast<unsigned>(ymd.day())));
}

std::string Show(const year_month_day& ymd) {
  return std::to_string(int(ymd.year())) + "-" + std::to_string(unsigned(ymd.month())) + "-" +
         std::to_string(unsigned(ymd.day()));
}

// Only differences of day numbers mean anything, so compare against the
// distance from a fixed reference day.
constexpr sys_days kReference = sys_days{1970y / 1 / 1};

// Subtracting the reference on both sides cancels whatever day either count starts from. ASSERT
// rather than EXPECT stops at the first wrong day; otherwise one fault could print hundreds of
// thousands of failures.
TEST(DayNumber, CountsEveryDayLikeTheStandardCalendarFromYear1To2400) {
  const DayNo reference = DayNumber(1970, 1, 1);
  for (sys_days d = sys_days{1y / 1 / 1}; d <= sys_days{2400y / 12 / 31}; d += days{1}) {
    const year_month_day ymd{d};
    ASSERT_EQ(DayNumberOf(ymd) - reference, (d - kReference).count()) << Show(ymd);
  }
}

TEST(DayNumber, StaysExactAtTheEndsOfThe16BitYearRange) {
  // The fields are 16 bits wide; the count must not wrap for any of them.
  EXPECT_EQ(DayNumber(0, 3, 1) - DayNumber(0, 2, 28), 2);  // year 0 is a leap year
  EXPECT_EQ(DayNumber(1, 1, 1) - DayNumber(0, 12, 31), 1);
  // 65535 is not a leap year, so its last day is 364 days after its first.
  EXPECT_EQ(DayNumber(65535, 12, 31) - DayNumber(65535, 1, 1), 364);
  // 400 x 365 days plus 97 leap days make 146097, whichever year the 400 start from.
  EXPECT_EQ(DayNumber(65535, 1, 1) - DayNumber(65135, 1, 1), 146097);  // 400 years
}

TEST(CalendarDateOf, InvertsDayNumberForEveryDayOfTheYears1To10000) {
  // 10000 is reached by a range of days from late in 9999.
  for (sys_days d = sys_days{1y / 1 / 1}; d <= sys_days{10000y / 12 / 31}; d += days{1}) {
    const year_month_day ymd{d};
    // Unlike the tests of DayNumber, this one passes the distance from 1 January 1970 directly as
    // a day number. It therefore fixes the origin as well: day number 0 has to be 1970-01-01, and
    // moving the origin would break this loop even if the differences stayed right.
    const CalendarDate got = CalendarDateOf(static_cast<DayNo>((d - kReference).count()));
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    ASSERT_EQ(got, (CalendarDate{U16(static_cast<unsigned>(static_cast<int>(ymd.year()))),
                                 U16(static_cast<unsigned>(ymd.month())),
                                 U16(static_cast<unsigned>(ymd.day()))}))
        << Show(ymd);
  }
  EXPECT_EQ(CalendarDateOf(DayNumber(65535, 12, 31)), (CalendarDate{65535, 12, 31}));
}

TEST(ComputeChartWindow, AgreesWithTheStandardCalendarForEveryDayOf1800To2200) {
  const DayNo reference = DayNumber(1970, 1, 1);
  // The range holds 2000, a leap year, and 1800, 1900, 2100 and 2200, which are not although they
  // divide by 4.
  for (sys_days d = sys_days{1800y / 1 / 1}; d <= sys_days{2200y / 12 / 31}; d += days{1}) {
    const year_month_day today{d};
    const year_month first = today.year() / today.month();
    // Months are added to a year_month, not to a full date, because 31 January plus one month
    // would be the invalid 31 February. The year carries over: November 2025 plus two months is
    // January 2026.
    const year_month second = first + months{1};
    const year_month third = first + months{2};
    const sys_days firstDay{first / 1};
    const sys_days lastDay{third / last};

    const ChartWindow w = ComputeChartWindow(U16(static_cast<unsigned>(int(today.year()))),
                                             U16(static_cast<unsigned>(today.month())),
                                             U16(static_cast<unsigned>(today.day())));
    SCOPED_TRACE(Show(today));
    ASSERT_EQ(w.FirstYear, int(first.year()));
    ASSERT_EQ(w.FirstMonth, unsigned(first.month()));
    ASSERT_EQ(w.LastYear, int(third.year()));
    ASSERT_EQ(w.LastMonth, unsigned(third.month()));
    ASSERT_EQ(w.FirstDay - reference, (firstDay - kReference).count());
    ASSERT_EQ(w.LastDay - reference, (lastDay - kReference).count());
    // Both end days belong to the window, hence the + 1.
    ASSERT_EQ(w.DayCount, (lastDay - firstDay).count() + 1);
    ASSERT_EQ(w.MonthStarts[0], 1);
    // Month starts are positions counted from 1, so after a first month of 31 days the second
    // starts at 32.
    ASSERT_EQ(w.MonthStarts[1], (sys_days{second / 1} - firstDay).count() + 1);
    ASSERT_EQ(w.MonthStarts[2], (sys_days{third / 1} - firstDay).count() + 1);
    // The window opens on the 1st of today's month, which makes today's position equal to the day
    // of the month.
    ASSERT_EQ(w.TodayIndex, unsigned(today.day()));
    ASSERT_LT(w.TodayIndex, w.MonthStarts[1]);
  }
}

// A few windows worked out by hand, so a shared misreading of the
// calendar above would still show.
TEST(ComputeChartWindow, HandCheckedWindows) {
  struct Case {
    const char* name;
    CalendarDate today;
    std::uint16_t starts[3];
    std::int32_t dayCount;
    std::int32_t lastDayFromFirst;  // LastDay - FirstDay
  };
  // For 15 March 2025, March has 31 days, so April starts at 32; April's 30 days put May at 62,
  // and May's 31 end the window at 92. LastDay - FirstDay is one less, 91.
  const Case cases[] = {
      {"15 March 2025", {2025, 3, 15}, {1, 32, 62}, 92, 91},
      {"31 January 2025", {2025, 1, 31}, {1, 32, 60}, 90, 89},
      {"31 January 2024 (leap)", {2024, 1, 31}, {1, 32, 61}, 91, 90},
      {"29 February 2024", {2024, 2, 29}, {1, 30, 61}, 90, 89},
      {"1 February 2025", {2025, 2, 1}, {1, 29, 60}, 89, 88},
      {"30 November 2025", {2025, 11, 30}, {1, 31, 62}, 92, 91},
      {"1 December 2023", {2023, 12, 1}, {1, 32, 63}, 91, 90},
      {"1 December 2024", {2024, 12, 1}, {1, 32, 63}, 90, 89},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartWindow w = ComputeChartWindow(c.today.year, c.today.month, c.today.day);
    EXPECT_EQ(w.MonthStarts[0], c.starts[0]);
    EXPECT_EQ(w.MonthStarts[1], c.starts[1]);
    EXPECT_EQ(w.MonthStarts[2], c.starts[2]);
    EXPECT_EQ(w.DayCount, c.dayCount);
    EXPECT_EQ(w.LastDay - w.FirstDay, c.lastDayFromFirst);
    EXPECT_EQ(w.TodayIndex, c.today.day);
  }
  // 1 December 2023: the window ends on 29 February 2024.
  const ChartWindow dec = ComputeChartWindow(2023, 12, 1);
  EXPECT_EQ(dec.LastYear, 2024);
  EXPECT_EQ(dec.LastMonth, 2);
  EXPECT_EQ(dec.LastDay, DayNumber(2024, 2, 29));
}

// cycle matters only with ChartMode::OneCycle; the last case of ExactTexts passes 3 with
// YourCycles and expects it to leave no trace.
struct TitleCase {
  const char* name;
  CalendarDate today;
  ChartMode mode;
  std::uint32_t cycle;
  const char* title;
};

TEST(ComposeChartTitle, ExactTexts) {
  const TitleCase cases[] = {
      {"March, your cycles",
       {2025, 3, 15},
       ChartMode::YourCycles,
       0,
       "Biorhythm chart from March to Mai 2025: Your cycles."},
      {"October, their cycles",
       {2025, 10, 1},
       ChartMode::TheirCycles,
       0,
       "Biorhythm chart from October to December 2025: Their cycles."},
      {"November, intellectual",
       {2025, 11, 30},
       ChartMode::OneCycle,
       2,
       "Biorhythm chart from November 2025 to January 2026: Intellectual cycle."},
      {"December, your cycles",
       {2023, 12, 1},
       ChartMode::YourCycles,
       0,
       "Biorhythm chart from December 2023 to February 2024: Your cycles."},
      {"May first, physical",
       {2025, 5, 31},
       ChartMode::OneCycle,
       1,
       "Biorhythm chart from Mai to July 2025: Physical cycle."},
      {"September, emotional",
       {2025, 9, 2},
       ChartMode::OneCycle,
       3,
       "Biorhythm chart from September to November 2025: Emotional cycle."},
      {"January, their cycles",
       {2026, 1, 1},
       ChartMode::TheirCycles,
       0,
       "Biorhythm chart from January to March 2026: Their cycles."},
      {"December into a leap year",
       {2027, 12, 31},
       ChartMode::TheirCycles,
       0,
       "Biorhythm chart from December 2027 to February 2028: Their cycles."},
      {"cycle ignored outside OneCycle",
       {2025, 6, 15},
       ChartMode::YourCycles,
       3,
       "Biorhythm chart from June to August 2025: Your cycles."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartWindow w = ComputeChartWindow(c.today.year, c.today.month, c.today.day);
    EXPECT_EQ(ComposeChartTitle(w, c.mode, c.cycle), c.title);
  }
}

TEST(ComposeChartTitle, NamesEveryMonthAndWritesTheFirstYearOnlyInNovemberAndDecember) {
  const char* const names[] = {"January",   "February", "March",    "April",
                               "Mai",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
  for (std::uint16_t m = 1; m <= 12; ++m) {
    SCOPED_TRACE(names[m - 1]);
    const ChartWindow w = ComputeChartWindow(2030, m, 10);
    const std::string title = ComposeChartTitle(w, ChartMode::YourCycles, 0);
    // The third month has number m + 2, so its index in names is m + 1, wrapped by 12: November
    // gives 12 % 12 = 0, January, and December gives 1, February.
    const std::string third = names[(m + 1) % 12];
    // From November on the third month falls in the next year; only then does the title name both
    // years.
    const std::string lastYear = m > 10 ? "2031" : "2030";
    const std::string firstPart =
        m > 10 ? std::string(names[m - 1]) + " 2030 " : std::string(names[m - 1]) + " ";
    EXPECT_EQ(title, "Biorhythm chart from " + firstPart + "to " + third + " " + lastYear +
                         ": Your cycles.");
  }
}

// Another language's words: its own order in both patterns, each mode's
// pattern, and the months in their forms after "from" and "to".
TEST(ComposeChartTitle, TakesGivenPatternsAndMonthForms) {
  // Within one year %1 and %2 are the months and %3 the year; across years each month is followed
  // by its own year, %1 to %4. The finished range then fills %1 of the mode's pattern, shown by
  // the brackets.
  TitleWords words;
  words.withinYear = "%3: von %1 bis %2";
  words.acrossYears = "von %1 %2 bis %3 %4";
  words.yourCycles = "[%1] deine";
  words.theirCycles = "[%1] ihre";
  // Cycle numbers start at 1 while this array starts at 0: cycle 1 picks "K" and cycle 3 picks
  // "S".
  words.oneCycle = {{"[%1] K", "[%1] G", "[%1] S"}};
  // The prefixes tell the two tables apart, so a month taken from the wrong one shows up in the
  // title.
  for (std::size_t m = 1; m <= 12; ++m) {
    words.monthsAfterFrom.items[m - 1] = "f" + std::to_string(m);
    words.monthsAfterTo.items[m - 1] = "t" + std::to_string(m);
  }
  const struct {
    CalendarDate today;
    ChartMode mode;
    std::uint32_t cycle;
    const char* title;
  } cases[] = {
      {{2025, 8, 15}, ChartMode::YourCycles, 0, "[2025: von f8 bis t10] deine"},
      {{2025, 10, 1}, ChartMode::TheirCycles, 0, "[2025: von f10 bis t12] ihre"},
      {{2025, 11, 30}, ChartMode::OneCycle, 1, "[von f11 2025 bis t1 2026] K"},
      {{2023, 12, 1}, ChartMode::OneCycle, 2, "[von f12 2023 bis t2 2024] G"},
      {{2026, 1, 1}, ChartMode::OneCycle, 3, "[2026: von f1 bis t3] S"},
  };
  for (const auto& c : cases) {
    const ChartWindow w = ComputeChartWindow(c.today.year, c.today.month, c.today.day);
    EXPECT_EQ(ComposeChartTitle(w, c.mode, c.cycle, words), c.title) << c.title;
  }
}

}  // namespace
}  // namespace oscivant::tests
