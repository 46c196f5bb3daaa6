// What a finished chart run hands out besides its pictures: four lines of
// text, or one JSON object.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calc/calculate.h"
#include "calc/compatibility.h"
#include "chart/chart_look.h"
#include "chart/fan_out_stages.h"
#include "output/person_labels.h"

namespace oscivant::output {

// What the Calculate command showed: the title, each figure's caption (the
// percentage as the language writes it) and bar, and the curves as drawn.
// Slots follow CompatibilityItems.
struct ChartResults {
  std::string title;
  std::array<std::string, CompatibilityItems.size()> captions;
  std::array<std::int32_t, CompatibilityItems.size()> barWidths{};
  std::span<const CurveRecord> curves;
  ChartLook look;  // what the chart was drawn with

  const std::string& Caption(CompatibilityItem item) const { return captions[SlotOf(item)]; }
  std::int32_t BarWidth(CompatibilityItem item) const { return barWidths[SlotOf(item)]; }
};

// The title, then "Physical: 99%" and so on, one per line.
std::string TextReport(const ChartResults& results);

// Also reports the inputs as given or used (chartWord is the chart asked
// for, as --chart spells it, the persons' names, null when not given, the
// palette and whether the lines had patterns), and the program's version.
std::string JsonReport(const CalculationRun& run, const ChartResults& results,
                       std::string_view chartWord, const PersonLabels& labels = {});

}  // namespace oscivant::output
