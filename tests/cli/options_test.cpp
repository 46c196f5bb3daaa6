// The command line of oscivant-chart, parsed in-process: what is accepted,
// what is refused with which reason, and --help and --version winning.
#include "cli/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "i18n/translation.h"
#include "output/display_width.h"

namespace oscivant::tests {
namespace {

using namespace cli;

using Args = std::vector<std::string>;

// Puts the extra arguments after two birth dates, the least a chart line needs, so a test shows
// only what it is about. As an option may be given only once, extras that repeat --you or --them
// make the line fail, which one row below uses on purpose.
Args WithDates(Args extra) {
  Args args{"--you", "12/05/1990", "--them", "13/05/1990"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// Each row pairs a line with the whole message expected. Where a line has several problems of the
// same rank, the leftmost is reported: --chart all comes before the missing --you, which is
// noticed only at the end of the line. Options that belong to another command are ranked higher,
// as ConflictsComeFromTheTableFirst shows.
TEST(ChartOptions, UsageErrorsGiveTheirReason) {
  const std::string longValue(100000, 'x');
  // Messages keep 80 characters of a long value and add an ellipsis. For an unknown option the two
  // dashes count among the 80, which is why its row expects 78 of the x.
  const std::string cut = std::string(80, 'x') + "\u2026";
  const struct {
    const char* name;
    Args args;
    std::string reason;
  } cases[] = {
      {"unknown option", WithDates({"--colour", "red"}), "unknown option '--colour'"},
      {"unknown option with a value", WithDates({"--colour=red"}), "unknown option '--colour'"},
      {"single-dash option", WithDates({"-v"}), "unknown option '-v'"},
      {"a lone dash", WithDates({"-"}), "unexpected argument '-'"},
      {"stray argument", WithDates({"extra"}), "unexpected argument 'extra'"},
      {"missing value at the end", {"--them", "13/05/1990", "--you"}, "--you needs a value"},
      {"missing --you", {"--them", "13/05/1990"}, "missing --you"},
      {"missing --them", {"--you", "12/05/1990"}, "missing --them"},
      {"nothing at all", {}, "missing --you"},
      {"bad chart", WithDates({"--chart", "Physical"}),
       "--chart: 'Physical' is not one of your, their, physical, intellectual, emotional"},
      {"palette in another spelling", WithDates({"--palette", "colour_blind"}),
       "--palette: 'colour_blind' is not one of standard, colour-blind"},
      {"palette of another case", WithDates({"--palette=Standard"}),
       "--palette: 'Standard' is not one of standard, colour-blind"},
      {"palette empty", WithDates({"--palette="}),
       "--palette: '' is not one of standard, colour-blind"},
      {"patterns with a value", WithDates({"--patterns=yes"}), "--patterns takes no value"},
      {"look with the critical days",
       {"--critical", "--you", "12/05/1990", "--patterns"},
       "--patterns goes with the chart, not with --critical"},
      {"palette with a list",
       {"--batch", "l.csv", "--palette", "standard"},
       "--palette goes with the chart, not with --batch"},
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
    // Ends the test if the line was accepted, because the next line dereferences the error.
    ASSERT_TRUE(parsed.error.has_value());
    EXPECT_EQ(*parsed.error, c.reason);
  }
}

// Asking for help or the version clears the error of the rest of the line, whether the mistake
// stands before or after it. So the parser cannot stop for good at the first problem; it has to
// look through all the arguments for these options.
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
    // Both flags are compared in each row, so --help that also set version, or the reverse, would
    // fail.
    EXPECT_EQ(parsed.options.help, c.help);
    EXPECT_EQ(parsed.options.version, c.version);
  }

  // As the value of an option it is only a value.
  const ParseResult value = ParseArguments({"--you", "--help"});
  // --you takes the next argument whatever it is, so --help is used up as its value and no longer
  // wins. The line then fails for want of --them, which shows that parsing went on as usual.
  EXPECT_FALSE(value.options.help);
  EXPECT_EQ(value.options.you, "--help");
  EXPECT_EQ(value.error, "missing --them");
  // No other letters.
  EXPECT_EQ(ParseArguments({"-H"}).error, "unknown option '-H'");
}

TEST(ChartOptions, AcceptedLinesSetTheOptions) {
  // Covers values that look like options, in both forms: --you=-1/05/1990 after an equals sign and
  // --them --x as the next argument. Neither is a real date, yet the line is accepted, since the
  // parser does not judge birth dates.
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

  // Given but empty is not the same as missing: without --you the error would be "missing --you",
  // while --you= is accepted and leaves an empty text.
  const ParseResult plain = ParseArguments({"--you=", "--them", ""});
  ASSERT_FALSE(plain.error.has_value()) << "empty dates are the validation's to refuse";
  EXPECT_EQ(plain.options.you, "");
  EXPECT_EQ(plain.options.chart, ChartChoice::Your);
  EXPECT_FALSE(plain.options.today || plain.options.pngPath || plain.options.svgPath);

  // The look: the standard palette and solid lines unless asked.
  EXPECT_EQ(plain.options.palette, kStandardPalette);
  EXPECT_FALSE(plain.options.patterns);
  // Goes through the palettes themselves, so a palette added to kPalettes must be accepted under
  // its own name to pass.
  for (const Palette& palette : kPalettes) {
    const ParseResult looked =
        ParseArguments(WithDates({"--palette", std::string(palette.name), "--patterns"}));
    ASSERT_FALSE(looked.error.has_value()) << *looked.error;
    EXPECT_EQ(looked.options.palette, palette);
    EXPECT_TRUE(looked.options.patterns);
  }

  for (const char* word : {"your", "their", "physical", "intellectual", "emotional"}) {
    const ParseResult chart = ParseArguments(WithDates({"--chart", word}));
    ASSERT_FALSE(chart.error.has_value()) << word;
    // ChartWord must give back the word that was parsed, so the two directions cannot drift apart.
    EXPECT_EQ(ChartWord(chart.options.chart), word);
  }
}

// The names come in a fixed order, pictures before --json, whatever the order on the line: --svg
// is given first here but listed second. Both --png - and --json mean standard output, and the
// parser still accepts the line; such a clash is found from this list by SameOutputTwice.
TEST(ChartOptions, OutputNamesCountJsonAsStandardOutput) {
  const ParseResult parsed = ParseArguments(WithDates({"--svg", "a.svg", "--json", "--png", "-"}));
  ASSERT_FALSE(parsed.error.has_value());
  const std::vector<output::OutputName> names = OutputNames(parsed.options);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0].option + " " + names[0].name, "--png -");
  EXPECT_EQ(names[1].option + " " + names[1].name, "--svg a.svg");
  EXPECT_EQ(names[2].option + " " + names[2].name, "--json -");
}

