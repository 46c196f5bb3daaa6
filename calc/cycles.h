// The three biorhythm cycles and the two persons whose cycles are charted.
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/one_based.h"

namespace oscivant {

inline constexpr OneBasedTable<std::string_view, 3> CycleNames{
    {"Physical", "Intellectual", "Emotional"}};
inline constexpr OneBasedTable<std::int32_t, 3> CyclePeriods{{23, 33, 28}};

enum class Person { You = 1, Them = 2 };

// The full turn is this decimal, slightly less than 2 pi, and the curves
// are drawn with it.
inline constexpr double kCycleTurn = 6.2831853;
inline constexpr double kHalfTurn = 3.141592653589793;

// Nearest whole number, a half going to the even neighbour; value must be
// finite and round to a 32-bit number.
std::int32_t RoundHalfEven(double value);

// sin(days * turn / period) for "Physical", "Intellectual" or "Emotional"
// (exact, case-sensitive); 0 for any other name.
double CycleValue(std::string_view name, std::int32_t days);

}  // namespace oscivant
