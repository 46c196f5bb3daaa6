/*
 * Pins the sine behind a named cycle, and the rounding of ties, to fixed numbers. A value is found
 * by exact name and a day count that may be negative; a name that matches nothing yields 0. Two
 * narrow bands hold the shortened turn constant in place, so putting in a more exact 2 pi would
 * fail them.
 */
#include "calc/cycles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace oscivant::tests {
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
    // Near a full turn the sine has slope 1, so the value is the phase shortfall itself, about
    // -7.18e-9, whatever the period.
    EXPECT_LT(v, -7.17e-9);
    EXPECT_GT(v, -7.19e-9);
  }
}

TEST(CycleValue, DriftsAgainstTheTrueTurn) {
  // 12000 / 33 is 363.64 turns, each short by 7.18e-9, so the phase lags by 2.61e-6; the cosine
  // there is about -0.65, which makes the drift about +1.71e-6.
  const double trueTurn = std::sin(12000.0 * 2.0 * std::numbers::pi / 33.0);
  const double drift = CycleValue("Intellectual", 12000) - trueTurn;
  EXPECT_GT(drift, 1.6e-6);
  EXPECT_LT(drift, 1.8e-6);
}

TEST(CycleValue, OnlyTheExactNamesHaveAValue) {
  for (const char* name : {"", "physical", "PHYSICAL", "Them", "You", "Physical ", " Physical",
                           "Physica", "Intellectual cycle", "emotional"}) {
    SCOPED_TRACE('"' + std::string(name) + '"');
    // None of these counts is a multiple of half of 23, 28 or 33 days, so a name matched by
    // mistake would give a value other than 0.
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
  // 1e9 + 0.5 is exact in a double, so it is a true tie and goes to the even 1000000000.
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

}  // namespace
}  // namespace oscivant::tests
