/*
 * Follows a typed birth date from text to integer, through the length of its month and the verdict
 * on the whole date, to the day number read back from it. The validity tests pass a FixedClock to
 * IsValidBirthDate, so the verdict hangs on the text and a chosen today, not on the machine's
 * date. Fields and day numbers are read back only from texts that count as accepted. Tables pin
 * single cases, while the sweeps over months, dates and years look for exceptions between them.
 * DayMonthYearText writes the input for the widest sweeps and is itself checked by reading its
 * text back.
 */
#include "calc/birth_date.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>

#include "tests/support/fake_view.h"

namespace oscivant::tests {
namespace {

// A day in mid-month leaves room on both sides: 14/06/2025 shows that an earlier day of the
// running month is refused too, and 31/05/2025 is the latest date accepted.
constexpr CalendarDate kMidJune2025{2025, 6, 15};

// Holds for 0 to 99; from 100 on the first character would run past '9'. The braces build the
// string from two characters, so 7 gives "07".
std::string TwoDigits(unsigned n) { return std::string{char('0' + n / 10), char('0' + n % 10)}; }

// --- TextToInteger ---------------------------------------------------------

struct ConversionCase {
  const char* name;
  std::string text;
  // nullopt means the text is refused, which a plain 0 could not tell apart from the valid text
  // "0".
  std::optional<std::int32_t> value;
};

// An accepted text has leading blanks or tabs, at most one sign, at most one base prefix, then
// digits of that base up to the end. Decimals stop at the signed 64-bit limits, while hex, binary
// and octal may fill 64 bits. The result is the low 32 bits as a signed number: 9999999999 less
// twice 4294967296 gives 1410065407, and 9223372036854775807, whose low half is all ones, gives
// -1.
TEST(TextToInteger, ConvertsOrFailsAsTheGrammarSays) {
  const ConversionCase cases[] = {
      {"plain decimal", "1990", 1990},
      {"leading zeros", "0007", 7},
      {"blank then negative", " -12", -12},
      {"tabs and blanks", "\t \t5", 5},
      {"plus zero", "+0", 0},
      {"dollar hex", "$ff", 255},
      {"x hex", "x9", 9},
      {"X hex upper digits", "XAb", 171},
      {"0X hex", "0X1F", 31},
      {"0x hex", "0x1f", 31},
      {"negative hex", "-$10", -16},
      {"binary", "%101", 5},
      {"octal", "&17", 15},
      {"zero alone is decimal", "0", 0},
      {"ten nines wrap to 32 bits", "9999999999", 1410065407},
      {"int32 max plus one wraps", "2147483648", -2147483647 - 1},
      {"largest decimal", "9223372036854775807", -1},
      {"most negative decimal", "-9223372036854775808", 0},
      {"largest hex", "$FFFFFFFFFFFFFFFF", -1},
      {"largest binary", "%" + std::string(64, '1'), -1},
      {"largest octal", "&1777777777777777777777", -1},
      {"empty", "", std::nullopt},
      {"single blank", " ", std::nullopt},
      {"lone plus", "+", std::nullopt},
      {"lone minus", "-", std::nullopt},
      {"lone dollar", "$", std::nullopt},
      {"lone 0x", "0x", std::nullopt},
      {"lone percent", "%", std::nullopt},
      {"sign then blank", "- 1", std::nullopt},
      {"two signs", "+-1", std::nullopt},
      {"prefix before sign", "$-1", std::nullopt},
      {"two prefixes", "$$1", std::nullopt},
      {"digit then blank", "1 ", std::nullopt},
      {"blank inside", "1 2", std::nullopt},
      {"letter in decimal", "12a", std::nullopt},
      {"hex digit in decimal", "1F", std::nullopt},
      {"g in hex", "$1g", std::nullopt},
      {"2 in binary", "%102", std::nullopt},
      {"8 in octal", "&18", std::nullopt},
      {"slash", "12/05", std::nullopt},
      {"decimal one past the limit", "9223372036854775808", std::nullopt},
      {"negative decimal one past the limit", "-9223372036854775809", std::nullopt},
      {"twenty digits", "99999999999999999999", std::nullopt},
      {"hex one digit too many", "$FFFFFFFFFFFFFFFF0", std::nullopt},
      {"hex one past the limit", "$10000000000000000", std::nullopt},
      {"binary 65 digits", "%1" + std::string(64, '0'), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextToInteger(c.text), c.value) << '"' << c.text << '"';
  }
}

// --- DaysOfMonth -----------------------------------------------------------

TEST(DaysOfMonth, AgreesWithTheCalendarForEveryMonthOf1800To2200) {
  using namespace std::chrono;
  // The range holds both kinds of century year: 1800, 1900, 2100 and 2200 have no leap day, 2000
  // has one.
  for (int y = 1800; y <= 2200; ++y) {
    for (unsigned m = 1; m <= 12; ++m) {
      const year_month_day_last last{year{y}, month_day_last{month{m}}};
      ASSERT_EQ(DaysOfMonth(static_cast<std::int32_t>(m), y),
                static_cast<std::int32_t>(static_cast<unsigned>(last.day())))
          << m << "/" << y;
    }
  }
}

// The first and the negative out-of-range years are picked so that a full-width test would answer
// differently. 65536 + 1900 is 67436, divisible by 4 and not by 100, so read in full it would be
// leap; its low 16 bits are 1900, which is not. In the same way -100 is a common century year, but
// 65436 is leap.
TEST(DaysOfMonth, LeapTestSeesTheLow16BitsOfTheYear) {
  struct Case {
    const char* name;
    std::int32_t year;
    std::int32_t february;
  };
  const Case cases[] = {
      {"1900 not leap", 1900, 28},
      {"2000 leap", 2000, 29},
      {"2024 leap", 2024, 29},
      {"2100 not leap", 2100, 28},
      {"65536 + 1900 reads as 1900", 65536 + 1900, 28},
      {"-100 reads as 65436, a leap year", -100, 29},
      {"-1 reads as 65535", -1, 28},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DaysOfMonth(2, c.year), c.february);
  }
}

// --- Validation ------------------------------------------------------------

struct ValidationCase {
  const char* name;
  std::string text;
  bool accepted;
  // Left as {} in refused rows, where the test does not look at it.
  BirthDateFields fields;  // read back only when accepted
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const ValidationCase& c, std::ostream* os) { *os << c.name; }

class ValidationOnMidJune2025 : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(ValidationOnMidJune2025, MatchesTheRules) {
  const ValidationCase& c = GetParam();
  SCOPED_TRACE('"' + c.text + '"');
  EXPECT_EQ(IsValidBirthDate(c.text, FixedClock(kMidJune2025)), c.accepted);

