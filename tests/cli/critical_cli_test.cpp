// oscivant-chart --critical end to end: text, CSV and JSON against the rule
// for fixed dates, the calendar file on standard output, and the errors.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <chrono>
#include <string>
#include <vector>

#include "chart_run.h"

namespace oscivant::tests {
namespace {

using namespace std::chrono;

// The rule, stated again from scratch on std::chrono dates: day t since
// birth is critical for period T when (2t mod T) is 0 or T - 1.
struct RuleEntry {
  // Zero-padded ISO date from Iso, so comparing two of these strings as text also compares the
  // dates; the CSV test relies on that.
  std::string date;
  // "You" or "Them" in RuleLists::days, empty in RuleLists::shared.
  std::string person;
  // In the order of the period table in RuleCycles. Rule adds no entry with an empty list, so the
  // size is 1, 2 or 3.
  std::vector<std::string> cycles;
};

std::string Iso(sys_days day) {
  const year_month_day ymd{day};
  char text[32];
  // The zero padding is what makes text order equal date order: 2024-02-20 sorts before
  // 2024-10-01, while 2024-2-20 would not.
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()),
                unsigned(ymd.day()));
  return text;
}

// Doubling t counts in half days, which keeps the half periods of the odd cycles whole: a zero
// crossing falls at each multiple of T half days. Day t covers half days 2t and 2t + 1, so a
// remainder of 0 means the crossing is at the day's start and T - 1 means it comes one half day
// later.
std::vector<std::string> RuleCycles(sys_days birth, sys_days day) {
  const long t = (day - birth).count();
  std::vector<std::string> cycles;
  // Before the birth there is nothing to list. Without this return, t = -14 would give -28 % 28 ==
  // 0 and count as an Emotional day.
  if (t < 0) return cycles;
  // The order matters: the tests compare whole lists and joined strings, so the names must come
  // out in the order the program prints them.
  const std::pair<const char*, long> periods[] = {
      {"Physical", 23}, {"Intellectual", 33}, {"Emotional", 28}};
  for (const auto& [name, period] : periods) {
    const long r = (2 * t) % period;
    // Day 11 has 22 % 23 = 22, so Physical is critical; day 16 has 32 % 33 = 32, so Intellectual
    // is; day 14 has 28 % 28 = 0, so Emotional is. With the even period 28 the remainder is even
    // and cannot be 27, so just the first test can match there. On day 0 all three match.
    if (r == 0 || r == period - 1) cycles.push_back(name);
  }
  return cycles;
}

struct RuleLists {
  std::vector<RuleEntry> days;
  std::vector<RuleEntry> shared;  // person empty
};

// Walks count days starting with first itself, so the last day looked at is first + count - 1.
// Without a second person, theirs stays empty on each day and the shared list with it.
RuleLists Rule(sys_days you, std::optional<sys_days> them, sys_days first, int count) {
  RuleLists lists;
  for (sys_days day = first; day < first + days{count}; day += days{1}) {
    const auto yours = RuleCycles(you, day);
    const auto theirs = them ? RuleCycles(*them, day) : std::vector<std::string>{};
    // On a day both persons have, You goes in before Them. The JSON test compares entry by entry,
    // so this order is part of what is checked.
    if (!yours.empty()) lists.days.push_back({Iso(day), "You", yours});
    if (!theirs.empty()) lists.days.push_back({Iso(day), "Them", theirs});
    // A day is shared when the same cycle is critical for both, not merely when both have some
    // critical cycle. The result keeps the order of yours.
    std::vector<std::string> both;
    for (const auto& c : yours)
      if (std::find(theirs.begin(), theirs.end(), c) != theirs.end()) both.push_back(c);
    if (!both.empty()) lists.shared.push_back({Iso(day), "", both});
  }
  return lists;
}

const char* KindOf(std::size_t cycles) {
  // Zero would also read as "single", so pass the size of a list that has at least one cycle, as
  // the entries from Rule do.
  return cycles == 3 ? "triple" : cycles == 2 ? "double" : "single";
}

std::string Join(const std::vector<std::string>& items, const std::string& separator) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : separator) + item;
  return out;
}

// A value that is not a string turns into an empty one, so a wrong type in the JSON shows up as a
// mismatch in the comparison.
std::vector<std::string> Strings(const QJsonArray& array) {
  std::vector<std::string> out;
  for (const auto& v : array) out.push_back(v.toString().toStdString());
  return out;
}