// One rule for every row of the table, flags too: the second of two is
// refused, each on a line its command accepts once.
TEST(OptionLine, EveryOptionGivenTwiceIsRefused) {
  // Gives a value the option accepts, so that the repetition is the only thing wrong with the
  // line.
  const auto valueFor = [](const OptionRow& row) -> std::string {
    // DATE stands for two formats: birth dates are written day/month/year, the other dates
    // YYYY-MM-DD.
    if (row.valueName == "DATE")
      return row.name == "--you" || row.name == "--them" ? "12/05/1990" : "2025-01-01";
    if (row.valueName == "N") return "10";
    // Matched by the option's name before the general cases, since only the name of a palette is
    // accepted here.
    if (row.name == "--palette") return "standard";
    if (row.valueName == "NAME") return "Ann";
    if (row.valueName == "MODE") return "your";
    return "out.file";
  };
  // Builds the option as it stands on a line: the name alone for a flag, otherwise the name and
  // its value as two arguments.
  const auto withValue = [&](const OptionRow& row) {
    Args args{std::string(row.name)};
    if (!row.valueName.empty()) args.push_back(valueFor(row));
    return args;
  };
  // Records the options the loop really tested, so that the check after it fails if one of the
  // listed flags was skipped or left the table.
  std::vector<std::string_view> checked;
  for (const OptionRow& row : OptionTable()) {
    if (row.name == "--help" || row.name == "--version") continue;  // they win over any error
    SCOPED_TRACE(std::string(row.name));
    Args args;
    // Chooses a command that takes the option, as one given to the wrong command would be refused
    // for that instead. A plain chart line serves whenever the chart takes it; --critical is added
    // only for options the chart does not take.
    if (!row.commands.Has(Command::Chart) && row.commands.Has(Command::Critical))
      args = {"--critical"};
    // Both commands accept two dates. If the option is itself --you or --them it is left out here,
    // because the loop below adds it twice.
    if (row.commands.Has(Command::Chart) || row.commands.Has(Command::Critical)) {
      for (const char* person : {"--you", "--them"})
        if (row.name != person) args.insert(args.end(), {person, "12/05/1990"});
    } else if (row.name != "--batch") {
      // What remains goes with --batch only. For --batch itself the line stays empty, so that it
      // ends up there twice and not three times.
      args = {"--batch", "list.csv"};
    }
    // The line for --critical already starts with it; that one is removed so that the two added
    // below are the only ones.
    if (row.name == "--critical") args.erase(args.begin());
    for (int twice = 0; twice < 2; ++twice) {
      const Args one = withValue(row);
      args.insert(args.end(), one.begin(), one.end());
    }
    // With the option it goes only together with.
    for (const OptionRelation& relation : OptionRelations()) {
      // Broken relations are reported before a repetition, so --from twice without --days would
      // give the wrong message. Options that exclude each other need nothing added, as neither
      // partner is on the line.
      if (relation.kind != OptionRelation::kTogether) continue;
      // The other option of the pair, or an empty name if this relation does not concern the row.
      const std::string_view other = relation.first == row.name    ? relation.second
                                     : relation.second == row.name ? relation.first
                                                                   : std::string_view();
      if (other.empty()) continue;
      // The pointer is used unchecked, which holds as long as each relation names options of the
      // table; EachRelationHoldsBothWaysRound checks that.
      const Args partner = withValue(*FindOption(other));
      args.insert(args.end(), partner.begin(), partner.end());
    }
    EXPECT_EQ(ParseArguments(args).error, std::string(row.name) + " given more than once");
    checked.push_back(row.name);
  }
  // The flags that used to pass twice among them.
  for (const char* flag : {"--json", "--critical", "--csv", "--matrix", "--you", "--output"})
    EXPECT_NE(std::find(checked.begin(), checked.end(), flag), checked.end()) << flag;
}

