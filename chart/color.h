// 24-bit RGB colour, the named colours of the chart and the bars, and the
// colour of each cycle and each person on the chart.
#pragma once

#include <array>
#include <cstdint>

#include "calc/one_based.h"

namespace oscivant {

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGreen{0, 128, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kMagenta{255, 0, 255};

// Indexed like CycleNames and Person.
inline constexpr OneBasedTable<Color, 3> CycleColors{{kGreen, kBlue, kRed}};
inline constexpr OneBasedTable<Color, 2> PersonColors{{kBlue, kGreen}};
// The compatibility bars, in the slots of CompatibilityItems: each cycle's
// own colour, black for the average.
inline constexpr std::array<Color, 4> FigureColors{
    {CycleColors[1], CycleColors[2], CycleColors[3], kBlack}};

}  // namespace oscivant
