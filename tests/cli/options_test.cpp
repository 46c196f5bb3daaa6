// The command line of oscivant-chart, parsed in-process: what is accepted,
// what is refused with which reason, and --help and --version winning.
#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace oscivant::cli {
namespace {

using Args = std::vector<std::string>;

Args WithDates(Args extra) {
  Args args{"--you", "12/05/1990", "--them", "13/05/1990"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

TEST(ChartOptions, UsageErrorsGiveTheirReason) {
  const std::string longValue(100000, 'x');
  const std::string cut = std::string(80, 'x') + "\u2026";
  const struct {
    const char* name;
    Args args;
    std::string reason;
  } cases[] = {
      {"unknown option", WithDates({"--colour", "red"}), "unknown option '--colour'"},
      {"unknown option with a value", WithDates({"--colour=red"}), "unknown option '--colour'"},
      {"single-dash option", WithDates({"-v"}), "unexpected argument '-v'"},
      {"a lone dash", WithDates({"-"}), "unexpected argument '-'"},
      {"stray argument", WithDates({"extra"}), "unexpected argument 'extra'"},
      {"missing value at the end", {"--them", "13/05/1990", "--you"}, "--you needs a value"},
      {"missing --you", {"--them", "13/05/1990"}, "missing --you"},
      {"missing --them", {"--you", "12/05/1990"}, "missing --them"},
      {"nothing at all", {}, "missing --you"},
      {"bad chart", WithDates({"--chart", "Physical"}),
       "--chart: 'Physical' is not one of your, their, physical, intellectual, emotional"},
      {"repeated option", WithDates({"--you", "12/05/1991"}), "--you given more than once"},
      {"repeated in both forms", WithDates({"--png", "a.png", "--png=b.png"}),
       "--png given more than once"},
      {"flag with a value", WithDates({"--json=yes"}), "--json takes no value"},
      {"empty file name", WithDates({"--svg="}), "--svg needs a file name"},
      {"today not a leap day", WithDates({"--today", "2025-02-29"}),
       "--today: '2025-02-29' is not a real date as YYYY-MM-DD"},
      {"today month 13", WithDates({"--today", "2025-13-01"}),
       "--today: '2025-13-01' is not a real date as YYYY-MM-DD"},
      {"today short year", WithDates({"--today", "25-01-01"}),
       "--today: '25-01-01' is not a real date as YYYY-MM-DD"},
      {"today in day/month/year", WithDates({"--today", "15/03/2025"}),
       "--today: '15/03/2025' is not a real date as YYYY-MM-DD"},
      {"today year zero", WithDates({"--today", "0000-01-01"}),
       "--today: '0000-01-01' is not a real date as YYYY-MM-DD"},
      // The first problem on the line is the one reported.
      {"bad chart before a missing --you",
       {"--them", "y", "--chart", "all"},
       "--chart: 'all' is not one of your, their, physical, intellectual, emotional"},
      {"unknown option before a bad chart",
       {"--bogus", "--chart", "all"},
       "unknown option '--bogus'"},
      {"huge bad value is cut", WithDates({"--chart", longValue}),
       "--chart: '" + cut + "' is not one of your, their, physical, intellectual, emotional"},
      {"huge unknown option is cut", WithDates({"--" + longValue}),
       "unknown option '--" + std::string(78, 'x') + "\u2026'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ParseResult parsed = ParseArguments(c.args);
    ASSERT_TRUE(parsed.error.has_value());
    EXPECT_EQ(*parsed.error, c.reason);
  }
}

TEST(ChartOptions, HelpOrVersionAnywhereWins) {
  const struct {
    const char* name;
    Args args;
    bool help, version;
  } cases[] = {
      {"--help alone", {"--help"}, true, false},
      {"-h", {"-h"}, true, false},
      {"-V", {"-V"}, false, true},
      {"--help before an unknown option", {"--help", "--bogus"}, true, false},
      {"--help after an unknown option", {"--bogus", "--help"}, true, false},
      {"-h after a bad value and a missing one",
       {"--chart", "all", "--today", "x", "-h"},
       true,
       false},
      {"--version with no dates", {"--version"}, false, true},
      {"-V after a flag with a value", WithDates({"--json=yes", "-V"}), false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ParseResult parsed = ParseArguments(c.args);
    EXPECT_FALSE(parsed.error.has_value()) << *parsed.error;
    EXPECT_EQ(parsed.options.help, c.help);
    EXPECT_EQ(parsed.options.version, c.version);
  }

  // As the value of an option it is only a value.
  const ParseResult value = ParseArguments({"--you", "--help"});
  EXPECT_FALSE(value.options.help);
  EXPECT_EQ(value.options.you, "--help");
  EXPECT_EQ(value.error, "missing --them");
  // Short forms are whole arguments: no bundling, no other letters.
  EXPECT_EQ(ParseArguments({"-hV"}).error, "unexpected argument '-hV'");
  EXPECT_EQ(ParseArguments({"-H"}).error, "unexpected argument '-H'");
}

TEST(ChartOptions, AcceptedLinesSetTheOptions) {
  const ParseResult full =
      ParseArguments({"--json", "--chart=emotional", "--you=-1/05/1990", "--them", "--x", "--today",
                      "2024-02-29", "--png", "-", "--svg=out/chart.svg"});
  ASSERT_FALSE(full.error.has_value()) << *full.error;
  const Options& o = full.options;
  EXPECT_EQ(o.you, "-1/05/1990");
  EXPECT_EQ(o.them, "--x") << "the next argument is the value, whatever it looks like";
  EXPECT_EQ(o.chart, ChartChoice::Emotional);
  EXPECT_EQ(o.today, (CalendarDate{2024, 2, 29}));
  EXPECT_EQ(o.pngPath, "-");
  EXPECT_EQ(o.svgPath, "out/chart.svg");
  EXPECT_TRUE(o.json);
  EXPECT_FALSE(o.help || o.version);

  const ParseResult plain = ParseArguments({"--you=", "--them", ""});
  ASSERT_FALSE(plain.error.has_value()) << "empty dates are the validation's to refuse";
  EXPECT_EQ(plain.options.you, "");
  EXPECT_EQ(plain.options.chart, ChartChoice::Your);
  EXPECT_FALSE(plain.options.today || plain.options.pngPath || plain.options.svgPath);

  for (const char* word : {"your", "their", "physical", "intellectual", "emotional"}) {
    const ParseResult chart = ParseArguments(WithDates({"--chart", word}));
    ASSERT_FALSE(chart.error.has_value()) << word;
    EXPECT_EQ(ChartWord(chart.options.chart), word);
  }
}

TEST(ChartOptions, OutputNamesCountJsonAsStandardOutput) {
  const ParseResult parsed = ParseArguments(WithDates({"--svg", "a.svg", "--json", "--png", "-"}));
  ASSERT_FALSE(parsed.error.has_value());
  const std::vector<output::OutputName> names = OutputNames(parsed.options);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0].option + " " + names[0].name, "--png -");
  EXPECT_EQ(names[1].option + " " + names[1].name, "--svg a.svg");
  EXPECT_EQ(names[2].option + " " + names[2].name, "--json -");
}

TEST(ChartOptions, BatchGoesWithTheDayAndTheMatrixOnly) {
  const ParseResult batch =
      ParseArguments({"--matrix", "--batch", "family.csv", "--today", "2025-03-15"});
  ASSERT_FALSE(batch.error.has_value()) << *batch.error;
  EXPECT_EQ(batch.options.batchPath, "family.csv");
  EXPECT_TRUE(batch.options.matrix);
  EXPECT_EQ(batch.options.today, (CalendarDate{2025, 3, 15}));
  EXPECT_EQ(ParseArguments({"--batch=-"}).options.batchPath, "-");
  EXPECT_FALSE(ParseArguments({"--batch=-"}).error.has_value());

  const struct {
    Args args;
    std::string reason;
  } refused[] = {
      {{"--batch", "l.csv", "--you", "12/05/1990"}, "--batch does not go with --you"},
      {{"--them", "12/05/1990", "--batch", "l.csv"}, "--batch does not go with --them"},
      {{"--batch", "l.csv", "--chart", "your"}, "--batch does not go with --chart"},
      {{"--batch", "l.csv", "--pdf", "r.pdf"}, "--batch does not go with --pdf"},
      {{"--batch", "l.csv", "--json"}, "--batch does not go with --json"},
      {{"--batch", ""}, "--batch needs a file name"},
      {{"--batch", "a.csv", "--batch", "b.csv"}, "--batch given more than once"},
      {WithDates({"--matrix"}), "--matrix needs --batch"},
      {WithDates({"--pdf="}), "--pdf needs a file name"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(ParseArguments(c.args).error, c.reason);
  }
}

TEST(ChartOptions, ThePdfIsAnOutputLikeThePictures) {
  const ParseResult parsed = ParseArguments(WithDates({"--pdf", "-", "--png", "a.png"}));
  ASSERT_FALSE(parsed.error.has_value()) << *parsed.error;
  EXPECT_EQ(parsed.options.pdfPath, "-");
  const std::vector<output::OutputName> names = OutputNames(parsed.options);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[1].option + " " + names[1].name, "--pdf -");
}

TEST(ChartOptions, HelpListsEveryOptionAndTheExitStatuses) {
  const std::string usage = UsageText();
  EXPECT_EQ(usage.rfind("Usage: oscivant-chart --you DATE --them DATE", 0), 0u);
  for (const OptionRow& row : OptionTable()) {
    SCOPED_TRACE(std::string(row.name));
    std::string left = row.shortName ? std::string{'-', row.shortName} + ", " : "";
    left += std::string(row.name);
    if (!row.valueName.empty()) left += " " + std::string(row.valueName);
    const std::size_t at = usage.find("\n  " + left + " ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(usage.find(std::string(row.help) + "\n", at), std::string::npos);
  }
  for (const char* status : {"\n  0  done", "\n  1  a birth date was refused",
                             "\n  2  a usage error", "\n  3  an output could not be written"}) {
    EXPECT_NE(usage.find(status), std::string::npos) << status;
  }
  EXPECT_NE(usage.find("An output FILE of - is standard output"), std::string::npos);
  // Where the chart starts: not on --today, but on the first of its month.
  EXPECT_NE(usage.find("The chart starts on the first of the month of --today"), std::string::npos);
}

}  // namespace
}  // namespace oscivant::cli