  // Reading the fields assumes a text that passed validation, so refused rows end with the
  // verdict.
  if (c.accepted) {
    const BirthDateFields f = ReadBirthDateFields(c.text);
    EXPECT_EQ(f.day, c.fields.day);
    EXPECT_EQ(f.month, c.fields.month);
    EXPECT_EQ(f.year, c.fields.year);
  }
}

// The day may carry a blank, a plus or a base prefix, but month and year take plain digits. A
// prefix on the day still limits the digits after it: "&7" passes with 2017 and fails with 1990,
// whose nines are not octal, though the accepted year is read as decimal 2017. Dates run from 1
// January a hundred years back, here 1925, to the end of the month before today's.
const ValidationCase kValidationCases[] = {
    {"plain", "12/05/1990", true, {12, 5, 1990}},
    {"initial_text", "dd/mm/yyyy", false, {}},
    {"empty", "", false, {}},
    {"short_fields", "1/5/1990", false, {}},
    {"blank_after", "12/05/1990 ", false, {}},
    {"blank_before", " 12/05/1990", false, {}},
    {"dots", "12.05.1990", false, {}},
    {"dashes", "12-05-1990", false, {}},
    {"blanks_for_slashes", "12 05 1990", false, {}},
    {"slash_moved_right", "12/051990/", false, {}},
    {"slash_moved_left", "/12/051990", false, {}},
    {"first_slash_late", "1205/1990/", false, {}},
    {"no_slashes", "0101199000", false, {}},
    {"third_slash", "12/05/19/0", false, {}},
    {"letter_in_year", "12/05/199x", false, {}},
    {"oldest_year", "01/01/1925", true, {1, 1, 1925}},
    {"last_year_end", "31/12/2024", true, {31, 12, 2024}},
    {"year_too_old", "31/12/1924", false, {}},
    {"next_year", "01/01/2026", false, {}},
    {"last_month_end", "31/05/2025", true, {31, 5, 2025}},
    {"this_month_first", "01/06/2025", false, {}},
    {"yesterday", "14/06/2025", false, {}},
    {"today", "15/06/2025", false, {}},
    {"next_month", "01/07/2025", false, {}},
    {"leap_2000", "29/02/2000", true, {29, 2, 2000}},
    {"leap_2024", "29/02/2024", true, {29, 2, 2024}},
    {"not_leap_2023", "29/02/2023", false, {}},
    {"april_30", "30/04/1990", true, {30, 4, 1990}},
    {"december_31", "31/12/1990", true, {31, 12, 1990}},
    {"april_31", "31/04/1990", false, {}},
    {"january_32", "32/01/1990", false, {}},
    {"day_zero", "00/05/1990", false, {}},
    {"month_zero", "12/00/1990", false, {}},
    {"month_13", "12/13/1990", false, {}},
    {"year_zero", "12/05/0000", false, {}},
    {"blank_then_day", " 1/05/1990", true, {1, 5, 1990}},
    {"plus_day", "+1/05/1990", true, {1, 5, 1990}},
    {"minus_day_wraps", "-1/05/1990", false, {}},
    {"minus_zero_day", "-0/05/1990", false, {}},
    {"minus_year", "01/05/-990", false, {}},
    {"blank_after_day", "1 /05/1990", false, {}},
    {"plus_month", "12/+5/1990", false, {}},
    {"blank_month", "12/ 5/1990", false, {}},
    {"day_of_blanks", "  /05/1990", false, {}},
    {"hex_day_dollar", "$A/05/1990", true, {10, 5, 1990}},
    {"hex_day_x", "x9/05/1990", true, {9, 5, 1990}},
    {"octal_day", "&7/05/2017", true, {7, 5, 2017}},
    {"octal_spills_into_year", "&7/05/1990", false, {}},
    {"binary_spills_into_year", "%1/01/1990", false, {}},
    {"prefix_without_digit", "0x/05/1990", false, {}},
    {"hex_month", "$1/AB/1990", false, {}},
    {"hex_year", "$1/01/19A0", false, {}},
};

// googletest builds the test names from this lambda's result and needs them unique and free of
// blanks, hence the underscores in this table's names.
INSTANTIATE_TEST_SUITE_P(Table, ValidationOnMidJune2025, ::testing::ValuesIn(kValidationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Validation, EveryDateOfTheCurrentYearIsRefusedInJanuary) {
  using namespace std::chrono;
  // In January the month before lies in the previous year, so no date of 2025 can pass yet,
  // whichever day of January it is.
  for (std::uint16_t today = 1; today <= 31; ++today) {
    const CalendarDate january{2025, 1, today};
    for (sys_days d = sys_days{2025y / 1 / 1}; d <= sys_days{2025y / 12 / 31}; d += days{1}) {
      const year_month_day ymd{d};
      const std::string text = TwoDigits(static_cast<unsigned>(ymd.day())) + "/" +
                               TwoDigits(static_cast<unsigned>(ymd.month())) + "/2025";
      ASSERT_FALSE(IsValidBirthDate(text, FixedClock(january))) << text << " on day " << today;
    }
    // The ends of the accepted range stay put through the month: the last day of 2024 and the
    // first day of 1925, with 31/12/1924 just outside.
    EXPECT_TRUE(IsValidBirthDate("31/12/2024", FixedClock(january))) << today;
    EXPECT_TRUE(IsValidBirthDate("01/01/1925", FixedClock(january))) << today;
    EXPECT_FALSE(IsValidBirthDate("31/12/1924", FixedClock(january))) << today;
  }
}

// The two furthest dates accepted on any day of the years 101 to 9999 lie
// kMaxBirthDayDifference apart at most, and some year reaches it; the
// batch documents rely on that bound.
TEST(Validation, TheWidestSpanOfAcceptedDatesIsTheBound) {
  std::int32_t widest = 0;
  // Starting at 101 keeps the oldest year, year - 100, at 1 or more, as year 0 is refused.
  for (std::uint16_t year = 101; year <= 9999; ++year) {
    // On 31 December the newest accepted date is 30 November, the latest it can be within a year,
    // which makes the span as wide as that year allows.
    const FixedClock december(CalendarDate{year, 12, 31});
    const std::string oldest = DayMonthYearText({static_cast<std::uint16_t>(year - 100), 1, 1});
    const std::string newest = DayMonthYearText({year, 11, 30});
    ASSERT_TRUE(IsValidBirthDate(oldest, december)) << oldest;
    ASSERT_TRUE(IsValidBirthDate(newest, december)) << newest;
    // The neighbours just outside must fail, or the two dates above would not be the furthest
    // ones.
    ASSERT_FALSE(IsValidBirthDate(
        DayMonthYearText({static_cast<std::uint16_t>(year - 101), 12, 31}), december))
        << year;
    ASSERT_FALSE(IsValidBirthDate(DayMonthYearText({year, 12, 1}), december)) << year;
    // For 2004 this gives 36859: 36525 days from 1 January 1904 to 1 January 2004, with 25 leap
    // days, and 334 more to 30 November of a leap year.
    const std::int32_t span = BirthDayNumber(newest) - BirthDayNumber(oldest);
    ASSERT_LE(span, kMaxBirthDayDifference) << year;
    widest = std::max(widest, span);
  }
  // The check in the loop would also pass with a bound that is too large; equality shows that some
  // year reaches it.
  EXPECT_EQ(widest, kMaxBirthDayDifference);
}

TEST(Validation, HostileTextIsPlainlyRefused) {
  struct Case {
    const char* name;
    std::string text;
  };
  // Texts with a NUL are given an explicit length, since a string built from a bare literal ends
  // at the first NUL. The split literal keeps "\0" and "0" apart, which joined would read as one
  // octal escape. Several rows, such as the emoji year with 6 + 4 bytes, have the ten bytes of a
  // proper date, so length alone cannot refuse them.
  const Case cases[] = {
      {"empty", ""},
      {"a megabyte of digits", std::string(1 << 20, '1')},
      {"a megabyte of dates",
       [] {
         std::string s;
         while (s.size() < (1u << 20)) s += "12/05/1990";
         return s;
       }()},
      {"NUL in the year", std::string("12/05/19\0"
                                      "0",
                                      10)},
      {"NUL for the day", std::string("\0\0/05/1990", 10)},
      {"all NUL", std::string(10, '\0')},
      {"valid date then NUL", std::string("12/05/1990\0", 11)},
      {"invalid UTF-8", "\xff\xfe/05/1990"},
      {"lone continuation bytes", "\x80\x80/\x80\x80/\x80\x80\x80\x80"},
      {"emoji year", "12/05/\xF0\x9F\x98\x80"},
      {"emoji day", "\xF0\x9F\x98\x80/05/1990"},
      {"fullwidth digits", "\xEF\xBC\x91\xEF\xBC\x92/05/1990"},
  };
  const FixedClock clock(kMidJune2025);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(IsValidBirthDate(c.text, clock));
  }
}

TEST(Validation, AnyNulOrNonAsciiByteAnywhereIsRefused) {
  const std::string good = "12/05/1990";
  // Without this, a rule that refuses the unchanged date would make the loop pass for the wrong
  // reason.
  ASSERT_TRUE(IsValidBirthDate(good, FixedClock(kMidJune2025)));
  for (std::size_t pos = 0; pos < good.size(); ++pos) {
    for (int byte = 0; byte < 256; ++byte) {
      // Other ASCII bytes are skipped because some of them give another valid date, such as
      // 02/05/1990. That leaves 129 byte values at each of ten positions.
      if (byte != 0 && byte < 0x80) continue;
      std::string text = good;
      text[pos] = static_cast<char>(byte);
      ASSERT_FALSE(IsValidBirthDate(text, FixedClock(kMidJune2025)))
          << "byte " << byte << " at " << pos;
    }
  }
}

TEST(DayMonthYearText, WritesWhatTheBirthDateRuleReadsBack) {
  // The date is given year first and written day first; the year is padded to four digits, so 925
  // becomes 0925.
  EXPECT_EQ(DayMonthYearText({1990, 5, 12}), "12/05/1990");
  EXPECT_EQ(DayMonthYearText({2000, 2, 29}), "29/02/2000");
  EXPECT_EQ(DayMonthYearText({925, 1, 3}), "03/01/0925");
  const FixedClock today({2025, 3, 15});
  // On 15 March 2025 the accepted dates run from 1 January 1925 to 28 February 2025, which is this
  // loop's range. A step of 17 days is shorter than any month, so each month in it is tried at
  // least once.
  for (DayNo day = DayNumber(1925, 1, 1); day < DayNumber(2025, 3, 1); day += 17) {
    const std::string text = DayMonthYearText(CalendarDateOf(day));
    ASSERT_TRUE(IsValidBirthDate(text, today)) << text;
    EXPECT_EQ(BirthDayNumber(text), day) << text;
  }
}

}  // namespace
}  // namespace oscivant::tests