// A list brings its own people, so the options for persons, charts and pictures are refused with
// it; --today and --matrix are accepted.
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
      {{"--batch", "l.csv", "--you", "12/05/1990"},
       "--you goes with the chart and --critical, not with --batch"},
      {{"--them", "12/05/1990", "--batch", "l.csv"},
       "--them goes with the chart and --critical, not with --batch"},
      {{"--batch", "l.csv", "--chart", "your"}, "--chart goes with the chart, not with --batch"},
      {{"--batch", "l.csv", "--pdf", "r.pdf"}, "--pdf goes with the chart, not with --batch"},
      {{"--batch", "l.csv", "--json"},
       "--json goes with the chart and --critical, not with --batch"},
      {{"--batch", ""}, "--batch needs a file name"},
      {{"--batch", "a.csv", "--batch", "b.csv"}, "--batch given more than once"},
      {WithDates({"--matrix"}), "--matrix goes with --batch"},
      {WithDates({"--pdf="}), "--pdf needs a file name"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.reason);
    // Compares the optional with the text directly: an accepted line has no error, which is
    // unequal to any reason, so no separate check is needed.
    EXPECT_EQ(ParseArguments(c.args).error, c.reason);
  }
}

TEST(ChartOptions, ThePdfIsAnOutputLikeThePictures) {
  const ParseResult parsed = ParseArguments(WithDates({"--pdf", "-", "--png", "a.png"}));
  ASSERT_FALSE(parsed.error.has_value()) << *parsed.error;
  EXPECT_EQ(parsed.options.pdfPath, "-");
  const std::vector<output::OutputName> names = OutputNames(parsed.options);
  // The PDF comes after the PNG in the list although it was given first.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[1].option + " " + names[1].name, "--pdf -");
}

