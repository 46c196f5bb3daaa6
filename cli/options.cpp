#include "cli/options.h"

#include <signal.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <iostream>
#include <utility>

#include "calc/calendar.h"
#include "calc/person_name.h"
#include "cli/critical_command.h"
#include "output/messages.h"

namespace oscivant::cli {

using output::QuoteForMessage;

namespace {

using Reason = std::optional<std::string>;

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

Reason SetChart(Options& o, const std::string& value) {
  for (const auto& [word, choice] : kCharts) {
    if (value == word) {
      o.chart = choice;
      return std::nullopt;
    }
  }
  return "--chart: " + QuoteForMessage(value) +
         " is not one of your, their, physical, intellectual, emotional";
}

Reason SetToday(Options& o, const std::string& value) {
  o.today = ParseIsoDate(value);
  if (o.today) return std::nullopt;
  return "--today: " + QuoteForMessage(value) + " is not a real date as YYYY-MM-DD";
}

Reason SetFrom(Options& o, const std::string& value) {
  o.from = ParseIsoDate(value);
  if (o.from) return std::nullopt;
  return "--from: " + QuoteForMessage(value) + " is not a real date as YYYY-MM-DD";
}

Reason SetDays(Options& o, const std::string& value) {
  // Four digits at most, so that the number cannot overflow.
  if (IsDigits(value) && value.size() <= 4) {
    const int days = ToInt(value);
    if (days >= 1 && days <= kMaxCriticalDays) {
      o.days = days;
      return std::nullopt;
    }
  }
  return "--days: " + QuoteForMessage(value) + " is not a whole number from 1 to " +
         std::to_string(kMaxCriticalDays);
}

Reason SetName(std::optional<std::string>& slot, std::string_view option,
               const std::string& value) {
  if (auto problem = PersonNameProblem(value))
    return std::string(option) + ": " + QuoteForMessage(value) + ": " + *problem;
  slot = value;
  return std::nullopt;
}

Reason SetFlag(bool& flag) {
  flag = true;
  return std::nullopt;
}

// An empty name is most likely a shell variable that was not set.
Reason SetFile(std::optional<std::string>& slot, std::string_view option,
               const std::string& value) {
  if (value.empty()) return std::string(option) + " needs a file name";
  slot = value;
  return std::nullopt;
}

constexpr OptionRow kOptions[] = {
    {"--you", '\0', "DATE", "your birth date, dd/mm/yyyy",
     [](Options& o, const std::string& v) -> Reason {
       o.you = v;
       return std::nullopt;
     }},
    {"--them", '\0', "DATE", "your partner's birth date, dd/mm/yyyy",
     [](Options& o, const std::string& v) -> Reason {
       o.them = v;
       o.themGiven = true;
       return std::nullopt;
     }},
    {"--you-name", '\0', "NAME", "call you NAME in the critical days and the report page",
     [](Options& o, const std::string& v) { return SetName(o.youName, "--you-name", v); }},
    {"--them-name", '\0', "NAME", "call your partner NAME there",
     [](Options& o, const std::string& v) { return SetName(o.themName, "--them-name", v); }},
    {"--chart", '\0', "MODE", "your, their, physical, intellectual or emotional (default: your)",
     SetChart},
    {"--today", '\0', "DATE", "the day to chart, YYYY-MM-DD (default: today); see below", SetToday},
    {"--png", '\0', "FILE", "write the 800 x 350 chart as PNG",
     [](Options& o, const std::string& v) { return SetFile(o.pngPath, "--png", v); }},
    {"--svg", '\0', "FILE", "write the chart as SVG",
     [](Options& o, const std::string& v) { return SetFile(o.svgPath, "--svg", v); }},
    {"--pdf", '\0', "FILE", "write a printable A4 report: chart, figures and critical days",
     [](Options& o, const std::string& v) { return SetFile(o.pdfPath, "--pdf", v); }},
    {"--batch", '\0', "FILE", "rate every pair of a list of name,dd/mm/yyyy lines as CSV",
     [](Options& o, const std::string& v) { return SetFile(o.batchPath, "--batch", v); }},
    {"--matrix", '\0', "", "with --batch: an N x N table of the average instead",
     [](Options& o, const std::string&) { return SetFlag(o.matrix); }},
    {"--json", '\0', "", "print the results as one JSON object",
     [](Options& o, const std::string&) { return SetFlag(o.json); }},
    {"--critical", '\0', "", "list the critical days instead of making the chart",
     [](Options& o, const std::string&) { return SetFlag(o.critical); }},
    {"--from", '\0', "DATE", "with --critical: list from this day, YYYY-MM-DD (needs --days)",
     SetFrom},
    {"--days", '\0', "N", "with --critical: list N days, 1 to 3660 (needs --from)", SetDays},
    {"--csv", '\0', "", "with --critical: print the list as CSV",
     [](Options& o, const std::string&) { return SetFlag(o.csv); }},
    {"--ics", '\0', "FILE", "with --critical: write the list as an iCalendar file",
     [](Options& o, const std::string& v) { return SetFile(o.icsPath, "--ics", v); }},
    {"--help", 'h', "", "print this help and exit",
     [](Options& o, const std::string&) { return SetFlag(o.help); }},
    {"--version", 'V', "", "print the version and exit",
     [](Options& o, const std::string&) { return SetFlag(o.version); }},
};

const OptionRow* FindLong(std::string_view name) {
  for (const OptionRow& row : kOptions)
    if (row.name == name) return &row;
  return nullptr;
}

const OptionRow* FindShort(std::string_view arg) {
  if (arg.size() != 2 || arg[0] != '-') return nullptr;
  for (const OptionRow& row : kOptions)
    if (row.shortName != '\0' && row.shortName == arg[1]) return &row;
  return nullptr;
}

std::string LeftColumn(const OptionRow& row) {
  std::string left = "  ";
  if (row.shortName != '\0') left += std::string{'-', row.shortName} + ", ";
  left += row.name;
  if (!row.valueName.empty()) left += " " + std::string(row.valueName);
  return left;
}

// What a --critical line must not hold or must hold together.
template <class IsGiven>
Reason CriticalConflict(const Options& o, const IsGiven& isGiven) {
  for (const char* name : {"--chart", "--png", "--svg", "--pdf"}) {
    if (isGiven(name)) return std::string(name) + " makes a chart; --critical lists days";
  }
  if (isGiven("--from") != isGiven("--days")) return "--from and --days go together";
  // Dates are written with four-digit years.
  if (o.from && o.days &&
      DayNumber(o.from->year, o.from->month, o.from->day) + *o.days - 1 > DayNumber(9999, 12, 31)) {
    return "--from and --days run past 9999-12-31";
  }
  if (isGiven("--json") && isGiven("--csv")) return "--json and --csv exclude each other";
  return std::nullopt;
}

}  // namespace

std::span<const OptionRow> OptionTable() { return kOptions; }

int Fail(int status, std::string_view reason) {
  std::cerr << output::MessageLine(reason);
  return status;
}

int UsageError(std::string_view reason) {
  std::cerr << output::MessageLine(reason) << "Run 'oscivant-chart --help' to see the options.\n";
  return kExitUsage;
}

int WriteFailed(const output::WriteFailure& failure) {
  if (failure.ReaderGone()) {
    // Ignored until now so that every write could fail and be cleaned up
    // after; the writer has removed its temporary files by now.
    std::signal(SIGPIPE, SIG_DFL);
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
    std::raise(SIGPIPE);
  }
  return Fail(kExitWriteFailed, failure.message);
}

int RefusedDate(Person who, std::string_view reason) {
  const char* option = who == Person::Them ? "--them" : "--you";
  return Fail(kExitRefused, std::string(option) + ": " + std::string(reason));
}

ParseResult ParseArguments(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  std::vector<const OptionRow*> given;
  // The first error is the one reported, but the scan goes on: --help or
  // --version later on the line still wins.
  auto note = [&](std::string reason) {
    if (!result.error) result.error = std::move(reason);
  };

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const OptionRow* row = FindShort(arg);
    std::optional<std::string> inlineValue;
    if (!row) {
      if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
        note("unexpected argument " + QuoteForMessage(arg));
        continue;
      }
      const std::size_t eq = arg.find('=');
      const std::string name = arg.substr(0, eq);
      if (eq != std::string::npos) inlineValue = arg.substr(eq + 1);
      row = FindLong(name);
      if (!row) {
        note("unknown option " + QuoteForMessage(name));
        continue;
      }
    }

