// Every text of a reduced alphabet checked against the second statement of
// the rules in reference_rules.h.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/birth_date.h"
#include "tests/support/reference_rules.h"

namespace oscivant::tests {
namespace {

// The first five characters (day, the first slash place, month) are where
// blanks, signs and base prefixes can appear and where the base chosen by a
// prefix meets the month digits, so they are enumerated in full. The
// alphabet holds digits that make real, unreal and octal-breaking days and
// months (0 1 2 3 9), a hex letter in each case and one non-hex letter
// (A f g), and every separator, blank, sign and prefix character. "0x" and
// "0X" arise from '0' followed by 'x' or 'X'. 18^5 is about 1.9 million
// texts per tail, which keeps the whole test within seconds.
constexpr std::string_view kAlphabet = "01239Afg/ \t+-$xX%&";

struct Tail {
  std::string_view name;
  std::string_view lastFive;  // characters 6..10
  CalendarDate today;
};

// The year tails pick the cases where the year decides: the range ends,
// leap and non-leap Februaries, the current year against the month, octal
// and binary digits for a prefixed day, and non-decimal years.
constexpr std::array kTails{
    Tail{"ordinary year", "/1990", {2025, 6, 15}},
    Tail{"leap year before today's", "/2024", {2025, 6, 15}},
    Tail{"current year", "/2025", {2025, 6, 15}},
    Tail{"oldest year", "/1925", {2025, 6, 15}},
    Tail{"one year too old", "/1924", {2025, 6, 15}},
    Tail{"octal digits only", "/2017", {2025, 6, 15}},
    Tail{"hex letter in year", "/199a", {2025, 6, 15}},
    Tail{"blank inside year", "/ 990", {2025, 6, 15}},
    Tail{"binary digits only", "/1011", {1101, 3, 10}},
    Tail{"binary current year", "/1101", {1101, 3, 10}},
    Tail{"century that is not leap", "/1900", {2000, 1, 1}},
    Tail{"current year in January", "/2000", {2000, 1, 1}},
};

TEST(ExhaustiveTextTest, FirstFiveCharactersOverReducedAlphabetMatchReference) {
  constexpr std::size_t kSymbols = kAlphabet.size();
  constexpr std::size_t kCombinations = kSymbols * kSymbols * kSymbols * kSymbols * kSymbols;
  for (const Tail& tail : kTails) {
    SCOPED_TRACE(tail.name);
    std::string text(10, ' ');
    text.replace(5, 5, tail.lastFive);
    int failures = 0;
    std::size_t accepted = 0;
    for (std::size_t n = 0; n < kCombinations && failures < 10; ++n) {
      std::size_t rest = n;
      for (std::size_t pos = 0; pos < 5; ++pos) {
        text[pos] = kAlphabet[rest % kSymbols];
        rest /= kSymbols;
      }
      const auto expected = AcceptedBirthDate(text, tail.today.year, tail.today.month);
      const bool actual = IsValidBirthDate(text, FixedClock(tail.today));
      if (actual != expected.has_value()) {
        ADD_FAILURE() << "\"" << text << "\": expected " << (expected ? "accepted" : "refused");
        ++failures;
        continue;
      }
      if (!expected) continue;
      ++accepted;
      const BirthDateFields f = ReadBirthDateFields(text);
      if (f.day != expected->day || f.month != expected->month || f.year != expected->year) {
        ADD_FAILURE() << "\"" << text << "\": fields " << f.day << "/" << f.month << "/" << f.year;
        ++failures;
      }
    }
    // Guards the enumeration itself: a tail meant to admit dates must
    // produce some, or the loop above compared nothing but refusals.
    const bool tailCanAccept = tail.lastFive != "/1924" && tail.lastFive != "/199a" &&
                               tail.lastFive != "/ 990" && tail.lastFive != "/2000";
    EXPECT_EQ(accepted > 0, tailCanAccept);
  }
}

// Every text of up to four characters over a wider alphabet: all
// combinations of blanks, signs, prefixes and digits of every base that a
// short field can hold.
TEST(ExhaustiveTextTest, ShortTextsConvertLikeReference) {
  constexpr std::string_view kSymbols = "0127 89afAFgGxX$%&+-\t/.";
  std::string text;
  int failures = 0;
  std::size_t converted = 0;
  for (std::size_t length = 0; length <= 4; ++length) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < length; ++i) count *= kSymbols.size();
    text.assign(length, ' ');
    for (std::size_t n = 0; n < count && failures < 10; ++n) {
      std::size_t rest = n;
      for (std::size_t pos = 0; pos < length; ++pos) {
        text[pos] = kSymbols[rest % kSymbols.size()];
        rest /= kSymbols.size();
      }
      const auto expected = ConvertText(text);
      const auto actual = TextToInteger(text);
      if (expected != actual) {
        ADD_FAILURE() << "\"" << text << "\": expected "
                      << (expected ? std::to_string(*expected) : "no value") << ", got "
                      << (actual ? std::to_string(*actual) : "no value");
        ++failures;
      }
      if (actual) ++converted;
    }
  }
  EXPECT_GT(converted, 0u);
}

