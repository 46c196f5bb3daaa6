// The --critical command line parsed in-process: the range, the formats and
// what must not come with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/options.h"
#include "output/output_file.h"

namespace oscivant::tests {
namespace {

using namespace cli;

using Args = std::vector<std::string>;

// Puts the extra arguments after --critical and one birth date, a line that ParseArguments accepts
// on its own, so whatever a test adds is the only cause of an error. Repeated options are refused,
// so the extras must not hold --critical or --you again. Critical({"--days", "10"}) gives
// --critical --you 12/05/1990 --days 10.
Args Critical(Args extra) {
  Args args{"--critical", "--you", "12/05/1990"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// Rows about a bad --from or --days value give both options, because a missing half of the pair
// would be reported instead. The range counts its first day: 2 days from 9999-12-31 would end in
// the year 10000, which YYYY-MM-DD cannot hold.
TEST(CriticalOptions, UsageErrorsGiveTheirReason) {
  const struct {
    const char* name;
    Args args;
    std::string reason;
  } cases[] = {
      {"missing --you", {"--critical", "--them", "13/05/1990"}, "missing --you"},
      {"--from alone", Critical({"--from", "2025-01-01"}), "--from and --days go together"},
      {"--days alone", Critical({"--days", "10"}), "--from and --days go together"},
      {"from not a date", Critical({"--from", "2025-02-29", "--days", "1"}),
       "--from: '2025-02-29' is not a real date as YYYY-MM-DD"},
      {"no days", Critical({"--from", "2025-01-01", "--days", "0"}),
       "--days: '0' is not a whole number from 1 to 3660"},
      {"one too many", Critical({"--from", "2025-01-01", "--days=3661"}),
       "--days: '3661' is not a whole number from 1 to 3660"},
      {"a number too long to hold", Critical({"--from", "2025-01-01", "--days", "99999999999"}),
       "--days: '99999999999' is not a whole number from 1 to 3660"},
      {"a sign", Critical({"--from", "2025-01-01", "--days", "-5"}),
       "--days: '-5' is not a whole number from 1 to 3660"},
      {"empty", Critical({"--from", "2025-01-01", "--days="}),
       "--days: '' is not a whole number from 1 to 3660"},
      {"past the last four-digit year", Critical({"--from", "9999-12-31", "--days", "2"}),
       "--from and --days run past 9999-12-31"},
      {"json and csv", Critical({"--csv", "--json"}), "--json and --csv exclude each other"},
      {"a chart mode", Critical({"--chart", "their"}),
       "--chart goes with the chart, not with --critical"},
      {"a picture", Critical({"--svg", "a.svg"}), "--svg goes with the chart, not with --critical"},
      {"a report", Critical({"--pdf", "a.pdf"}), "--pdf goes with the chart, not with --critical"},
      {"a list of people",
       {"--batch", "family.csv", "--critical"},
       "--batch and --critical exclude each other"},
      {"empty calendar name", Critical({"--ics="}), "--ics needs a file name"},
      {"flag with a value", Critical({"--csv=yes"}), "--csv takes no value"},
      {"calendar without --critical",
       {"--you", "1", "--them", "2", "--ics", "a.ics"},
       "--ics goes with --critical"},
      {"range without --critical",
       {"--you", "1", "--them", "2", "--from", "2025-01-01", "--days", "3"},
       "--from goes with --critical"},
      {"csv without --critical",
       {"--you", "1", "--them", "2", "--csv"},
       "--csv goes with --critical"},
      // The option's own command is named before anything else is missing.
      {"csv and one date without --critical",
       {"--csv", "--you", "12/05/1990"},
       "--csv goes with --critical"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ParseResult parsed = ParseArguments(c.args);
    // Has to be an ASSERT: the next check reads the optional's value, which an accepted line would
    // leave empty.
    ASSERT_TRUE(parsed.error.has_value());
    EXPECT_EQ(*parsed.error, c.reason);
  }
}

TEST(CriticalOptions, AcceptedLinesSetTheOptions) {
  const ParseResult alone = ParseArguments(Critical({}));
  // The streamed *alone.error is evaluated only when the check fails, so an empty optional is not
  // read.
  ASSERT_FALSE(alone.error.has_value()) << *alone.error;
  EXPECT_EQ(alone.command, Command::Critical);
  EXPECT_FALSE(alone.options.themGiven);
  // These are optionals, so the check is that they were not set, not that they hold zero or an
  // empty text.
  EXPECT_FALSE(alone.options.from || alone.options.days || alone.options.icsPath);
  EXPECT_FALSE(alone.options.csv || alone.options.json);

  // Mixes both ways of giving a value and puts --days before --from, since the pair may come in
  // either order. 3660 is the largest count accepted, and 29 February exists in 2024, unlike the
  // 2025 one refused above.
  const ParseResult full = ParseArguments(
      Critical({"--days=3660", "--them", "", "--csv", "--from", "2024-02-29", "--ics", "-"}));
  ASSERT_FALSE(full.error.has_value()) << *full.error;
  const Options& o = full.options;
  // An option given with an empty value still counts as given, so themGiven differs here from the
  // line without --them.
  EXPECT_TRUE(o.themGiven) << "an empty date is the validation's to refuse";
  EXPECT_EQ(o.them, "");
  EXPECT_EQ(o.from, (CalendarDate{2024, 2, 29}));
  EXPECT_EQ(o.days, 3660);
  EXPECT_TRUE(o.csv);
  EXPECT_EQ(o.icsPath, "-");
  // Leading zeros do not change the number: 0001 is 1, the smallest count accepted.
  EXPECT_EQ(ParseArguments(Critical({"--from=2025-01-01", "--days", "0001"})).options.days, 1);
  // One day from 9999-12-31 ends on that same day, so it just fits where 2 days do not.
  EXPECT_FALSE(ParseArguments(Critical({"--from", "9999-12-31", "--days", "1"})).error);
  EXPECT_FALSE(ParseArguments(Critical({"--from", "0001-01-01", "--days", "3660"})).error);
}

TEST(PersonNameOptions, NameThePersonsOrAreRefusedWithTheReason) {
  const ParseResult named = ParseArguments(
      Critical({"--them", "13/05/1990", "--you-name", "Zoë Doe", "--them-name=Ann, Jr."}));
  ASSERT_FALSE(named.error) << *named.error;
  EXPECT_EQ(named.options.youName, "Zoë Doe");
  // The comma and the blank are part of the name; the parser does not split the value.
  EXPECT_EQ(named.options.themName, "Ann, Jr.");
  const ParseResult unnamed = ParseArguments(Critical({}));
  EXPECT_FALSE(unnamed.options.youName || unnamed.options.themName);
  // The chart's report page names them too.
  EXPECT_FALSE(ParseArguments({"--you", "12/05/1990", "--them", "13/05/1990", "--pdf", "r.pdf",
                               "--you-name", "Ann", "--them-name", "Bob"})
                   .error);

  // The names are checked while parsing, and the reason quotes the value so that it can be read:
  // in D\xC3n the byte C3 opens a two-byte character that n cannot complete, so that byte is shown
  // as \xc3 and the n is kept. A no-break space is quoted as it is, while U+2028 and the tab are
  // escaped.
  const std::pair<Args, std::string> refused[] = {
      {Critical({"--you-name", "D\xC3n"}), "--you-name: 'D\\xc3n': name is not valid UTF-8"},
      {Critical({"--you-name", " "}), "--you-name: ' ': name holds only blanks"},
      // Blanks of other scripts and invisible characters show no name either.
      {Critical({"--you-name", "\u00a0"}), "--you-name: '\u00a0': name holds only blanks"},
      {Critical({"--them", "13/05/1990", "--them-name", "\u3000\u200b"}),
       "--them-name: '\u3000\u200b': name holds only blanks"},
      {Critical({"--you-name", "\u2028"}),
       "--you-name: '\\u2028': control character U+2028 in the name"},
      {Critical({"--you-name", "A\tB"}),
       "--you-name: 'A\\tB': control character U+0009 in the name"},
      {Critical({"--you-name", "Ann", "--you-name", "Bob"}), "--you-name given more than once"},
      {Critical({"--them-name", "Bob"}), "--them-name needs --them"},
      {{"--batch", "list.csv", "--you-name", "Ann"},
       "--you-name goes with the chart and --critical, not with --batch"},
  };
  for (const auto& [args, reason] : refused) {
    const ParseResult parsed = ParseArguments(args);
    // The expected reason stands in for a row name, as these rows have none.
    ASSERT_TRUE(parsed.error) << reason;
    EXPECT_EQ(*parsed.error, reason);
  }
}

TEST(CriticalOptions, CalendarAndListsCountAsOutputs) {
  const ParseResult parsed = ParseArguments(Critical({"--ics", "a.ics", "--csv"}));
  ASSERT_FALSE(parsed.error.has_value());
  const std::vector<output::OutputName> names = OutputNames(parsed.options);
  // Stops here on a wrong count, because the lines below index the list.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].option + " " + names[0].name, "--ics a.ics");
  // --csv takes no file name, so its list is entered as -, the name of standard output.
  EXPECT_EQ(names[1].option + " " + names[1].name, "--csv -");
  // With --ics - the calendar goes to standard output too, so both entries carry the name - and
  // the clash is found.
  EXPECT_TRUE(
      SameOutputTwice(OutputNames(ParseArguments(Critical({"--ics", "-", "--csv"})).options))
          .has_value());
}

}  // namespace
}  // namespace oscivant::tests