    std::string value;
    if (row->valueName.empty()) {
      if (inlineValue) {
        note(std::string(row->name) + " takes no value");
        continue;
      }
    } else {
      if (std::find(given.begin(), given.end(), row) != given.end()) {
        note(std::string(row->name) + " given more than once");
      }
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        note(std::string(row->name) + " needs a value");
        continue;
      }
    }
    given.push_back(row);
    if (Reason reason = row->apply(o, value)) note(std::move(*reason));
  }

  if (o.help || o.version) {
    result.error.reset();
    return result;
  }
  if (result.error) return result;

  auto isGiven = [&](std::string_view name) {
    return std::any_of(given.begin(), given.end(),
                       [&](const OptionRow* row) { return row->name == name; });
  };
  if (o.batchPath) {
    // A list has no chart: only the day and the matrix go with it.
    for (const OptionRow* row : given) {
      if (row->name != "--batch" && row->name != "--today" && row->name != "--matrix") {
        result.error = "--batch does not go with " + std::string(row->name);
        return result;
      }
    }
    return result;
  }
  if (o.matrix) {
    result.error = "--matrix needs --batch";
  } else if (o.themName && !isGiven("--them")) {
    result.error = "--them-name needs --them";
  } else if (!isGiven("--you")) {
    result.error = "missing --you";
  } else if (o.critical) {
    result.error = CriticalConflict(o, isGiven);
  } else if (!isGiven("--them")) {
    result.error = "missing --them";
  } else {
    for (const char* name : {"--from", "--days", "--csv", "--ics"}) {
      if (isGiven(name)) {
        result.error = std::string(name) + " needs --critical";
        break;
      }
    }
  }
  return result;
}

