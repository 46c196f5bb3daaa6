// Refused birth dates and unusable command lines: the exit status, one line
// on standard error, and no output of any kind left behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "chart_run.h"

namespace oscivant::testing {
namespace {

// Each run asks for both pictures in an empty directory, so any file left
// behind, finished or not, shows.
class ChartCliErrors : public ::testing::Test {
 protected:
  QStringList WithOutputs(QStringList args) const {
    return args << "--png" << dir_.filePath("chart.png") << "--svg" << dir_.filePath("chart.svg");
  }
  void ExpectNothingWritten(const ChartRun& run) const {
    EXPECT_EQ(run.out.toStdString(), "");
    EXPECT_EQ(DirectoryEntries(dir_.path()), QStringList{});
  }
  QTemporaryDir dir_;
};

struct ErrorCase {
  const char* name;
  QStringList args;
  const char* stderrLine;  // exact, without the newline; nullptr: any reason
};

TEST_F(ChartCliErrors, RefusedBirthDateNamesTheOption) {
  const ErrorCase cases[] = {
      {"your date refused",
       {"--you", "dd/mm/yyyy", "--them", "12/05/1990"},
       "oscivant-chart: --you: Birthdate specified is not valid!"},
      {"their date refused",
       {"--you", "12/05/1990", "--them", "31/04/1990"},
       "oscivant-chart: --them: Birthdate specified is not valid!"},
      {"both refused: yours is reported",
       {"--you", "1/5/1990", "--them", "32/01/1990"},
       "oscivant-chart: --you: Birthdate specified is not valid!"},
      {"a value that starts with a minus is taken and refused",
       {"--you", "-1/05/1990", "--them", "12/05/1990"},
       "oscivant-chart: --you: Birthdate specified is not valid!"},
      {"equals form with a minus",
       {"--you=12/05/1990", "--them=-1/05/1990"},
       "oscivant-chart: --them: Birthdate specified is not valid!"},
      {"an empty value",
       {"--you=", "--them", "12/05/1990"},
       "oscivant-chart: --you: Birthdate specified is not valid!"},
      {"the month of --today is refused",
       {"--you", "01/06/2025", "--them", "12/05/1990", "--today", "2025-06-15"},
       "oscivant-chart: --you: Birthdate specified is not valid!"},
      {"more than 100 years before --today",
       {"--you", "12/05/1990", "--them", "31/12/1924", "--today", "2025-06-15"},
       "oscivant-chart: --them: Birthdate specified is not valid!"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartRun run = RunChart(WithOutputs(c.args));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.toStdString(), std::string(c.stderrLine) + "\n");
    ExpectNothingWritten(run);
  }
}

TEST_F(ChartCliErrors, UsageErrorsExitWithTwo) {
  const QStringList dates{"--you", "12/05/1990", "--them", "13/05/1990"};
  const ErrorCase cases[] = {
      {"unknown option", dates + QStringList{"--colour", "red"}, nullptr},
      {"single-dash option", dates + QStringList{"-v"}, nullptr},
      {"stray argument", dates + QStringList{"extra"}, nullptr},
      {"missing value at the end", {"--them", "13/05/1990", "--you"}, nullptr},
      {"missing --you", {"--them", "13/05/1990"}, "oscivant-chart: missing --you"},
      {"missing --them", {"--you", "12/05/1990"}, "oscivant-chart: missing --them"},
      {"nothing at all", {}, "oscivant-chart: missing --you"},
      {"bad chart", dates + QStringList{"--chart", "Physical"}, nullptr},
      {"repeated option", dates + QStringList{"--you", "12/05/1991"}, nullptr},
      {"flag with a value", dates + QStringList{"--json=yes"}, nullptr},
      {"today not a leap day", dates + QStringList{"--today", "2025-02-29"}, nullptr},
      {"today month 13", dates + QStringList{"--today", "2025-13-01"}, nullptr},
      {"today short year", dates + QStringList{"--today", "25-01-01"}, nullptr},
      {"today in day/month/year", dates + QStringList{"--today", "15/03/2025"}, nullptr},
      {"today year zero", dates + QStringList{"--today", "0000-01-01"}, nullptr},
      // A usage error is reported even when a date would be refused too.
      {"bad chart and refused date", {"--you", "x", "--them", "y", "--chart", "all"}, nullptr},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartRun run = RunChart(WithOutputs(c.args));
    EXPECT_EQ(run.exitCode, 2);
    const std::string err = run.err.toStdString();
    if (c.stderrLine) {
      EXPECT_EQ(err, std::string(c.stderrLine) + "\n");
    } else {
      EXPECT_EQ(err.rfind("oscivant-chart: ", 0), 0u) << err;
      EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    }
    ExpectNothingWritten(run);
  }
}

TEST_F(ChartCliErrors, UnwritableFileIsAUsageErrorAndWritesNothingElse) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("sub"));
  const QString missingDir = dir_.filePath("no-such-dir/chart.png");
  const QString directory = dir_.filePath("sub");
  const struct {
    const char* name;
    QStringList args;
  } cases[] = {
      {"png in a missing directory", {"--png", missingDir, "--svg", dir_.filePath("ok.svg")}},
      {"svg onto a directory", {"--png", dir_.filePath("ok.png"), "--svg", directory}},
      {"one file for both", {"--png", dir_.filePath("both"), "--svg", dir_.filePath("both")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartRun run =
        RunChart(QStringList{"--you", "12/05/1990", "--them", "13/05/1990"} + c.args);
    EXPECT_EQ(run.exitCode, 2);
    const std::string err = run.err.toStdString();
    EXPECT_EQ(err.rfind("oscivant-chart: ", 0), 0u) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    EXPECT_EQ(run.out.toStdString(), "");
    EXPECT_EQ(DirectoryEntries(dir_.path()), QStringList{"sub"});
    EXPECT_EQ(DirectoryEntries(directory), QStringList{});
  }
}

TEST_F(ChartCliErrors, RefusedRunLeavesAnExistingFileAlone) {
  const QString path = dir_.filePath("chart.png");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("previous");
  }
  const ChartRun refused = RunChart(
      {"--you", "12/05/1990", "--them", "29/02/2023", "--today", "2025-06-15", "--png", path});
  EXPECT_EQ(refused.exitCode, 1);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("previous"));
  file.close();
  EXPECT_EQ(DirectoryEntries(dir_.path()), QStringList{"chart.png"});

  const ChartRun accepted = RunChart(
      {"--you", "12/05/1990", "--them", "29/02/2024", "--today", "2025-06-15", "--png", path});
  EXPECT_EQ(accepted.exitCode, 0) << accepted.err.toStdString();
  EXPECT_EQ(QImage(path).size(), QSize(800, 350));
  EXPECT_EQ(DirectoryEntries(dir_.path()), QStringList{"chart.png"});
}

}  // namespace
}  // namespace oscivant::testing