// Rows that pin the reference to the rules, so that the comparison above
// cannot pass with both sides wrong in the same way.
struct KnownText {
  std::string_view text;
  bool accepted;
};

TEST(ExhaustiveTextTest, ReferenceAgreesWithKnownTexts) {
  constexpr CalendarDate kToday{2025, 6, 15};
  constexpr std::array kRows{
      KnownText{"12/05/1990", true},  KnownText{"dd/mm/yyyy", false},
      KnownText{"12/051990/", false}, KnownText{"31/12/1924", false},
      KnownText{"01/01/1925", true},  KnownText{"31/05/2025", true},
      KnownText{"01/06/2025", false}, KnownText{"29/02/2024", true},
      KnownText{"29/02/2023", false}, KnownText{" 1/05/1990", true},
      KnownText{"+1/05/1990", true},  KnownText{"-1/05/1990", false},
      KnownText{"1 /05/1990", false}, KnownText{"12/+5/1990", false},
      KnownText{"  /05/1990", false}, KnownText{"$A/05/1990", true},
      KnownText{"x9/05/1990", true},  KnownText{"&7/05/2017", true},
      KnownText{"&7/05/1990", false}, KnownText{"0x/05/1990", false},
      KnownText{"$1/AB/1990", false}, KnownText{"12/05/0000", false},
  };
  for (const KnownText& row : kRows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(AcceptedBirthDate(row.text, kToday.year, kToday.month).has_value(), row.accepted);
    EXPECT_EQ(IsValidBirthDate(row.text, FixedClock(kToday)), row.accepted);
  }
}

struct KnownNumber {
  std::string_view text;
  std::optional<std::int32_t> value;
};

TEST(ExhaustiveTextTest, ReferenceConvertsKnownNumbers) {
  const std::array kRows{
      KnownNumber{" -12", -12},
      KnownNumber{"+0", 0},
      KnownNumber{"$ff", 255},
      KnownNumber{"0X1F", 31},
      KnownNumber{"%101", 5},
      KnownNumber{"&17", 15},
      KnownNumber{"\t7", 7},
      KnownNumber{"-$1", -1},
      KnownNumber{"", std::nullopt},
      KnownNumber{" ", std::nullopt},
      KnownNumber{"-", std::nullopt},
      KnownNumber{"$", std::nullopt},
      KnownNumber{"0x", std::nullopt},
      KnownNumber{"+ 1", std::nullopt},
      KnownNumber{"1 ", std::nullopt},
      KnownNumber{"12a", std::nullopt},
      KnownNumber{"&8", std::nullopt},
      KnownNumber{"%2", std::nullopt},
      KnownNumber{"9999999999", 1410065407},
      KnownNumber{"-2147483648", INT32_MIN},
      KnownNumber{"9223372036854775807", -1},
      KnownNumber{"9223372036854775808", std::nullopt},
      KnownNumber{"-9223372036854775808", 0},
      KnownNumber{"-9223372036854775809", std::nullopt},
      KnownNumber{"$FFFFFFFFFFFFFFFF", -1},
      KnownNumber{"$10000000000000000", std::nullopt},
      KnownNumber{"000000000000000000000000042", 42},
      KnownNumber{" \t+0x7f", 127},
  };
  for (const KnownNumber& row : kRows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(ConvertText(row.text), row.value);
    EXPECT_EQ(TextToInteger(row.text), row.value);
  }
}

}  // namespace
}  // namespace oscivant::tests