// These two dates must stay equal to the dd/mm/yyyy dates in kPair: Rule computes from the
// constants, the program from the arguments.
constexpr sys_days kYou = sys_days{1985y / 3 / 14};
constexpr sys_days kThem = sys_days{1990y / 11 / 2};
const QStringList kPair{"--critical", "--you", "14/03/1985", "--them", "02/11/1990"};

// One set of range arguments together with the range they must lead to. The tests append args to
// kPair and give first and count to Rule.
struct RangeCase {
  const char* name;
  QStringList args;
  sys_days first;
  // Both ends count: June, July and August 2025 make 30 + 31 + 31 = 92 days, and 20 days from
  // 2024-02-20 reach 2024-03-10 because of 29 February.
  int count;
};

// The chart's window of --today, a given range over a leap day, and the
// longest range.
const RangeCase kRanges[] = {
    {"window of today", {"--today", "2025-06-15"}, sys_days{2025y / 6 / 1}, 92},
    {"from and days",
     {"--today", "2025-06-15", "--from", "2024-02-20", "--days", "20"},
     sys_days{2024y / 2 / 20},
     20},
    {"3660 days",
     {"--today", "2025-06-15", "--from=2020-01-01", "--days=3660"},
     sys_days{2020y / 1 / 1},
     3660},
};

