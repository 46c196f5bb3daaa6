// Arbitrary argument lists for oscivant-chart's option parser. Input: the
// arguments separated by NUL bytes, so that any byte, a newline included,
// can be part of one.
//
// Properties: no crash; --help or --version gives no error; an error is
// one line with no control character; an accepted line names one command,
// holds only options of that command, asks for at most one command and
// holds what the command needs.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"

namespace {

using namespace oscivant::cli;

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
  }
}

bool HasControlCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x20 || b == 0x7F) return true;
    // A C1 control as UTF-8: C2 80..C2 9F.
    if (b == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

bool Given(const ParseResult& parsed, std::string_view name) {
  for (const OptionRow* row : parsed.given)
    if (row->name == name) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  if (size == 0) args.clear();

  const ParseResult parsed = ParseArguments(args);
  const Options& o = parsed.options;
  for (const OptionRow* row : parsed.given) Check(row != nullptr, "given rows are rows");
  if (o.help || o.version) {
    Check(!parsed.error, "--help and --version win over any error");
    return 0;
  }
  if (parsed.error) {
    Check(!parsed.error->empty(), "an error has a reason");
    Check(!HasControlCharacter(*parsed.error), "an error is one line without control characters");
    return 0;
  }

  const Command command = parsed.command;
  Check(command == Command::Chart || command == Command::Critical || command == Command::Batch,
        "an accepted line names one of the commands");
  const OptionRow* selector = nullptr;
  for (const OptionRow* row : parsed.given) {
    Check(row->commands.Has(command), "an accepted line holds only options of its command");
    if (row->selects) {
      Check(!selector || selector == row, "an accepted line asks for one command");
      Check(*row->selects == command, "the command asked for is the command");
      selector = row;
    }
  }
  Check((selector != nullptr) == (command != Command::Chart),
        "a command other than the chart is asked for");
  switch (command) {
    case Command::Chart:
      Check(Given(parsed, "--you") && Given(parsed, "--them"), "the chart has both dates");
      break;
    case Command::Critical:
      Check(Given(parsed, "--you"), "the critical days have your date");
      Check(o.from.has_value() == o.days.has_value(), "a range has both ends");
      break;
    case Command::Batch:
      Check(o.batchPath.has_value() && !o.batchPath->empty(), "a list is named");
      break;
  }
  return 0;
}
