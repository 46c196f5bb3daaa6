// A date written out: the weekday from the day count, the pattern's order,
// the first of a month apart, and the documents' choice of form.
#include "calc/prose_date.h"

#include <gtest/gtest.h>

namespace oscivant::tests {
namespace {

TEST(WeekdayOf, CountsFromMondayOverTheWholeCalendar) {
  const struct {
    CalendarDate date;
    std::uint32_t weekday;
  } cases[] = {
      {{1, 1, 1}, 0},                           // the proleptic calendar's first day, a Monday
      {{1969, 12, 31}, 2},                      // before day number 0
      {{1970, 1, 1}, 3},                        // day number 0
      {{2000, 2, 29}, 1},                       // a leap day of a century
      {{2000, 3, 1}, 2},   {{2025, 8, 15}, 4},  // the Friday the window's tests show
      {{2027, 1, 3}, 6},                        // a Sunday
      {{9999, 12, 31}, 4},                      // the calendar's last day
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WeekdayOf(c.date), c.weekday) << IsoDateText(c.date);
  }
}

TEST(ProseDate, EnglishIsTheDayMonthYearOfTheDescriptions) {
  EXPECT_EQ(ProseDate({1990, 8, 15}), "15 August 1990");
  EXPECT_EQ(ProseDate({2025, 3, 1}), "1 March 2025");
  EXPECT_EQ(ProseDate({2025, 5, 9}), "9 Mai 2025");  // the month names of the chart
  EXPECT_EQ(ProseDateWithWeekday({2025, 8, 15}), "Friday, 15 August 2025");
  EXPECT_EQ(ProseDateWithWeekday({2027, 1, 3}), "Sunday, 3 January 2027");
  // The English documents keep the ISO day.
  EXPECT_EQ(DocumentDate({1990, 8, 15}), "1990-08-15");
  EXPECT_EQ(DocumentDate({7, 1, 1}), "0007-01-01");
}

// Another language's words: its order, its first of a month, its weekday
// pattern and weekdays, and the written form in documents.
TEST(ProseDate, TakesTheLanguagesPatternAndForms) {
  DateWords words;
  words.date = "%3年%2%1日";
  words.firstDay = "1er";
  for (std::size_t m = 1; m <= 12; ++m) words.months.items[m - 1] = "m" + std::to_string(m);
  words.withWeekday = "%2 (%1)";
  for (std::size_t d = 0; d < 7; ++d) words.weekdays[d] = "w" + std::to_string(d);
  words.inDocuments = "%1";
  const struct {
    CalendarDate date;
    const char* plain;
    const char* withWeekday;
  } cases[] = {
      {{1990, 8, 15}, "1990年m815日", "1990年m815日 (w2)"},
      {{1990, 8, 1}, "1990年m81er日", "1990年m81er日 (w2)"},
      {{2025, 12, 31}, "2025年m1231日", "2025年m1231日 (w2)"},
      {{2027, 1, 3}, "2027年m13日", "2027年m13日 (w6)"},
      {{10, 11, 11}, "10年m1111日", "10年m1111日 (w3)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(IsoDateText(c.date));
    EXPECT_EQ(ProseDate(c.date, words), c.plain);
    EXPECT_EQ(ProseDateWithWeekday(c.date, words), c.withWeekday);
    EXPECT_EQ(DocumentDate(c.date, words), c.plain);
  }
}

}  // namespace
}  // namespace oscivant::tests
