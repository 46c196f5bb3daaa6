#include "cli/options.h"

#include <algorithm>
#include <array>
#include <utility>

#include "calc/calendar.h"
#include "calc/critical_days.h"
#include "calc/person_name.h"
#include "chart/chart_canvas.h"
#include "cli/exit_status.h"
#include "i18n/translation.h"
#include "output/display_width.h"
#include "output/messages.h"
#include "output/report_words.h"

namespace oscivant::cli {

using output::ValueForMessage;

namespace {

// Read in both directions: SetChart goes from word to choice, ChartWord from choice to word. The
// cycle words come from CycleKeys, whose indexes 1 to 3 are the numbers OneCycleOf returns, so the
// two have to stay in step.
constexpr std::array<std::pair<std::string_view, ChartChoice>, 5> kCharts{{
    {"your", ChartChoice::Your},
    {"their", ChartChoice::Their},
    {CycleKeys[1], ChartChoice::Physical},
    {CycleKeys[2], ChartChoice::Intellectual},
    {CycleKeys[3], ChartChoice::Emotional},
}};

ProblemIfAny SetChart(Options& o, std::string_view option, const std::string& value) {
  for (const auto& [word, choice] : kCharts) {
    if (value == word) {
      o.chart = choice;
      return std::nullopt;
    }
  }
  // Translators: %1 is the value given, in the language's quotes; keep the
  // five words, --chart's own.
  return std::string(option) + ": " +
         FillPattern(Tr("oscivant-chart message",
                        "'%1' is not one of your, their, physical, intellectual, "
                        "emotional"),
                     {ValueForMessage(value)});
}

ProblemIfAny SetPalette(Options& o, std::string_view option, const std::string& value) {
  if (const std::optional<Palette> palette = PaletteNamed(value)) {
    o.palette = *palette;
    return std::nullopt;
  }
  // Translators: %1 is the value given, in the language's quotes; keep the
  // two words, --palette's own.
  return std::string(option) + ": " +
         FillPattern(Tr("oscivant-chart message", "'%1' is not one of standard, colour-blind"),
                     {ValueForMessage(value)});
}

// A day as YYYY-MM-DD, stored in the option's own field.
template <std::optional<CalendarDate> Options::*kDay>
ProblemIfAny SetDay(Options& o, std::string_view option, const std::string& value) {
  o.*kDay = ParseIsoDate(value);
  if (o.*kDay) return std::nullopt;
  // Translators: %1 is the value given, in the language's quotes; keep
  // YYYY-MM-DD.
  return std::string(option) + ": " +
         FillPattern(Tr("oscivant-chart message", "'%1' is not a real date as YYYY-MM-DD"),
                     {ValueForMessage(value)});
}

ProblemIfAny SetDays(Options& o, std::string_view option, const std::string& value) {
  if (const auto days = PlainDecimal(value, 4); days && *days >= 1 && *days <= kMaxCriticalDays) {
    o.days = *days;
    return std::nullopt;
  }
  // Translators: %1 is the value given, in the language's quotes, %2 the
  // largest number allowed.
  return std::string(option) + ": " +
         FillPattern(Tr("oscivant-chart message", "'%1' is not a whole number from 1 to %2"),
                     {ValueForMessage(value), std::to_string(kMaxCriticalDays)});
}

ProblemIfAny SetName(std::optional<std::string>& slot, std::string_view option,
                     const std::string& value) {
  if (auto problem = PersonNameProblem(value, output::ShownRefusalWords()))
    // Translators: %1 is the option (--you-name), %2 the name given, in the
    // language's quotes, %3 why it is refused ("missing name", ...).
    return FillPattern(Tr("oscivant-chart message", "%1: '%2': %3"),
                       {option, ValueForMessage(value), *problem});
  slot = value;
  return std::nullopt;
}

// An empty name is most likely a shell variable that was not set.
ProblemIfAny SetFile(std::optional<std::string>& slot, std::string_view option,
                     const std::string& value) {
  if (value.empty())
    return FillPattern(Tr("oscivant-chart message", "%1 needs a file name"), {option});
  slot = value;
  return std::nullopt;
}

// Stores what the row holds: its FILE, its flag, or through its apply.
ProblemIfAny Apply(const OptionRow& row, Options& o, const std::string& value) {
  if (row.file) return SetFile(o.*row.file, row.name, value);
  if (row.flag) o.*row.flag = true;
  if (row.apply) return row.apply(o, row.name, value);
  return std::nullopt;
}

// Command values serve as bits here, so a set of commands is their union and Has can test for one
// of them.
constexpr CommandSet kChart{static_cast<unsigned>(Command::Chart)};
constexpr CommandSet kCritical{static_cast<unsigned>(Command::Critical)};
constexpr CommandSet kBatch{static_cast<unsigned>(Command::Batch)};
constexpr CommandSet kPersons = Command::Chart | Command::Critical;

// The names of the values in --help's option column.
// Translators: a value's name in --help, in capitals (also DATE, NAME, MODE,
// FILE, N); write it the same wherever the usage lines and the help's
// sentences name the value.
constexpr std::string_view kDate = TrMark("oscivant-chart help, value name", "DATE");
// Translators: a value's name in --help, in capitals.
constexpr std::string_view kName = TrMark("oscivant-chart help, value name", "NAME");
// Translators: a value's name in --help, in capitals.
constexpr std::string_view kMode = TrMark("oscivant-chart help, value name", "MODE");
// Translators: a value's name in --help, in capitals.
constexpr std::string_view kFile = TrMark("oscivant-chart help, value name", "FILE");
// Translators: a value's name in --help (a number of days).
constexpr std::string_view kCount = TrMark("oscivant-chart help, value name", "N");

constexpr std::string_view kYou = WordsOf(Person::You).option;
constexpr std::string_view kThem = WordsOf(Person::Them).option;

constexpr OptionRow kOptions[] = {
    {.name = kYou,
     .valueName = kDate,
     .help = TrMark("oscivant-chart help", "your birth date, dd/mm/yyyy"),
     .commands = kPersons,
     .apply = [](Options& o, std::string_view, const std::string& v) -> ProblemIfAny {
       o.you = v;
       return std::nullopt;
     }},
    {.name = kThem,
     .valueName = kDate,
     .help = TrMark("oscivant-chart help", "your partner's birth date, dd/mm/yyyy"),
     .commands = kPersons,
     .apply = [](Options& o, std::string_view, const std::string& v) -> ProblemIfAny {
       o.them = v;
       o.themGiven = true;
       return std::nullopt;
     }},
    {.name = "--you-name",
     .valueName = kName,
     .help =
         TrMark("oscivant-chart help", "call you NAME in the critical days and on the report page"),
     .commands = kPersons,
     .apply = [](Options& o, std::string_view name,
                 const std::string& v) { return SetName(o.youName, name, v); }},
    {.name = "--them-name",
     .valueName = kName,
     .help = TrMark("oscivant-chart help", "call your partner NAME there (needs --them)"),
     .commands = kPersons,
     .apply = [](Options& o, std::string_view name,
                 const std::string& v) { return SetName(o.themName, name, v); }},
    {.name = "--chart",
     .valueName = kMode,
     .help = TrMark("oscivant-chart help",
                    "your (the default), their, physical, intellectual, emotional"),
     .commands = kChart,
     .apply = SetChart},
    {.name = "--palette",
     .valueName = kName,
     .help = TrMark("oscivant-chart help",
                    "the pictures' colours: standard (the default), colour-blind"),
     .commands = kChart,
     .apply = SetPalette},
    {.name = "--patterns",
     .help = TrMark("oscivant-chart help", "draw each curve in a line style of its own"),
     .commands = kChart,
     .flag = &Options::patterns},
    {.name = "--today",
     .valueName = kDate,
     .help = TrMark("oscivant-chart help", "take this day as today, YYYY-MM-DD (default: today)"),
     .commands = kAnyCommand,
     .apply = SetDay<&Options::today>},
    {.name = "--png",
     .valueName = kFile,
     // Translators: %1 and %2 are the chart's width and height in pixels.
     .help = TrMark("oscivant-chart help", "write the %1 x %2 chart as PNG"),
     .helpNumbers = {kChartSize.width, kChartSize.height},
     .commands = kChart,
     .file = &Options::pngPath,
     .isOutput = true},
    {.name = "--svg",
     .valueName = kFile,
     .help = TrMark("oscivant-chart help", "write the chart as SVG"),
     .commands = kChart,
     .file = &Options::svgPath,
     .isOutput = true},
    {.name = "--pdf",
     .valueName = kFile,
     .help = TrMark("oscivant-chart help", "write an A4 report: chart, figures and critical days"),
     .commands = kChart,
     .file = &Options::pdfPath,
     .isOutput = true},
    {.name = "--batch",
     .valueName = kFile,
     .help =
         TrMark("oscivant-chart help", "rate every pair of a list of name,dd/mm/yyyy lines as CSV"),
     .commands = kBatch,
     .selects = Command::Batch,
     .file = &Options::batchPath},
    {.name = "--matrix",
     .help = TrMark("oscivant-chart help", "an N x N table of the average instead"),
     .commands = kBatch,
     .flag = &Options::matrix},
    {.name = "--json",
     .help = TrMark("oscivant-chart help", "print the results as one JSON object"),
     .commands = kPersons,
     .flag = &Options::json,
     .isOutput = true},
    {.name = "--critical",
     .help = TrMark("oscivant-chart help", "list the critical days instead of making the chart"),
     .commands = kCritical,
     .selects = Command::Critical},
    {.name = "--from",
     .valueName = kDate,
     .help = TrMark("oscivant-chart help", "list from this day, YYYY-MM-DD (needs --days)"),
     .commands = kCritical,
     .apply = SetDay<&Options::from>},
    {.name = "--days",
     .valueName = kCount,
     // Translators: %1 is the largest number of days.
     .help = TrMark("oscivant-chart help", "list N days, 1 to %1 (needs --from)"),
     .helpNumbers = {kMaxCriticalDays, 0},
     .commands = kCritical,
     .apply = SetDays},
    {.name = "--csv",
     .help = TrMark("oscivant-chart help", "print the list as CSV"),
     .commands = kCritical,
     .flag = &Options::csv,
     .isOutput = true},
    {.name = "--ics",
     .valueName = kFile,
     .help = TrMark("oscivant-chart help", "write the list as an iCalendar file"),
     .commands = kCritical,
     .file = &Options::icsPath,
     .isOutput = true},
    {.name = "--output",
     .valueName = kFile,
     .help =
         TrMark("oscivant-chart help", "write the list or the table to FILE, not standard output"),
     .commands = Command::Critical | Command::Batch,
     .file = &Options::outputPath,
     .isOutput = true},
    {.name = "--help",
     .shortName = 'h',
     .help = TrMark("oscivant-chart help", "print this help and exit"),
     .commands = kAnyCommand,
     .flag = &Options::help},
    {.name = "--version",
     .shortName = 'V',
     .help = TrMark("oscivant-chart help", "print the version and exit"),
     .commands = kAnyCommand,
     .flag = &Options::version},
};

constexpr OptionRelation kRelations[] = {
    {OptionRelation::kTogether, "--from", "--days"},
    {OptionRelation::kExclusive, "--json", "--csv"},
};

// Exact match only, no abbreviations. The pointer leads into the static table, so it stays valid,
// and two pointers are equal exactly when they mean the same row.
const OptionRow* FindLong(std::string_view name) {
  for (const OptionRow& row : kOptions)
    if (row.name == name) return &row;
  return nullptr;
}

// Rows without a letter hold '\0', which is kept from matching.
const OptionRow* FindShort(char letter) {
  for (const OptionRow& row : kOptions)
    if (row.shortName != '\0' && row.shortName == letter) return &row;
  return nullptr;
}

std::string LeftColumn(const OptionRow& row) {
  std::string left = "  ";
  if (row.shortName != '\0') left += std::string{'-', row.shortName} + ", ";
  left += row.name;
  if (!row.valueName.empty())
    left += std::string(" ") +
            Tr("oscivant-chart help, value name", std::string(row.valueName).c_str());
  return left;
}

// Why an option cannot go on this line: a whole sentence for each set of
// commands it belongs to and command asked for, so that no language has to
// fit a command's name into its grammar. %1 is the option's name.
const char* WrongCommand(CommandSet commands, Command asked) {
  const bool chart = commands.Has(Command::Chart);
  const bool critical = commands.Has(Command::Critical);
  const bool batch = commands.Has(Command::Batch);
  switch (asked) {
    case Command::Chart:
      if (critical && batch)
        return Tr("oscivant-chart message", "%1 goes with --critical and --batch");
      if (critical) return Tr("oscivant-chart message", "%1 goes with --critical");
      return Tr("oscivant-chart message", "%1 goes with --batch");
    case Command::Critical:
      // Translators: "the chart" is oscivant-chart's default command, the
      // one that draws the chart.
      if (chart && batch)
        return Tr("oscivant-chart message",
                  "%1 goes with the chart and --batch, not with --critical");
      if (chart) return Tr("oscivant-chart message", "%1 goes with the chart, not with --critical");
      return Tr("oscivant-chart message", "%1 goes with --batch, not with --critical");
    case Command::Batch:
      if (chart && critical)
        return Tr("oscivant-chart message",
                  "%1 goes with the chart and --critical, not with --batch");
      if (chart) return Tr("oscivant-chart message", "%1 goes with the chart, not with --batch");
      return Tr("oscivant-chart message", "%1 goes with --critical, not with --batch");
  }
  return "";
}

// The two options' names in the order of the table, whichever is named first.
std::pair<std::string_view, std::string_view> InTableOrder(std::string_view a, std::string_view b) {
  if (FindLong(b) < FindLong(a)) std::swap(a, b);
  return {a, b};
}

// An option counts as given even when its value was refused, because ParseArguments records the
// row before applying it.
bool Given(const std::vector<const OptionRow*>& given, std::string_view name) {
  return std::any_of(given.begin(), given.end(),
                     [&](const OptionRow* row) { return row->name == name; });
}

// What the table says about the options given together: two commands asked
// for, an option of another command, an option without its partner or with
// its opposite. Sets command.
ProblemIfAny TableConflict(const std::vector<const OptionRow*>& given, Command& command) {
  const OptionRow* selector = nullptr;
  for (const OptionRow* row : given) {
    if (!row->selects || row == selector) continue;
    if (selector)
      return FillPattern(Tr("oscivant-chart message", "%1 and %2 exclude each other"),
                         {selector->name, row->name});
    selector = row;
  }
  command = selector ? *selector->selects : Command::Chart;
  for (const OptionRow* row : given) {
    if (row->commands.Has(command)) continue;
    return FillPattern(WrongCommand(row->commands, command), {row->name});
  }
  // In the order of the table, so the first option given that breaks a
  // relation is the one named.
  for (const OptionRow& row : kOptions) {
    if (!Given(given, row.name)) continue;
    for (const OptionRelation& relation : kRelations) {
      if (relation.first != row.name && relation.second != row.name) continue;
      const std::string_view other = relation.first == row.name ? relation.second : relation.first;
      const auto [first, second] = InTableOrder(row.name, other);
      // Translators: %1 and %2 are two options' names (--from, --days).
      if (relation.kind == OptionRelation::kTogether && !Given(given, other))
        return FillPattern(Tr("oscivant-chart message", "%1 and %2 go together"), {first, second});
      if (relation.kind == OptionRelation::kExclusive && Given(given, other))
        return FillPattern(Tr("oscivant-chart message", "%1 and %2 exclude each other"),
                           {first, second});
    }
  }
  return std::nullopt;
}

// Translators: %1 is an option's name (--you).
std::string Missing(std::string_view option) {
  return FillPattern(Tr("oscivant-chart message", "missing %1"), {option});
}

// What a command needs beyond its options' own values.
ProblemIfAny CommandRule(const Options& o, const std::vector<const OptionRow*>& given,
                         Command command) {
  switch (command) {
    case Command::Batch:
      return std::nullopt;
    case Command::Chart:
      if (!Given(given, kYou)) return Missing(kYou);
      if (!Given(given, kThem)) return Missing(kThem);
      return std::nullopt;
    case Command::Critical:
      if (!Given(given, kYou)) return Missing(kYou);
      // Only one way round: --them alone is a partner without a name.
      if (o.themName && !Given(given, kThem))
        return FillPattern(Tr("oscivant-chart message", "--them-name needs %1"), {kThem});
      // Dates are written with four-digit years; the range implied by
      // today is checked once today is read.
      if (o.from && o.days && !CriticalDayRange({}, o.from, *o.days))
        return Tr("oscivant-chart message", "--from and --days run past 9999-12-31");
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const OptionRow> OptionTable() { return kOptions; }

std::span<const OptionRelation> OptionRelations() { return kRelations; }

// Gives a null pointer for a name that is not in the table.
const OptionRow* FindOption(std::string_view name) { return FindLong(name); }

ParseResult ParseArguments(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  std::vector<const OptionRow*>& given = result.given;
  // The first error is the one reported, but the scan goes on: --help or
  // --version later on the line still wins, and so does a conflict.
  std::optional<std::string> firstError;
  auto note = [&](std::string reason) {
    if (!firstError) firstError = std::move(reason);
  };
  // Takes the row's value from inlineValue or the next argument, and
  // applies it.
  std::size_t i = 0;
  auto take = [&](const OptionRow& row, std::optional<std::string> inlineValue) {
    std::string value;
    // Every row of the table, flag or value, once: a second one is a
    // mistake or an edited line whose intent is unclear.
    if (std::find(given.begin(), given.end(), &row) != given.end()) {
      note(FillPattern(Tr("oscivant-chart message", "%1 given more than once"), {row.name}));
    }
    if (row.valueName.empty()) {
      if (inlineValue) {
        note(FillPattern(Tr("oscivant-chart message", "%1 takes no value"), {row.name}));
        return;
      }
    } else {
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        note(FillPattern(Tr("oscivant-chart message", "%1 needs a value"), {row.name}));
        return;
      }
    }
    given.push_back(&row);
    if (ProblemIfAny reason = Apply(row, o, value)) note(std::move(*reason));
  };

  bool optionsEnded = false;
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      // No command takes operands.
      // Translators: %1 is the argument, in the language's quotes.
      note(FillPattern(Tr("oscivant-chart message", "unexpected argument '%1'"),
                       {ValueForMessage(arg)}));
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg[1] == '-') {
      const std::size_t eq = arg.find('=');
      const std::string name = arg.substr(0, eq);
      const OptionRow* row = FindLong(name);
      if (!row) {
        // Translators: %1 is the option given, in the language's quotes.
        note(FillPattern(Tr("oscivant-chart message", "unknown option '%1'"),
                         {ValueForMessage(name)}));
        continue;
      }
      take(*row, eq == std::string::npos ? std::nullopt : std::optional(arg.substr(eq + 1)));
    } else {
      // Short options bundle: "-hV" is "-h -V"; one that takes a value takes
      // the rest of the argument, if any.
      for (std::size_t k = 1; k < arg.size(); ++k) {
        const OptionRow* row = FindShort(arg[k]);
        if (!row) {
          // The whole character, when it is not ASCII.
          std::size_t end = k + 1;
          while (end < arg.size() && (static_cast<unsigned char>(arg[end]) & 0xC0) == 0x80) ++end;
          note(FillPattern(Tr("oscivant-chart message", "unknown option '%1'"),
                           {ValueForMessage("-" + arg.substr(k, end - k))}));
          k = end - 1;
          continue;
        }
        if (!row->valueName.empty() && k + 1 < arg.size()) {
          take(*row, arg.substr(k + 1));
          break;
        }
        take(*row, std::nullopt);
      }
    }
  }

