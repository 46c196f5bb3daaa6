#include "calc/cycles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "calc/day_number.h"

namespace oscivant {
namespace {

// --- CycleValue ------------------------------------------------------------

TEST(CycleValue, KnownValues) {
  struct Case {
    const char* name;
    std::int32_t days;
    double value;
    double tolerance;
  };
  const Case cases[] = {
      {"Physical", 0, 0.0, 0.0},      {"Emotional", 7, 1.0, 1e-15},
      {"Physical", 1, 0.270, 5e-4},   {"Intellectual", 12000, -0.756, 5e-4},
      {"Emotional", -7, -1.0, 1e-15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.days));
    EXPECT_NEAR(CycleValue(c.name, c.days), c.value, c.tolerance);
  }
}

TEST(CycleValue, OnePeriodLandsJustBelowZeroBecauseTheTurnIsShort) {
  // 6.2831853 is a little less than 2 pi, so a full period stops short.
  for (const char* name : {"Physical", "Intellectual", "Emotional"}) {
    SCOPED_TRACE(name);
    const std::int32_t period = name[0] == 'P' ? 23 : name[0] == 'I' ? 33 : 28;
    const double v = CycleValue(name, period);
    EXPECT_LT(v, -7.17e-9);
    EXPECT_GT(v, -7.19e-9);
  }
}

TEST(CycleValue, DriftsAgainstTheTrueTurn) {
  const double trueTurn = std::sin(12000.0 * 2.0 * std::numbers::pi / 33.0);
  const double drift = CycleValue("Intellectual", 12000) - trueTurn;
  EXPECT_GT(drift, 1.6e-6);
  EXPECT_LT(drift, 1.8e-6);
}

TEST(CycleValue, OnlyTheExactNamesHaveAValue) {
  for (const char* name : {"", "physical", "PHYSICAL", "Them", "You", "Physical ", " Physical",
                           "Physica", "Intellectual cycle", "emotional"}) {
    SCOPED_TRACE('"' + std::string(name) + '"');
    for (std::int32_t days : {1, 5, 7, 10, 12000, -3}) {
      EXPECT_EQ(CycleValue(name, days), 0.0) << days;
    }
  }
  // A NUL inside the text must not cut the comparison short.
  EXPECT_EQ(CycleValue(std::string_view("Physical\0x", 10), 5), 0.0);
}

// --- RoundHalfEven ---------------------------------------------------------

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    std::int32_t rounded;
  };
  const Case cases[] = {
      {0.0, 0},         {0.5, 0},
      {1.5, 2},         {2.5, 2},
      {3.5, 4},         {172.5, 172},
      {177.5, 178},     {197.5, 198},
      {-0.5, 0},        {-1.5, -2},
      {-2.5, -2},       {-3.5, -4},
      {2.4999999, 2},   {2.5000001, 3},
      {-2.5000001, -3}, {0.49999999999999994, 0},  // floor(x + 0.5) gets this one wrong
      {99.99, 100},     {1e9 + 0.5, 1000000000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundHalfEven(c.value), c.rounded);
  }
}

// --- PartnerCompatibility --------------------------------------------------

struct CompatibilityCase {
  std::int32_t d;
  CompatibilityResult result;
};

TEST(PartnerCompatibility, DayDifferences) {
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

  for (std::int32_t d = -37000; d <= 37000; ++d) {
    const CompatibilityResult x = PartnerCompatibility(0, d);
    ASSERT_EQ(x.Physical, PartnerCompatibility(0, d + 23).Physical) << d;
    ASSERT_EQ(x.Intellectual, PartnerCompatibility(0, d + 33).Intellectual) << d;
    ASSERT_EQ(x.Emotional, PartnerCompatibility(0, d + 28).Emotional) << d;
    ASSERT_EQ(x, PartnerCompatibility(0, -d)) << d;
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

}  // namespace
}  // namespace oscivant
