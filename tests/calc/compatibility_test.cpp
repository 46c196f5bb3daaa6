/*
 * Checks how the days between two birth dates become compatibility percentages, and how a
 * percentage becomes a bar width and a label. Fixed differences pin the figures; a sweep then
 * confirms that each cycle's figure repeats with its own period and that the order of the persons
 * does not matter. The bar and label tests take plain percentages and need no dates.
 */
#include "calc/compatibility.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/calendar.h"

namespace oscivant::tests {
namespace {

// --- PartnerCompatibility --------------------------------------------------

struct CompatibilityCase {
  std::int32_t d;
  CompatibilityResult result;
};

TEST(PartnerCompatibility, DayDifferences) {
  // At 14 days the two emotional curves are half of 28 days apart, hence 0. The average drops its
  // fraction: for 6 days (68 + 84 + 78) / 3 is 76.67 and the row has 76.
  const CompatibilityCase cases[] = {
      {0, {100, 100, 100, 100}}, {1, {99, 100, 99, 99}}, {6, {68, 84, 78, 76}},
      {7, {58, 79, 71, 69}},     {11, {7, 50, 33, 30}},  {12, {7, 42, 22, 23}},
      {14, {33, 24, 0, 19}},     {16, {58, 5, 22, 28}},  {17, {68, 5, 33, 35}},
      {23, {100, 58, 85, 81}},
  };
  const DayNo you = DayNumber(1990, 5, 12);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    EXPECT_EQ(PartnerCompatibility(you, you + c.d), c.result);
    // Neither the sign of the difference nor the order of the persons matters.
    EXPECT_EQ(PartnerCompatibility(you, you - c.d), c.result);
    EXPECT_EQ(PartnerCompatibility(you + c.d, you), c.result);
  }
}

TEST(PartnerCompatibility, DependsOnTheDifferenceAloneAndRepeatsWithEachPeriod) {
  const DayNo a = DayNumber(1931, 2, 3);
  const DayNo b = DayNumber(2011, 7, 19);
  const CompatibilityResult r = PartnerCompatibility(a, b);
  EXPECT_EQ(PartnerCompatibility(a + 1000, b + 1000), r);
  EXPECT_EQ(PartnerCompatibility(b, a), r);

  // Covers about 101 years in either direction, more than two accepted birth dates can lie apart.
  for (std::int32_t d = -37000; d <= 37000; ++d) {
    const CompatibilityResult x = PartnerCompatibility(0, d);
    ASSERT_EQ(x.Physical, PartnerCompatibility(0, d + 23).Physical) << d;
    ASSERT_EQ(x.Intellectual, PartnerCompatibility(0, d + 33).Intellectual) << d;
    ASSERT_EQ(x.Emotional, PartnerCompatibility(0, d + 28).Emotional) << d;
    ASSERT_EQ(x, PartnerCompatibility(0, -d)) << d;
    // Half of 23 or 33 is not a whole number of days, so these figures stop at 7 and 5, reached at
    // 11 or 12 and at 16 or 17 days. Half of 28 is, so the emotional figure can reach 0.
    ASSERT_GE(x.Physical, 7) << d;
    ASSERT_GE(x.Intellectual, 5) << d;
    ASSERT_GE(x.Emotional, 0) << d;
    ASSERT_LE(x.Physical, 100) << d;
  }
}

// --- Bars and labels -------------------------------------------------------

TEST(CompatibilityBarWidth, OddPercentagesAreTiesDecidedByEvenRounding) {
  struct Case {
    std::int32_t percent;
    std::int32_t width;
  };
  // The width is 2.5 times the percentage, with halves going to the even neighbour: 1 gives 2.5
  // and so 2, while 3 gives 7.5 and so 8.
  const Case cases[] = {
      {0, 0},    {1, 2},    {2, 5},    {3, 8},    {5, 12},   {7, 18},   {9, 22},
      {50, 125}, {69, 172}, {71, 178}, {79, 198}, {97, 242}, {99, 248}, {100, 250},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    EXPECT_EQ(CompatibilityBarWidth(c.percent), c.width);
  }
}

TEST(CompatibilityBarWidth, EveryOddPercentFollowsTheFourKRule) {
  for (std::int32_t p = 1; p < 100; p += 2) {
    const std::int32_t half = p * 5 / 2;  // 2.5 p with the half dropped
    // For p = 4k + 1 the product is 10k + 2.5, and 10k + 2 is even, so the half is dropped. For p
    // = 4k + 3 it is 10k + 7.5, and the even neighbour is 10k + 8.
    EXPECT_EQ(CompatibilityBarWidth(p), p % 4 == 1 ? half : half + 1) << p;
  }
}

TEST(PercentLabelText, DigitsThenPercentSign) {
  struct Case {
    std::int32_t percent;
    const char* text;
  };
  const Case cases[] = {{0, "0%"}, {7, "7%"}, {19, "19%"}, {100, "100%"}};
  for (const auto& c : cases) EXPECT_EQ(PercentLabelText(c.percent), c.text);
}

// A language's pattern places the number; a % of the pattern that is no
// place stays as it is.
TEST(PercentLabelText, InALanguagesPattern) {
  EXPECT_EQ(PercentLabelText(85, "%1\u00a0%"), "85\u00a0%");
  EXPECT_EQ(PercentLabelText(0, "%1\u00a0%"), "0\u00a0%");
  // Here the sign comes first: the leading % is followed by a no-break space, not a digit, so it
  // is kept.
  EXPECT_EQ(PercentLabelText(100, "%\u00a0%1"), "%\u00a0100");
}

}  // namespace
}  // namespace oscivant::tests