TEST(ChartOptions, HelpListsEveryOptionAndTheExitStatuses) {
  const std::string usage = UsageText();
  // rfind with position 0 can match only at the start, so this tests how the text begins.
  EXPECT_EQ(usage.rfind("Usage: oscivant-chart --you DATE --them DATE", 0), 0u);
  for (const OptionRow& row : OptionTable()) {
    SCOPED_TRACE(std::string(row.name));
    // Rebuilds the left column from the table, for example "-h, --help", or name and value as in
    // "--you DATE".
    std::string left = row.shortName ? std::string{'-', row.shortName} + ", " : "";
    left += std::string(row.name);
    if (!row.valueName.empty()) left += " " + std::string(row.valueName);
    // The line break and two blanks tie the match to the start of a row, and the blank at the end
    // to a whole name, so --json cannot be found inside a longer option.
    const std::size_t at = usage.find("\n  " + left + " ");
    ASSERT_NE(at, std::string::npos);
    // Its help up to the first number it states (those are checked below).
    const std::string help(row.help.substr(0, row.help.find('%')));
    // Searched from the row's own position, so the same words higher up in the text do not count.
    // A help text without a % is compared whole, since find then gives npos and substr takes
    // everything.
    EXPECT_NE(usage.find(help, at), std::string::npos);
    EXPECT_EQ(usage.find('%', at), std::string::npos) << "a place left unfilled";
  }
  for (const char* status : {"\n  0  done", "\n  1  a birth date was refused",
                             "\n  2  a usage error", "\n  3  an output could not be written"}) {
    EXPECT_NE(usage.find(status), std::string::npos) << status;
  }
  EXPECT_NE(usage.find("An output FILE of - is standard output"), std::string::npos);
  // Where the chart starts: not on --today, but on the first of its month.
  EXPECT_NE(usage.find("The chart starts on the first of the month of --today"), std::string::npos);
  // Every line fits a terminal of 80 columns.
  for (std::size_t at = 0, end; (end = usage.find('\n', at)) != std::string::npos; at = end + 1)
    EXPECT_LE(end - at, 80u) << usage.substr(at, end - at);
}

// A terminal's columns, not characters: a line of Chinese takes twice as
// many columns as it has characters.
TEST(ChartOptions, HelpFitsEightyColumnsInEveryLanguage) {
  // OSCIVANT_LINGUAS is a list of language codes separated by blanks, set by the build, so a new
  // language is tested without a change here.
  std::istringstream languages(OSCIVANT_LINGUAS);
  for (std::string language; languages >> language;) {
    SCOPED_TRACE(language);
    StartTranslation(language, OSCIVANT_BUILD_LOCALE_FOLDER);
    // Without this a catalogue that did not load would leave another language in force, and the
    // widths measured would not be those of the language named.
    ASSERT_EQ(CurrentLanguage(), language);
    const std::string usage = UsageText();
    // The English opening words must be gone, or the widths below would be those of the
    // untranslated text.
    EXPECT_EQ(usage.find("Usage: oscivant-chart"), std::string::npos) << "not translated";
    for (std::size_t at = 0, end; (end = usage.find('\n', at)) != std::string::npos; at = end + 1)
      EXPECT_LE(output::DisplayWidth(usage.substr(at, end - at)), 80u)
          << usage.substr(at, end - at);
  }
  // The language outlives this test, and the other tests compare English messages, so none of the
  // loop's languages may stay in force.
  StartTranslation("", "");
}

