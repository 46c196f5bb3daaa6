// The three biorhythm cycles and how well two persons' cycles agree.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/color.h"
#include "calc/day_number.h"
#include "calc/one_based.h"

namespace oscivant {

inline constexpr OneBasedTable<std::string_view, 3> CycleNames{
    {"Physical", "Intellectual", "Emotional"}};
inline constexpr OneBasedTable<std::int32_t, 3> CyclePeriods{{23, 33, 28}};
inline constexpr OneBasedTable<Color, 3> CycleColors{{kGreen, kBlue, kRed}};

enum class Person { You = 1, Them = 2 };
inline constexpr OneBasedTable<std::string_view, 2> PersonNames{{"You", "Them"}};
inline constexpr OneBasedTable<Color, 2> PersonColors{{kBlue, kGreen}};

// The full turn is this decimal, slightly less than 2 pi, and the curves
// are drawn with it.
inline constexpr double kCycleTurn = 6.2831853;
inline constexpr double kHalfTurn = 3.141592653589793;
inline constexpr std::int32_t kFullBarWidth = 250;

// Nearest whole number, a half going to the even neighbour.
std::int32_t RoundHalfEven(double value);

// sin(days * turn / period) for "Physical", "Intellectual" or "Emotional"
// (exact, case-sensitive); 0 for any other name.
double CycleValue(std::string_view name, std::int32_t days);

struct CompatibilityResult {
  std::int32_t Physical = 0;
  std::int32_t Intellectual = 0;
  std::int32_t Emotional = 0;
  std::int32_t Average = 0;

  friend bool operator==(const CompatibilityResult&, const CompatibilityResult&) = default;
};

// Depends on the difference of the two birth days alone.
CompatibilityResult PartnerCompatibility(DayNo birthDayYour, DayNo birthDayTheir);

// Pixels of a bar for a percentage 0..100, out of kFullBarWidth.
std::int32_t CompatibilityBarWidth(std::int32_t percent);

// "0%", "7%", "100%".
std::string PercentLabelText(std::int32_t percent);

}  // namespace oscivant