TEST(CriticalCli, JsonFollowsTheRule) {
  for (const RangeCase& c : kRanges) {
    SCOPED_TRACE(c.name);
    const ChartRun run = RunChart(kPair + c.args + QStringList{"--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err.toStdString(), "");
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(run.out, &error).object();
    // Unparsable output yields an empty object, so stop here with the real cause before the field
    // checks below fail one by one.
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    const RuleLists rule = Rule(kYou, kThem, c.first, c.count);

    EXPECT_EQ(root["from"].toString().toStdString(), Iso(c.first));
    // The last day is included in the range, hence count - 1: 2025-06-01 plus 91 days is
    // 2025-08-31.
    EXPECT_EQ(root["to"].toString().toStdString(), Iso(c.first + days{c.count - 1}));
    const QJsonObject input = root["input"].toObject();
    EXPECT_EQ(input["you"].toString(), "14/03/1985");
    EXPECT_EQ(input["them"].toString(), "02/11/1990");
    EXPECT_EQ(input["today"].toString(), "2025-06-15");
    // The key must be there with a JSON null. A missing key reads as undefined, for which isNull()
    // is false.
    EXPECT_TRUE(input["you_name"].isNull());
    EXPECT_TRUE(input["them_name"].isNull());

    const QJsonArray days = root["critical_days"].toArray();
    // An ASSERT, since the loop below indexes rule.days by the position in the program's array.
    ASSERT_EQ(static_cast<std::size_t>(days.size()), rule.days.size());
    for (qsizetype i = 0; i < days.size(); ++i) {
      const QJsonObject got = days[i].toObject();
      const RuleEntry& want = rule.days[static_cast<std::size_t>(i)];
      ASSERT_EQ(got["date"].toString().toStdString(), want.date);
      // JSON spells the persons as the chart's --json does.
      ASSERT_EQ(got["person"].toString().toStdString(), want.person == "You" ? "you" : "them")
          << want.date;
      ASSERT_EQ(Strings(got["cycles"].toArray()), want.cycles) << want.date;
      ASSERT_EQ(got["kind"].toString().toStdString(), KindOf(want.cycles.size())) << want.date;
    }
    const QJsonArray shared = root["shared"].toArray();
    ASSERT_EQ(static_cast<std::size_t>(shared.size()), rule.shared.size());
    for (qsizetype i = 0; i < shared.size(); ++i) {
      const RuleEntry& want = rule.shared[static_cast<std::size_t>(i)];
      ASSERT_EQ(shared[i].toObject()["date"].toString().toStdString(), want.date);
      ASSERT_EQ(Strings(shared[i].toObject()["cycles"].toArray()), want.cycles) << want.date;
    }
  }
}

TEST(CriticalCli, CsvFollowsTheRule) {
  for (const RangeCase& c : kRanges) {
    SCOPED_TRACE(c.name);
    const ChartRun run = RunChart(kPair + c.args + QStringList{"--csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // A shared day's row follows the persons' rows of its day.
    const RuleLists rule = Rule(kYou, kThem, c.first, c.count);
    std::string expected = "date,person,cycles,kind\n";
    auto shared = rule.shared.begin();
    // Appends one CSV line. The person is passed separately because shared entries hold an empty
    // one and are written as "shared".
    auto row = [&](const RuleEntry& e, const std::string& person) {
      expected +=
          e.date + "," + person + "," + Join(e.cycles, "+") + "," + KindOf(e.cycles.size()) + "\n";
    };
    for (const RuleEntry& e : rule.days) {
      // Merges two lists that are both sorted by date. The strict comparison holds a shared row
      // back while persons' rows of its own day are still coming: it is written when the first row
      // of a later day turns up.
      for (; shared != rule.shared.end() && shared->date < e.date; ++shared) row(*shared, "shared");
      row(e, e.person);
    }
    // Shared days on or after the last person's date have no later row to push them out, so they
    // are written here.
    for (; shared != rule.shared.end(); ++shared) row(*shared, "shared");
    // Guards the test itself: a range without a shared day would leave the placing of shared rows
    // unchecked.
    EXPECT_GT(rule.shared.size(), 0U);
    EXPECT_EQ(run.out.toStdString(), expected);
  }
}

TEST(CriticalCli, TextFollowsTheRule) {
  for (const RangeCase& c : kRanges) {
    SCOPED_TRACE(c.name);
    const ChartRun run = RunChart(kPair + c.args);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const RuleLists rule = Rule(kYou, kThem, c.first, c.count);
    std::string expected =
        "Critical days from " + Iso(c.first) + " to " + Iso(c.first + days{c.count - 1}) + ":\n";
    for (const RuleEntry& e : rule.days) {
      // "You " is padded to the width of "Them" so that the cycles start in the same column.
      expected +=
          e.date + "  " + (e.person == "You" ? "You " : "Them") + "  " + Join(e.cycles, ", ");
      // A single critical cycle is the plain case and gets no kind at the end of its line, unlike
      // in the CSV and JSON.
      if (e.cycles.size() > 1) expected += std::string("  ") + KindOf(e.cycles.size());
      expected += "\n";
    }
    expected += "Shared critical days:\n";
    if (rule.shared.empty()) expected += "none\n";
    for (const RuleEntry& e : rule.shared) expected += e.date + "  " + Join(e.cycles, ", ") + "\n";
    EXPECT_EQ(run.out.toStdString(), expected);
  }
}

TEST(CriticalCli, TextOfOnePersonBornInTheRange) {
  // Born 1 February 2000; the range starts ten days before.
  const ChartRun run = RunChart({"--critical", "--you", "01/02/2000", "--today", "2000-03-15",
                                 "--from", "2000-01-22", "--days", "16"});
  // Sixteen days from 22 January end on 6 February, which is day 5. Day 0 is critical for all
  // three cycles and the next critical day is 11, so one line remains; the days before the birth
  // add none. With one person there is no shared section either.
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.toStdString(),
            "Critical days from 2000-01-22 to 2000-02-06:\n"
            "2000-02-01  You   Physical, Intellectual, Emotional  triple\n");
}

TEST(CriticalCli, CalendarOnStandardOutputOrInAFile) {
  const QStringList args = kPair + QStringList{"--today", "2025-06-15"};
  const ChartRun out = RunChart(args + QStringList{"--ics", "-"});
  ASSERT_EQ(out.exitCode, 0) << out.err.toStdString();
  EXPECT_TRUE(out.out.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
  EXPECT_TRUE(out.out.endsWith("END:VCALENDAR\r\n"));
  const RuleLists rule = Rule(kYou, kThem, sys_days{2025y / 6 / 1}, 92);
  // Each person's entry is an event of its own and so is each shared day; a date can therefore
  // have up to three events.
  EXPECT_EQ(static_cast<std::size_t>(out.out.count("BEGIN:VEVENT\r\n")),
            rule.days.size() + rule.shared.size());
  // The text report moves to standard error.
  EXPECT_EQ(out.err, RunChart(args).out);

  // To a file, the same bytes, and the text report still on standard output.
  QTemporaryDir dir;
  const QString path = dir.filePath("critical.ics");
  const ChartRun file = RunChart(args + QStringList{"--ics", path});
  ASSERT_EQ(file.exitCode, 0) << file.err.toStdString();
  EXPECT_TRUE(file.out.startsWith("Critical days from 2025-06-01 to 2025-08-31:\n"));
  QFile written(path);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // Two separate runs are compared byte for byte, so nothing in the calendar may depend on the
  // time of the run or on the target.
  EXPECT_EQ(written.readAll(), out.out);

  // A calendar that cannot be written ends with 3 and prints nothing.
  const ChartRun failed = RunChart(args + QStringList{"--ics", dir.filePath("no/such/dir.ics")});
  EXPECT_EQ(failed.exitCode, 3);
  EXPECT_EQ(failed.out.toStdString(), "");
  EXPECT_TRUE(failed.err.startsWith("oscivant-chart: cannot write '")) << failed.err.toStdString();
}

struct ErrorCase {
  const char* name;
  QStringList args;
  // 1 for a birth date that is refused, 2 for a usage error, which includes a range that cannot be
  // used.
  int status;
  const char* stderrLine;  // exact, without the newline; nullptr: any reason
};

TEST(CriticalCli, RefusalsAndUsageErrors) {
  // A stray chart file would land here, not in the build folder.
  QTemporaryDir scratch;
  const QString chartFile = scratch.filePath("chart.png");
  const QStringList you{"--critical", "--you", "14/03/1985", "--today", "2025-06-15"};
  // Several cases sit right at a limit: 3661 days is one more than the longest range in kRanges,
  // and 01/06/2025 is a real date before --today but lies in the same month.
  const ErrorCase cases[] = {
      {"your date refused",
       {"--critical", "--you", "31/02/1985"},
       1,
       "oscivant-chart: --you: not a valid birth date (expected dd/mm/yyyy)"},
      {"their date refused", you + QStringList{"--them", "01/06/2025"}, 1,
       "oscivant-chart: --them: not a valid birth date (expected dd/mm/yyyy)"},
      {"both refused: yours is reported",
       {"--critical", "--you", "1/5/1990", "--them", "32/01/1990"},
       1,
       "oscivant-chart: --you: not a valid birth date (expected dd/mm/yyyy)"},
      {"missing --you", {"--critical", "--them", "14/03/1985"}, 2, "oscivant-chart: missing --you"},
      {"--from without --days", you + QStringList{"--from", "2025-01-01"}, 2, nullptr},
      {"--days without --from", you + QStringList{"--days", "10"}, 2, nullptr},
      {"no days", you + QStringList{"--from", "2025-01-01", "--days", "0"}, 2, nullptr},
      {"too many days", you + QStringList{"--from", "2025-01-01", "--days", "3661"}, 2, nullptr},
      {"days not a number", you + QStringList{"--from", "2025-01-01", "--days", "ten"}, 2, nullptr},
      {"days with a sign", you + QStringList{"--from", "2025-01-01", "--days", "+10"}, 2, nullptr},
      {"from not a date", you + QStringList{"--from", "2025-02-30", "--days", "10"}, 2, nullptr},
      {"json and csv", you + QStringList{"--json", "--csv"}, 2, nullptr},
      {"csv without --critical",
       {"--you", "14/03/1985", "--them", "02/11/1990", "--csv"},
       2,
       nullptr},
      {"ics without --critical",
       {"--you", "14/03/1985", "--them", "02/11/1990", "--ics", "-"},
       2,
       nullptr},
      {"from without --critical",
       {"--you", "14/03/1985", "--them", "02/11/1990", "--from", "2025-01-01", "--days", "5"},
       2,
       nullptr},
      {"a chart option with --critical", you + QStringList{"--png", chartFile}, 2, nullptr},
      {"an empty calendar file name", you + QStringList{"--ics", ""}, 2, nullptr},
      // The three months of a --today in November or December 9999 would
      // run into year 10000, which calendars cannot read: refused as a
      // given range is, before the dates are looked at.
      {"today's months past 9999-12-31",
       {"--critical", "--you", "01/01/9950", "--today", "9999-12-31", "--ics", "-"},
       2,
       "oscivant-chart: the three months from 9999-12-01 run past 9999-12-31; give --from and "
       "--days"},
      {"today's months past 9999-12-31, a refused date too",
       {"--critical", "--you", "31/02/9950", "--today", "9999-11-01"},
       2,
       "oscivant-chart: the three months from 9999-11-01 run past 9999-12-31; give --from and "
       "--days"},
      {"given range past 9999-12-31",
       {"--critical", "--you", "01/01/9950", "--today", "9999-12-31", "--from", "9999-12-25",
        "--days", "10"},
       2,
       "oscivant-chart: --from and --days run past 9999-12-31"},
      {"an empty name", you + QStringList{"--you-name", ""}, 2,
       "oscivant-chart: --you-name: '': missing name"},
      {"a name of two lines", you + QStringList{"--you-name", "Ann\nBob"}, 2,
       "oscivant-chart: --you-name: 'Ann\\nBob': control character U+000A in the name"},
      {"their name without them", you + QStringList{"--them-name", "Bob"}, 2,
       "oscivant-chart: --them-name needs --them"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartRun run = RunChart(c.args);
    EXPECT_EQ(run.exitCode, c.status);
    EXPECT_EQ(run.out.toStdString(), "");
    // A usage error adds a pointer to --help on a second line.
    const std::string err = run.err.toStdString();
    // Keeps the newline. If there is none, npos + 1 wraps to 0 and first is empty, so both checks
    // below fail rather than accept an unfinished line.
    const std::string first = err.substr(0, err.find('\n') + 1);
    if (c.stderrLine) {
      EXPECT_EQ(first, std::string(c.stderrLine) + "\n");
    } else {
      EXPECT_EQ(first.rfind("oscivant-chart: ", 0), 0U) << err;
    }
    // Checked in both directions: a refused date gives exactly one line, a usage error must give
    // more than one.
    EXPECT_EQ(err.size() == first.size(), c.status == 1) << err;
  }
  // Looked at after all cases have run: the refused --png case must not have left a chart behind.
  EXPECT_FALSE(QFile::exists(chartFile));
}

TEST(CriticalCli, TheLastMonthsOfYear9999StillList) {
  // October to December 9999 end on the last day a four-digit year holds.
  const ChartRun run =
      RunChart({"--critical", "--you", "01/01/9950", "--today", "9999-10-31", "--csv"});
  // The counterpart of the refused November start: October, November and December end exactly on
  // 9999-12-31, so this window is still accepted.
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.startsWith("date,person,cycles,kind\n9999-10-")) << run.out.toStdString();
}

TEST(CriticalCli, RefusedDateWritesNoCalendar) {
  QTemporaryDir dir;
  const ChartRun run =
      RunChart({"--critical", "--you", "31/02/1985", "--ics", dir.filePath("critical.ics")});
  EXPECT_EQ(run.exitCode, 1);
  // The whole folder is compared, so a leftover temporary file would fail the test as well as a
  // calendar would.
  EXPECT_EQ(DirectoryEntries(dir.path()), QStringList{});
}

// A calendar holds at least one event: a range without a critical day ends
// with status 4 and writes no calendar, while the lists say "none".
TEST(CriticalCli, NoCriticalDayInTheRangeWritesNoCalendar) {
  QTemporaryDir dir;
  const QString ics = dir.filePath("days.ics");
  {
    // The inner block closes the file, so its content is on disk before the program runs.
    QFile earlier(ics);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("the earlier calendar");
  }
  // 14/03/1985 has no critical cycle on 2025-06-02 (t = 14690).
  const QStringList quiet =
      kPair.mid(0, 3) + QStringList{"--today", "2025-06-15", "--from", "2025-06-02", "--days", "1"};
  // Checks the chosen day against the rule: 2t = 29380 leaves 9, 10 and 8 for the periods 23, 33
  // and 28, none of them 0 or T - 1. The arguments take the first three entries of kPair, which
  // leaves --them out; a second person could have a critical day here.
  ASSERT_TRUE(Rule(kYou, std::nullopt, sys_days{2025y / 6 / 2}, 1).days.empty());
  for (const QString& target : {ics, QStringLiteral("-")}) {
    SCOPED_TRACE(target.toStdString());
    const ChartRun run = RunChart(quiet + QStringList{"--ics", target});
    EXPECT_EQ(run.exitCode, 4);
    // The text report is held back too, for a file as well as for "-".
    EXPECT_EQ(run.out.toStdString(), "");
    EXPECT_EQ(run.err.toStdString(),
              "oscivant-chart: --ics: no critical day from 2025-06-02 to 2025-06-02; a calendar "
              "needs one, so nothing was written\n");
  }
  QFile earlier(ics);
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  // The file from before must keep its content, so the program may not open or truncate the target
  // before it knows there is an event to write.
  EXPECT_EQ(earlier.readAll(), "the earlier calendar");
  EXPECT_EQ(DirectoryEntries(dir.path()), QStringList{"days.ics"});

  // The same range without --ics is no error: the text says "none" and the CSV is just its header,
  // both with status 0.
  const ChartRun text = RunChart(quiet);
  EXPECT_EQ(text.exitCode, 0);
  EXPECT_EQ(text.out.toStdString(), "Critical days from 2025-06-02 to 2025-06-02:\nnone\n");
  const ChartRun csv = RunChart(quiet + QStringList{"--csv"});
  EXPECT_EQ(csv.exitCode, 0);
  EXPECT_EQ(csv.out.toStdString(), "date,person,cycles,kind\n");
}

}  // namespace
}  // namespace oscivant::tests
