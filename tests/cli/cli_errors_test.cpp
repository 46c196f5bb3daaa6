// Refused birth dates and unusable command lines: the exit status, one line
// on standard error, and no output of any kind left behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "chart_run.h"

namespace oscivant::tests {
namespace {

// Each run asks for both pictures in an empty directory, so any file left
// behind, finished or not, shows.
class ChartCliErrors : public ::testing::Test {
 protected:
  // The list is taken by value, so the options are added to a copy and the caller's arguments stay
  // as they were.
  QStringList WithOutputs(QStringList args) const {
    return args << "--png" << dir_.filePath("chart.png") << "--svg" << dir_.filePath("chart.svg");
  }
  void ExpectNothingWritten(const ChartRun& run) const {
    EXPECT_EQ(run.out.toStdString(), "");
    // Compares the whole listing rather than the two expected names, so a temporary file left by
    // an interrupted write fails the check too.
    EXPECT_EQ(DirectoryEntries(dir_.path()), QStringList{});
  }
  QTemporaryDir dir_;
};

// One command line and the message it must give. The exit status is not part of it, as each test
// expects a single status for its whole table.
struct ErrorCase {
  const char* name;
  QStringList args;
  std::string stderrLine;  // exact, without the newline
};

TEST_F(ChartCliErrors, RefusedBirthDateNamesTheOption) {
  // 31/04 is refused because April has 30 days, and 1/5/1990 because day and month need two
  // digits. When both dates are bad, only --you is reported.
  const ErrorCase cases[] = {
      {"your date refused",
       {"--you", "dd/mm/yyyy", "--them", "12/05/1990"},
       "oscivant-chart: --you: not a valid birth date (expected dd/mm/yyyy)"},
      {"their date refused",
       {"--you", "12/05/1990", "--them", "31/04/1990"},
       "oscivant-chart: --them: not a valid birth date (expected dd/mm/yyyy)"},
      {"both refused: yours is reported",
       {"--you", "1/5/1990", "--them", "32/01/1990"},
       "oscivant-chart: --you: not a valid birth date (expected dd/mm/yyyy)"},
      {"a value that starts with a minus is taken and refused",
       {"--you", "-1/05/1990", "--them", "12/05/1990"},
       "oscivant-chart: --you: not a valid birth date (expected dd/mm/yyyy)"},
      {"equals form with a minus",
       {"--you=12/05/1990", "--them=-1/05/1990"},
       "oscivant-chart: --them: not a valid birth date (expected dd/mm/yyyy)"},
      {"an empty value",
       {"--you=", "--them", "12/05/1990"},
       "oscivant-chart: --you: not a valid birth date (expected dd/mm/yyyy)"},
      {"the month of --today is refused",
       {"--you", "01/06/2025", "--them", "12/05/1990", "--today", "2025-06-15"},
       "oscivant-chart: --you: not a valid birth date (expected dd/mm/yyyy)"},
      {"more than 100 years before --today",
       {"--you", "12/05/1990", "--them", "31/12/1924", "--today", "2025-06-15"},
       "oscivant-chart: --them: not a valid birth date (expected dd/mm/yyyy)"},
      // Its months would end in January 10000, a year no document may carry.
      {"a --today whose three months run past the calendar",
       {"--you", "12/05/9950", "--them", "01/01/9999", "--today", "9999-11-01"},
       "oscivant-chart: --today 9999-11-01: the three months from that day run past 9999-12-31"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartRun run = RunChart(WithOutputs(c.args));
    EXPECT_EQ(run.exitCode, 1);
    // The comparison covers all of standard error, so a refused date must not be followed by the
    // --help hint that usage errors get.
    EXPECT_EQ(run.err.toStdString(), c.stderrLine + "\n");
    ExpectNothingWritten(run);
  }
}

// The last chart day the calendar holds: October to December 9999.
TEST_F(ChartCliErrors, TheLastThreeMonthsOfTheCalendarAreCharted) {
  // One day before the refused 9999-11-01 case: three months from October end exactly on
  // 9999-12-31, so this run must succeed.
  const ChartRun run = RunChart(
      WithOutputs({"--you", "12/05/9950", "--them", "01/01/9999", "--today", "9999-10-31"}));
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.startsWith("Biorhythm chart from October to December 9999"))
      << run.out.toStdString();
  // This also shows that WithOutputs really leads to two files, which gives the empty listings in
  // the refusal tests their meaning.
  EXPECT_EQ(DirectoryEntries(dir_.path()), QStringList({"chart.png", "chart.svg"}));
}

// The reasons themselves are checked in-process (options_test.cpp); these
// runs show what reaches the user.
TEST_F(ChartCliErrors, UsageErrorsExitWithTwoAndAHint) {
  const QStringList dates{"--you", "12/05/1990", "--them", "13/05/1990"};
  const QString longValue(100000, 'x');
  // The options are checked before the dates are: with "x" and "y" as birth dates, the bad --chart
  // value is still what gets reported. Control characters are shown as escapes, and the value of
  // 100000 characters is cut to its first 80 plus an ellipsis.
  const ErrorCase cases[] = {
      {"unknown option", dates + QStringList{"--colour", "red"},
       "oscivant-chart: unknown option '--colour'"},
      {"nothing at all", {}, "oscivant-chart: missing --you"},
      {"a usage error is reported even when a date would be refused too",
       {"--you", "x", "--them", "y", "--chart", "all"},
       "oscivant-chart: --chart: 'all' is not one of your, their, physical, intellectual, "
       "emotional"},
      {"a value with a newline and an escape stays on one line",
       dates + QStringList{"--chart", "a\nb\x1b[2J"},
       "oscivant-chart: --chart: 'a\\nb\\x1b[2J' is not one of your, their, physical, "
       "intellectual, emotional"},
      {"an option of another command is named first",
       {"--csv", "--you", "12/05/1990"},
       "oscivant-chart: --csv goes with --critical"},
      {"a huge bad value is cut", dates + QStringList{"--today", longValue},
       "oscivant-chart: --today: '" + std::string(80, 'x') +
           "\u2026' is not a real date as YYYY-MM-DD"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The picture options are added to each case, so even "nothing at all" runs with --png and
    // --svg and still reports the missing --you.
    const ChartRun run = RunChart(WithOutputs(c.args));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.toStdString(),
              c.stderrLine + "\nRun 'oscivant-chart --help' to see the options.\n");
    ExpectNothingWritten(run);
  }
}

TEST_F(ChartCliErrors, UnwritableFileWritesNothingElse) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("sub"));
  const QString missingDir = dir_.filePath("no-such-dir/chart.png");
  const QString directory = dir_.filePath("sub");
  // In the first two cases one picture could be written and the other could not. The failing one
  // is the PNG in one case and the SVG in the other, so neither order of writing may leave the
  // good file behind. Naming one file for both is a usage error (2), not a failed write (3).
  const struct {
    const char* name;
    QStringList args;
    int exitCode;
  } cases[] = {
      {"png in a missing directory", {"--png", missingDir, "--svg", dir_.filePath("ok.svg")}, 3},
      {"svg onto a directory", {"--png", dir_.filePath("ok.png"), "--svg", directory}, 3},
      {"one file for both", {"--png", dir_.filePath("both"), "--svg", dir_.filePath("both")}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartRun run =
        RunChart(QStringList{"--you", "12/05/1990", "--them", "13/05/1990"} + c.args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    const std::string err = run.err.toStdString();
    // Only the start of the message is fixed here: rfind with position 0 matches nowhere but at
    // the beginning.
    EXPECT_EQ(err.rfind("oscivant-chart: ", 0), 0u) << err;
    EXPECT_EQ(run.out.toStdString(), "");
    // The cases share one directory, so this check also makes sure the next case starts with
    // nothing but "sub" in it.
    EXPECT_EQ(DirectoryEntries(dir_.path()), QStringList{"sub"});
    // The directory given as the SVG target must stay empty, with no temporary file inside it.
    EXPECT_EQ(DirectoryEntries(directory), QStringList{});
  }
}

TEST_F(ChartCliErrors, RefusedRunLeavesAnExistingFileAlone) {
  const QString path = dir_.filePath("chart.png");
  {
    // The inner block closes the file, so "previous" is on disk before the program starts.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("previous");
  }
  // 2023 has no 29 February, so the run is refused although its output path is usable. The old
  // content must survive, which it would not if the file were opened for writing before the dates
  // were checked.
  const ChartRun refused = RunChart(
      {"--you", "12/05/1990", "--them", "29/02/2023", "--today", "2025-06-15", "--png", path});
  EXPECT_EQ(refused.exitCode, 1);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("previous"));
  file.close();
  EXPECT_EQ(DirectoryEntries(dir_.path()), QStringList{"chart.png"});

  // The same command with the leap year 2024 is accepted and replaces the file, which shows that
  // the path itself was not what stopped the first run.
  const ChartRun accepted = RunChart(
      {"--you", "12/05/1990", "--them", "29/02/2024", "--today", "2025-06-15", "--png", path});
  EXPECT_EQ(accepted.exitCode, 0) << accepted.err.toStdString();
  // Loading the file proves that it is a complete picture: the old text would give a null image of
  // size 0 by 0.
  EXPECT_EQ(QImage(path).size(), QSize(800, 350));
  EXPECT_EQ(DirectoryEntries(dir_.path()), QStringList{"chart.png"});
}

}  // namespace
}  // namespace oscivant::tests