// How dashes are read: after -- nothing is an option, so even --help is a stray argument, and
// single letters may share one dash. In -xh help wins over the unknown x, while -qz names only the
// first unknown letter. A letter outside ASCII is named as a whole character, not by its first
// byte, and an unknown option is named without its value.
TEST(OptionLine, Conventions) {
  const struct {
    const char* name;
    Args args;
    // No value means that the line must be accepted.
    std::optional<std::string> error;
    // False by default, so only the rows that ask for help or the version need to say so.
    bool help = false, version = false;
  } cases[] = {
      {"-- ends the options", WithDates({"--", "--help"}), "unexpected argument '--help'"},
      {"-- then a dash", WithDates({"--", "-"}), "unexpected argument '-'"},
      {"-- alone at the end", WithDates({"--"}), std::nullopt},
      {"-- as a value is a value", {"--you", "--", "--them", "x"}, std::nullopt},
      {"short options bundle", {"-hV"}, std::nullopt, true, true},
      {"in either order", {"-Vh"}, std::nullopt, true, true},
      {"help in a bundle with an unknown letter", {"-xh"}, std::nullopt, true},
      {"an unknown letter in a bundle", WithDates({"-qz"}), "unknown option '-q'"},
      {"-x in the words of --frobnicate", WithDates({"-x"}), "unknown option '-x'"},
      {"--frobnicate", WithDates({"--frobnicate"}), "unknown option '--frobnicate'"},
      {"a letter that is not ASCII", WithDates({"-\u00e9"}), "unknown option '-\u00e9'"},
      {"a newline in a value", WithDates({"--chart", "a\nb"}),
       "--chart: 'a\\nb' is not one of your, their, physical, intellectual, emotional"},
      {"an escape sequence in a value", WithDates({"--today", "\x1b]0;title\x07"}),
       "--today: '\\x1b]0;title\\x07' is not a real date as YYYY-MM-DD"},
      {"a newline in an option name", WithDates({"--a\nb=1"}), "unknown option '--a\\nb'"},
      {"a newline in an argument", WithDates({"x\ny"}), "unexpected argument 'x\\ny'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ParseResult parsed = ParseArguments(c.args);
    EXPECT_EQ(parsed.error, c.error);
    EXPECT_EQ(parsed.options.help, c.help);
    EXPECT_EQ(parsed.options.version, c.version);
  }
  // Here -- is used up as the value of --you and does not end the options, so --them after it is
  // still read.
  EXPECT_EQ(ParseArguments({"--you", "--", "--them", "x"}).options.you, "--");
}

// Each pair of options that goes only together or never together, broken
// either way round, on a line that is otherwise sound; the pair is named in
// the table's order whichever came first.
TEST(OptionLine, EachRelationHoldsBothWaysRound) {
  const Args critical{"--critical", "--you", "12/05/1990"};
  // Appends to a copy, so each row starts from the same sound line.
  auto with = [&](Args extra) {
    Args args = critical;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  };
  const struct {
    Args args;
    std::optional<std::string> reason;
  } cases[] = {
      {with({"--from", "2025-01-01"}), "--from and --days go together"},
      {with({"--days", "10"}), "--from and --days go together"},
      {with({"--days", "10", "--from", "2025-01-01"}), std::nullopt},
      {with({"--json", "--csv"}), "--json and --csv exclude each other"},
      {with({"--csv", "--json"}), "--json and --csv exclude each other"},
      {with({"--json"}), std::nullopt},
      {with({"--csv"}), std::nullopt},
  };
  for (const auto& c : cases) {
    // The rows have no names, so the arguments themselves are printed on a failure.
    SCOPED_TRACE(::testing::PrintToString(c.args));
    // One comparison serves both kinds of row: an accepted line equals nullopt, a refused one must
    // carry exactly this text.
    EXPECT_EQ(ParseArguments(c.args).error, c.reason);
  }
  // And every relation the table declares names options of the table.
  for (const OptionRelation& relation : OptionRelations()) {
    // FindOption gives a null pointer for a name the table lacks, so a misspelt relation is caught
    // here.
    EXPECT_NE(FindOption(relation.first), nullptr) << relation.first;
    EXPECT_NE(FindOption(relation.second), nullptr) << relation.second;
  }
}

// The limits --help states come from the constants, in the words they had.
TEST(ChartOptions, HelpStatesTheLimitsInForce) {
  // The help texts hold places for these numbers, so this checks the finished text. The 3660 is
  // the same limit that the messages about --days state.
  const std::string usage = UsageText();
  EXPECT_NE(usage.find("write the 800 x 350 chart as PNG"), std::string::npos) << usage;
  EXPECT_NE(usage.find("list N days, 1 to 3660 (needs --from)"), std::string::npos) << usage;
}

// What the table says about options given to a command they do not belong
// to, reported before any other problem of the line.
TEST(OptionLine, ConflictsComeFromTheTableFirst) {
  // Conflicts are reported ahead of mistakes further left: in --critical --days 0 --you the 0 is
  // out of range and --you lacks its value, yet the missing --from is what gets named. The order
  // among the other problems is tested in UsageErrorsGiveTheirReason.
  const struct {
    Args args;
    std::string reason;
  } cases[] = {
      {{"--csv", "--you", "12/05/1990"}, "--csv goes with --critical"},
      {WithDates({"--ics", "a.ics"}), "--ics goes with --critical"},
      {WithDates({"--matrix"}), "--matrix goes with --batch"},
      {{"--critical", "--you", "1", "--png", "a.png"},
       "--png goes with the chart, not with --critical"},
      {{"--critical", "--you", "1", "--matrix"}, "--matrix goes with --batch, not with --critical"},
      {{"--batch", "l", "--ics", "a"}, "--ics goes with --critical, not with --batch"},
      {{"--batch", "l", "--them", "1"},
       "--them goes with the chart and --critical, not with --batch"},
      {{"--critical", "--batch", "l"}, "--critical and --batch exclude each other"},
      {{"--critical", "--you", "1", "--days", "3"}, "--from and --days go together"},
      {{"--critical", "--you", "1", "--csv", "--json"}, "--json and --csv exclude each other"},
      // Before an unknown option, a bad value, a missing value or date.
      {{"--bogus", "--csv"}, "--csv goes with --critical"},
      {{"--chart", "all", "--matrix"}, "--matrix goes with --batch"},
      {{"--critical", "--days", "0", "--you"}, "--from and --days go together"},
      {{"--batch", "l", "--today", "x", "--pdf", "r.pdf"},
       "--pdf goes with the chart, not with --batch"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(ParseArguments(c.args).error, c.reason);
  }

  // Every option on a line of every command it does not belong to.
  const struct {
    Command command;
    const char* name;  // as the messages name it after "not with"
    Args line;
  } lines[] = {
      {Command::Chart, "the chart", WithDates({})},
      {Command::Critical, "--critical", {"--critical", "--you", "12/05/1990"}},
      {Command::Batch, "--batch", {"--batch", "l.csv"}},
  };
  // Runs over the whole table, so a new option is covered for each command without a row of its
  // own.
  for (const auto& [command, name, line] : lines) {
    EXPECT_EQ(ParseArguments(line).command, command);
    // The line must be sound before anything is added, or the errors below would prove nothing.
    EXPECT_FALSE(ParseArguments(line).error);
    for (const OptionRow& row : OptionTable()) {
      // Options that select a command are left out: they do not merely stray onto the line but ask
      // for another command, and get a message of their own, such as "--critical and --batch
      // exclude each other".
      if (row.commands.Has(command) || row.selects) continue;
      SCOPED_TRACE(std::string(row.name) + " on a line of " + name);
      Args args = line;
      args.push_back(std::string(row.name));
      // An x will do even where a date or a number is wanted, because the misplaced option is
      // reported before its value is judged.
      if (!row.valueName.empty()) args.push_back("x");
      const std::optional<std::string> error = ParseArguments(args).error;
      ASSERT_TRUE(error);
      EXPECT_EQ(error->rfind(std::string(row.name) + " goes with ", 0), 0u) << *error;
      // Both sides are truth values. On a chart line the message ends after naming where the
      // option goes, as in "--ics goes with --critical"; on the other two it must add "not with"
      // and the command.
      EXPECT_EQ(error->find(std::string(", not with ") + name) != std::string::npos,
                command != Command::Chart)
          << *error;
    }
  }
}

TEST(OptionLine, HelpGroupsTheOptionsByCommand) {
  const std::string usage = UsageText();
  // The option names listed from one heading to the next blank line.
  auto section = [&](const std::string& heading) {
    std::vector<std::string> names;
    std::size_t at = usage.find("\n" + heading + "\n");
    EXPECT_NE(at, std::string::npos) << heading;
    // The EXPECT above does not stop the test, so a missing heading has to return here before its
    // position is used.
    if (at == std::string::npos) return names;
    // Skips the heading and the line breaks on both sides of it, to the start of the first row.
    at += heading.size() + 2;
    // A blank line is a line break found right at the start position, so end equals at and the
    // section is over; the end of the text stops the loop too.
    for (std::size_t end; (end = usage.find('\n', at)) != at && end != std::string::npos;
         at = end + 1) {
      const std::string line = usage.substr(at, end - at);
      // Looks for the two dashes to step over a short name, so "-h, --help" gives --help. It
      // relies on each option taking a single line of the help, as a line without -- would make
      // substr throw.
      const std::size_t name = line.find("--");
      names.push_back(line.substr(name, line.find(' ', name) - name));
    }
    return names;
  };
  // No command marks the last heading, for the options that go with all of them.
  const std::pair<std::optional<Command>, std::string> headings[] = {
      {Command::Chart, "The chart (the default):"},
      {Command::Critical, "The critical days:"},
      {Command::Batch, "Every pair of a list:"},
      {std::nullopt, "Any of them:"},
  };
  for (const auto& [command, heading] : headings) {
    SCOPED_TRACE(heading);
    std::vector<std::string> expected;
    for (const OptionRow& row : OptionTable()) {
      const bool any = row.commands.bits == kAnyCommand.bits;
      // An option of every command is expected under the last heading only. One that goes with
      // some of them is expected under each of those, so --you belongs to both the chart and the
      // critical days.
      if (command ? row.commands.Has(*command) && !any : any)
        expected.push_back(std::string(row.name));
    }
    std::vector<std::string> listed = section(heading);
    // The option that asks for the command comes first.
    if (command && *command != Command::Chart) {
      // front() on an empty list is undefined, so the test stops here if the section had no rows.
      ASSERT_FALSE(listed.empty());
      EXPECT_EQ(FindOption(listed.front())->selects, command);
    }
    // Sorted only now, because the check above needs the first row as the help prints it. From
    // here the order within a section does not matter, but an option missing or listed twice still
    // fails.
    std::sort(expected.begin(), expected.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, expected);
  }
}

}  // namespace
}  // namespace oscivant::tests
