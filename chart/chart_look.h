// How a chart looks: the colours of everything drawn (a palette) and how
// each curve is stroked (its line style), as data passed with a run. A new
// palette or set of line styles is one row of a table below; the drawing
// reads only these.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/one_based.h"
#include "chart/color.h"

namespace oscivant {

struct Palette {
  std::string_view name;  // as --palette spells it
  // Indexed like CycleNames and Person.
  OneBasedTable<Color, 3> cycles;
  OneBasedTable<Color, 2> persons;
  // The compatibility bars, in the slots of CompatibilityItems.
  std::array<Color, 4> figures;
  Color background = kWhite;
  Color axis = kBlack;
  Color ticks = kBlack;
  Color marker = kMagenta;  // today's line
  Color caption = kBlack;   // the legend's "Cycles: " or "Cycle: "
  friend constexpr bool operator==(const Palette&, const Palette&) = default;
};

inline constexpr Palette kStandardPalette{
    "standard", CycleColors, PersonColors, FigureColors, kWhite, kBlack, kBlack, kMagenta, kBlack};

// The standard hues kept (a green, a blue, a red), darkened until every pair
// drawn together stays apart for each kind of dichromacy, every word reads
// on white (4.5:1) and every bar stands out on the window's silver (3:1);
// tests/chart checks all three.
inline constexpr Color kTeal{0x00, 0x77, 0x66};
inline constexpr Color kNavy{0x00, 0x00, 0xaa};
inline constexpr Color kDarkRed{0x99, 0x00, 0x00};
inline constexpr Color kLavender{0xcc, 0x66, 0xff};
inline constexpr Palette kColourBlindPalette{"colour-blind",
                                             {{kTeal, kNavy, kDarkRed}},
                                             {{kNavy, kTeal}},
                                             {{kTeal, kNavy, kDarkRed, kBlack}},
                                             kWhite,
                                             kBlack,
                                             kBlack,
                                             kLavender,
                                             kBlack};

inline constexpr std::array<Palette, 2> kPalettes{{kStandardPalette, kColourBlindPalette}};

// The palette of a name, or nothing.
constexpr std::optional<Palette> PaletteNamed(std::string_view name) {
  for (const Palette& palette : kPalettes) {
    if (palette.name == name) return palette;
  }
  return std::nullopt;
}

// How a curve is stroked, counted in day steps so that every canvas draws
// the same straight lines and squares: of each run of drawn + skipped steps
// the first drawn are drawn; a filled square markerSize wide stands on day
// index 1 and every markerEvery-th day after it (0: none).
struct LineStyle {
  std::int32_t drawn = 1;
  std::int32_t skipped = 0;
  std::int32_t markerEvery = 0;
  std::int32_t markerSize = 0;
  friend constexpr bool operator==(const LineStyle&, const LineStyle&) = default;
};

inline constexpr LineStyle kSolidLine{1, 0, 0, 0};
inline constexpr LineStyle kDashedLine{1, 1, 0, 0};
inline constexpr LineStyle kMarkedLine{1, 0, 3, 6};

// Whether the step from day index i - 1 to i (i >= 2) is drawn.
constexpr bool StepDrawn(const LineStyle& style, std::int32_t dayIndex) {
  const std::int32_t period = style.drawn + style.skipped;
  return period <= 0 || (dayIndex - 2) % period < style.drawn;
}

// Whether day index i (from 1) carries a marker.
constexpr bool MarkerOn(const LineStyle& style, std::int32_t dayIndex) {
  return style.markerEvery > 0 && style.markerSize > 0 && (dayIndex - 1) % style.markerEvery == 0;
}

struct LineStyles {
  std::string_view name;
  // Indexed like CycleNames and Person.
  OneBasedTable<LineStyle, 3> cycles;
  OneBasedTable<LineStyle, 2> persons;
  friend constexpr bool operator==(const LineStyles&, const LineStyles&) = default;
};

inline constexpr LineStyles kSolidLines{
    "solid", {{kSolidLine, kSolidLine, kSolidLine}}, {{kSolidLine, kSolidLine}}};
// Physical solid, Intellectual dashed, Emotional marked; you solid, them dashed.
inline constexpr LineStyles kPatternLines{
    "patterns", {{kSolidLine, kDashedLine, kMarkedLine}}, {{kSolidLine, kDashedLine}}};

// A chart's look; the default is the standard palette with solid lines.
struct ChartLook {
  Palette palette = kStandardPalette;
  LineStyles lines = kSolidLines;
  constexpr bool Patterns() const { return lines.name != kSolidLines.name; }
  friend constexpr bool operator==(const ChartLook&, const ChartLook&) = default;
};

// The look asked for by a palette and whether to draw patterns.
constexpr ChartLook LookOf(const Palette& palette, bool patterns) {
  return {palette, patterns ? kPatternLines : kSolidLines};
}

}  // namespace oscivant