  if (o.help || o.version) return result;
  result.error = TableConflict(given, result.command);
  if (!result.error) result.error = std::move(firstError);
  if (!result.error) result.error = CommandRule(o, given, result.command);
  return result;
}

std::string UsageText() {
  // Columns of the terminal, not bytes: a translated value name may hold
  // letters of two bytes, or of two columns.
  std::size_t width = 0;
  for (const OptionRow& row : kOptions)
    width = std::max(width, output::DisplayWidth(LeftColumn(row)));
  // Translators: keep the option names and the program's name; write DATE,
  // FILE and "options" as the value names are written, and indent the second
  // and third lines so that "oscivant-chart" lines up under the first.
  std::string text =
      Tr("oscivant-chart help",
         "Usage: oscivant-chart --you DATE --them DATE [options]\n"
         "       oscivant-chart --critical --you DATE [--them DATE] [options]\n"
         "       oscivant-chart --batch FILE [--matrix] [--today DATE]\n"
         "Draws the biorhythm chart and rates the compatibility of two persons, or of\n"
         "every pair of a list, or lists the critical days: the days on which a cycle\n"
         "crosses zero.\n");
  auto addRow = [&](const OptionRow& row) {
    const std::string left = output::PadToWidth(LeftColumn(row), width + 2);
    const std::string help =
        FillPattern(Tr("oscivant-chart help", std::string(row.help).c_str()),
                    {std::to_string(row.helpNumbers[0]), std::to_string(row.helpNumbers[1])});
    text += left + help + "\n";
  };
  // Each command's options, the one that asks for it first; then those that
  // go with any.
  const std::pair<Command, const char*> sections[] = {
      {Command::Chart, Tr("oscivant-chart help", "The chart (the default):")},
      {Command::Critical, Tr("oscivant-chart help", "The critical days:")},
      {Command::Batch, Tr("oscivant-chart help", "Every pair of a list:")},
  };
  for (const auto& [command, heading] : sections) {
    text += "\n" + std::string(heading) + "\n";
    for (const OptionRow& row : kOptions)
      if (row.selects == command) addRow(row);
    for (const OptionRow& row : kOptions)
      if (row.commands.Has(command) && row.commands.bits != kAnyCommand.bits && !row.selects)
        addRow(row);
  }
  text += "\n" + std::string(Tr("oscivant-chart help", "Any of them:")) + "\n";
  for (const OptionRow& row : kOptions)
    if (row.commands.bits == kAnyCommand.bits) addRow(row);
  text += "\n";
  // Translators: keep the option names, "-" and "-hV"; write FILE as its
  // value name is written.
  text += Tr("oscivant-chart help",
             "The chart starts on the first of the month of --today (or of today) and covers\n"
             "that month and the two after it, with the day itself marked.\n"
             "\n"
             "An output FILE of - is standard output; the text report then goes to standard\n"
             "error. An existing FILE is replaced whole and keeps its permissions; a device\n"
             "or a FIFO is written in place. A --batch FILE of - is standard input.\n"
             "Short options bundle (-hV); -- ends the options.\n"
             "\n"
             "Exit status:\n");
  const std::pair<int, const char*> statuses[] = {
      {kExitDone, Tr("oscivant-chart help", "done: the report printed and every output written")},
      {kExitRefused,
       Tr("oscivant-chart help", "a birth date was refused, or a line of the --batch list")},
      {kExitUsage,
       Tr("oscivant-chart help", "a usage error, or a --batch list that cannot be read")},
      {kExitWriteFailed, Tr("oscivant-chart help", "an output could not be written")},
      {kExitNoCriticalDay,
       Tr("oscivant-chart help", "no critical day in the range for --ics: nothing written")},
  };
  for (const auto& [status, meaning] : statuses) {
    text += "  " + std::to_string(status) + "  " + meaning + "\n";
  }
  return text;
}

std::vector<output::OutputName> OutputNames(const Options& options) {
  // The files first, then what goes to standard output, each in the order
  // of the table.
  std::vector<output::OutputName> names;
  for (const OptionRow& row : kOptions)
    if (row.isOutput && row.file && options.*row.file)
      names.push_back({std::string(row.name), *(options.*row.file)});
  // With --output, the documents go to its file instead.
  if (options.outputPath) return names;
  for (const OptionRow& row : kOptions)
    if (row.isOutput && row.flag && options.*row.flag)
      names.push_back({std::string(row.name), output::kStandardOutput});
  return names;
}

// The reverse of SetChart, used for the JSON report: the word is the untranslated one from the
// command line. A choice outside the table gives an empty view.
std::string_view ChartWord(ChartChoice choice) {
  for (const auto& [word, c] : kCharts)
    if (c == choice) return word;
  return {};
}

// Your and Their show all cycles of one person and so have no number; the caller chooses what to
// use instead.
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
