// Command-line options of oscivant-chart, parsed without Qt so that Qt's own
// argument handling never sees (or eats) a birth-date value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/clock.h"

namespace oscivant::cli {

enum class ChartChoice { Your, Their, Physical, Intellectual, Emotional };

struct Options {
  std::string you;
  std::string them;
  ChartChoice chart = ChartChoice::Your;
  std::optional<CalendarDate> today;
  std::optional<std::string> pngPath;
  std::optional<std::string> svgPath;
  bool json = false;
  bool help = false;
  bool version = false;
};

struct ParseResult {
  Options options;
  // A one-line reason when the command line is unusable.
  std::optional<std::string> error;
};

// args excludes the program name. A value option takes the next argument
// whatever it looks like, so "--you -1/05/1990" passes "-1/05/1990" on.
ParseResult ParseArguments(const std::vector<std::string>& args);

// "YYYY-MM-DD" naming a real Gregorian date of the years 1 to 9999.
std::optional<CalendarDate> ParseIsoDate(const std::string& text);

// 1..3 for the one-cycle choices, which chart one cycle of both persons.
std::optional<std::uint32_t> OneCycleOf(ChartChoice choice);

}  // namespace oscivant::cli
