// Command-line options of oscivant-chart.
//
// Parsed by hand from the raw argument bytes rather than with
// QCommandLineParser: that one takes a QStringList, and decoding the
// arguments into QStrings (QFile::decodeName included) turns bytes that are
// not UTF-8 into U+FFFD, so a file name such as "chart-\xff.png" could no
// longer be written under its own name. It would also print its own help and
// messages and end the process itself, where this program keeps one message
// style and its own exit statuses.
//
// Every option is one row of OptionTable(); --help is made from the table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/clock.h"
#include "calc/cycles.h"
#include "chart/chart_look.h"
#include "output/output_name.h"

namespace oscivant::cli {

// The longest range --critical lists.
inline constexpr std::int32_t kMaxCriticalDays = 3660;

enum class ChartChoice { Your, Their, Physical, Intellectual, Emotional };

// What a line asks for: the chart (the default), the critical days
// (--critical) or the pairs of a list (--batch).
enum class Command : unsigned { Chart = 1, Critical = 2, Batch = 4 };
inline constexpr Command kCommands[] = {Command::Chart, Command::Critical, Command::Batch};

// A set of commands, as bits.
struct CommandSet {
  unsigned bits = 0;
  constexpr bool Has(Command c) const { return (bits & static_cast<unsigned>(c)) != 0; }
};
constexpr CommandSet operator|(Command a, Command b) {
  return {static_cast<unsigned>(a) | static_cast<unsigned>(b)};
}
constexpr CommandSet operator|(CommandSet a, Command b) {
  return {a.bits | static_cast<unsigned>(b)};
}
inline constexpr CommandSet kAnyCommand = Command::Chart | Command::Critical | Command::Batch;

struct Options {
  std::string you;
  std::string them;
  // What the documents call the persons instead of You and Them.
  std::optional<std::string> youName;
  std::optional<std::string> themName;
  bool themGiven = false;  // --critical lists one person's days without it
  ChartChoice chart = ChartChoice::Your;
  // The look of the pictures; the JSON report names it.
  Palette palette = kStandardPalette;
  bool patterns = false;
  std::optional<CalendarDate> today;
  std::optional<std::string> pngPath;  // file name bytes, or "-"
  std::optional<std::string> svgPath;
  std::optional<std::string> pdfPath;
  // A list of people instead of --you and --them: file name bytes, or "-"
  // for standard input.
  std::optional<std::string> batchPath;
  bool matrix = false;
  bool json = false;
  std::optional<CalendarDate> from;  // with days, the range listed
  std::optional<std::int32_t> days;
  bool csv = false;
  std::optional<std::string> icsPath;  // file name bytes, or "-"
  // Where --critical's list or --batch's document goes instead of standard
  // output: file name bytes, or "-".
  std::optional<std::string> outputPath;
  bool help = false;
  bool version = false;
};

// What checking a value gives back: empty when it is accepted, else the
// one-line reason it is not.
using ProblemIfAny = std::optional<std::string>;

// One option. An option with a value takes it as the next argument, whatever
// that looks like (so "--you -1/05/1990" passes "-1/05/1990" on), or after
// '=' in the same argument; a short one also from the rest of its argument.
struct OptionRow {
  std::string_view name{};       // "--png"
  char shortName = '\0';         // 'h' for "-h"; '\0' for none
  std::string_view valueName{};  // "FILE"; empty for a flag
  std::string_view help{};       // its line in --help
  // What fills %1 and %2 of help: limits stated where they are defined.
  std::array<std::int32_t, 2> helpNumbers{};
  CommandSet commands{};  // the commands it may be given to
  // The command this option asks for instead of the chart, if any.
  std::optional<Command> selects{};
  // Where a FILE or a flag is stored; for the others, apply stores.
  std::optional<std::string> Options::*file = nullptr;
  bool Options::*flag = nullptr;
  // An output the line writes: a FILE, or standard output for a flag.
  bool isOutput = false;
  // Stores the value and returns the reason it is unusable; name is the
  // row's own, for the message.
  ProblemIfAny (*apply)(Options& options, std::string_view name,
                        const std::string& value) = nullptr;
};

std::span<const OptionRow> OptionTable();

// Two options that go only together, or never together; each pair once.
struct OptionRelation {
  enum Kind { kTogether, kExclusive };
  Kind kind;
  std::string_view first;
  std::string_view second;
};
std::span<const OptionRelation> OptionRelations();

// The row of a long name ("--png"), or null.
const OptionRow* FindOption(std::string_view name);

struct ParseResult {
  Command command = Command::Chart;
  Options options;
  // The options given, in the order of the line (once per occurrence).
  std::vector<const OptionRow*> given;
  // A one-line reason when the command line is unusable. Never set when
  // --help or --version was asked for: they win over any error. An option
  // given to a command it does not belong to is reported before any other
  // error.
  std::optional<std::string> error;
};

// args excludes the program name.
ParseResult ParseArguments(const std::vector<std::string>& args);

// What --help prints, ending with the exit statuses.
std::string UsageText();

// Where the options send output, for SameOutputTwice; --json and --csv
// count as standard output unless --output names a file for them.
std::vector<output::OutputName> OutputNames(const Options& options);

// The --chart word of a choice.
std::string_view ChartWord(ChartChoice choice);

// 1..3 for the one-cycle choices, which chart one cycle of both persons.
std::optional<std::uint32_t> OneCycleOf(ChartChoice choice);

}  // namespace oscivant::cli
