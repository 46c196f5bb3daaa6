#include "cli/options.h"

#include <array>
#include <string_view>
#include <utility>

#include "calc/calendar.h"

namespace oscivant::cli {
namespace {

constexpr std::array<std::pair<std::string_view, ChartChoice>, 5> kCharts{{
    {"your", ChartChoice::Your},
    {"their", ChartChoice::Their},
    {"physical", ChartChoice::Physical},
    {"intellectual", ChartChoice::Intellectual},
    {"emotional", ChartChoice::Emotional},
}};

bool IsDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

int ToInt(std::string_view s) {
  int v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}

}  // namespace

std::optional<CalendarDate> ParseIsoDate(const std::string& text) {
  const std::string_view s = text;
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
  const std::string_view y = s.substr(0, 4), m = s.substr(5, 2), d = s.substr(8, 2);
  if (!IsDigits(y) || !IsDigits(m) || !IsDigits(d)) return std::nullopt;
  const int year = ToInt(y), month = ToInt(m), day = ToInt(d);
  if (year < 1 || month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > DaysOfMonth(month, year)) return std::nullopt;
  return CalendarDate{static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                      static_cast<std::uint16_t>(day)};
}

std::optional<std::uint32_t> OneCycleOf(ChartChoice choice) {
  switch (choice) {
    case ChartChoice::Physical:
      return 1;
    case ChartChoice::Intellectual:
      return 2;
    case ChartChoice::Emotional:
      return 3;
    default:
      return std::nullopt;
  }
}

ParseResult ParseArguments(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  std::optional<std::string> you, them, chart, today;
  auto fail = [&](std::string reason) {
    result.error = std::move(reason);
    return result;
  };

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
      return fail("unexpected argument '" + arg + "'");
    }
    const std::size_t eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    std::optional<std::string> inlineValue;
    if (eq != std::string::npos) inlineValue = arg.substr(eq + 1);

    bool* flag = name == "--json"      ? &o.json
                 : name == "--help"    ? &o.help
                 : name == "--version" ? &o.version
                                       : nullptr;
    if (flag) {
      if (inlineValue) return fail(name + " takes no value");
      *flag = true;
      continue;
    }

    std::optional<std::string>* slot = name == "--you"     ? &you
                                       : name == "--them"  ? &them
                                       : name == "--chart" ? &chart
                                       : name == "--today" ? &today
                                       : name == "--png"   ? &o.pngPath
                                       : name == "--svg"   ? &o.svgPath
                                                           : nullptr;
    if (!slot) return fail("unknown option '" + name + "'");
    if (*slot) return fail(name + " given more than once");
    if (inlineValue) {
      *slot = *inlineValue;
    } else {
      if (i + 1 >= args.size()) return fail(name + " needs a value");
      *slot = args[++i];
    }
  }

  if (o.help || o.version) return result;

  if (!you) return fail("missing --you");
  if (!them) return fail("missing --them");
  o.you = *you;
  o.them = *them;
  if (chart) {
    bool known = false;
    for (const auto& [text, choice] : kCharts) {
      if (*chart == text) {
        o.chart = choice;
        known = true;
      }
    }
    if (!known) {
      return fail("--chart: '" + *chart +
                  "' is not one of your, their, physical, intellectual, emotional");
    }
  }
  if (today) {
    o.today = ParseIsoDate(*today);
    if (!o.today) return fail("--today: '" + *today + "' is not a real date as YYYY-MM-DD");
  }
  if (o.pngPath && o.pngPath->empty()) return fail("--png needs a file name");
  if (o.svgPath && o.svgPath->empty()) return fail("--svg needs a file name");
  if (o.pngPath && o.svgPath && *o.pngPath == *o.svgPath) {
    return fail("--png and --svg name the same file");
  }
  return result;
}

}  // namespace oscivant::cli