std::string UsageText() {
  std::size_t width = 0;
  for (const OptionRow& row : kOptions) width = std::max(width, LeftColumn(row).size());
  std::string text =
      "Usage: oscivant-chart --you DATE --them DATE [options]\n"
      "       oscivant-chart --critical --you DATE [--them DATE] [options]\n"
      "       oscivant-chart --batch FILE [--matrix] [--today DATE]\n"
      "Draws the biorhythm chart and rates the compatibility of two persons, or of\n"
      "every pair of a list, or lists the critical days: the days on which a cycle\n"
      "crosses zero.\n"
      "\n";
  for (const OptionRow& row : kOptions) {
    std::string left = LeftColumn(row);
    left.resize(width + 2, ' ');
    text += left + std::string(row.help) + "\n";
  }
  text +=
      "\n"
      "The chart starts on the first of the month of --today (or of today) and covers\n"
      "that month and the two after it, with the day itself marked.\n"
      "\n"
      "An output FILE of - is standard output; the text report then goes to standard\n"
      "error. An existing FILE is replaced whole and keeps its permissions; a device\n"
      "or a FIFO is written in place. A --batch FILE of - is standard input.\n"
      "\n"
      "Exit status:\n";
  const std::pair<int, const char*> statuses[] = {
      {kExitDone, "done: the report printed and every output written"},
      {kExitRefused, "a birth date was refused, or a line of the --batch list"},
      {kExitUsage, "a usage error, or a --batch list that cannot be read"},
      {kExitWriteFailed, "an output could not be written"},
  };
  for (const auto& [status, meaning] : statuses) {
    text += "  " + std::to_string(status) + "  " + meaning + "\n";
  }
  return text;
}

std::vector<output::OutputName> OutputNames(const Options& options) {
  std::vector<output::OutputName> names;
  if (options.pngPath) names.push_back({"--png", *options.pngPath});
  if (options.svgPath) names.push_back({"--svg", *options.svgPath});
  if (options.pdfPath) names.push_back({"--pdf", *options.pdfPath});
  if (options.icsPath) names.push_back({"--ics", *options.icsPath});
  if (options.json) names.push_back({"--json", output::kStandardOutput});
  if (options.csv) names.push_back({"--csv", output::kStandardOutput});
  return names;
}

std::string_view ChartWord(ChartChoice choice) {
  for (const auto& [word, c] : kCharts)
    if (c == choice) return word;
  return {};
}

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

}  // namespace oscivant::cli
