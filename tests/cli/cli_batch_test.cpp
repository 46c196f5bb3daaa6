// oscivant-chart --batch end to end: a list from a file or standard input,
// every pair as CSV or the matrix of averages, and refusals that name the
// line and print nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "chart_run.h"

namespace oscivant::tests {
namespace {

// Ben is 23 days after Ann, Cat shares Ann's birthday, Dan is 14 days after
// Ann and 9 before Ben; Dan's name needs quoting.
constexpr const char* kList =
    "# a family\n"
    "Ann,01/01/2000\n"
    "\n"
    "Ben,24/01/2000\n"
    "Cat,01/01/2000\n"
    "\"Dan, Jr.\",15/01/2000\n";

// Each person is paired with those further down the list, so four people give six rows. Ann and
// Ben are 23 days apart, one whole physical cycle, hence 100; Ann and Dan are 14 days apart, half
// of the 28-day emotional cycle, hence 0. The last column fits the mean of the three whole
// numbers: 33, 65 and 53 add up to 151, which gives 50.
constexpr const char* kPairs =
    "you,them,physical,intellectual,emotional,average\n"
    "Ann,Ben,100,58,85,81\n"
    "Ann,Cat,100,100,100,100\n"
    "Ann,\"Dan, Jr.\",33,24,0,19\n"
    "Ben,Cat,100,58,85,81\n"
    "Ben,\"Dan, Jr.\",33,65,53,50\n"
    "Cat,\"Dan, Jr.\",33,24,0,19\n";

// Runs the command with text on its standard input.
ChartRun RunWithInput(const QStringList& args, const QByteArray& input) {
  // The input is the third parameter, so the environment has to be spelled out with its default
  // value.
  return RunChart(args, QProcessEnvironment::systemEnvironment(), input);
}

class ChartCliBatch : public ::testing::Test {
 protected:
  // Returns the full path, ready for the command line. The file is closed on return, so its
  // contents are on disk before the program starts.
  QString Write(const QString& name, const QByteArray& text) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }
  // GoogleTest builds a new fixture for each test, so every test gets its own empty folder,
  // removed when the test ends.
  QTemporaryDir dir_;
};

TEST_F(ChartCliBatch, EveryPairOfAFileInOrder) {
  // The list also holds a comment and a blank line; neither may turn up as a person or as an
  // error.
  const ChartRun run = RunChart({"--batch", Write("family.csv", kList), "--today", "2025-03-15"});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.toStdString(), kPairs);
  EXPECT_EQ(run.err.toStdString(), "");
}

TEST_F(ChartCliBatch, StandardInputAsTheList) {
  const ChartRun run = RunWithInput({"--batch", "-", "--today", "2025-03-15"}, kList);
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.toStdString(), kPairs);
}

TEST_F(ChartCliBatch, MatrixOfAverages) {
  // The table is symmetric and repeats the averages of the pair list: Ann and Ben show 81 in both
  // places. Everyone scores 100 against themselves, and the header starts with an empty cell above
  // the names.
  const ChartRun run =
      RunChart({"--batch", Write("family.csv", kList), "--matrix", "--today", "2025-03-15"});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.toStdString(),
            ",Ann,Ben,Cat,\"Dan, Jr.\"\n"
            "Ann,100,81,100,19\n"
            "Ben,81,100,81,50\n"
            "Cat,100,81,100,19\n"
            "\"Dan, Jr.\",19,50,19,100\n");
}

TEST_F(ChartCliBatch, ARefusedLineIsNamedAndNothingIsPrinted) {
  struct Case {
    const char* line;
    const char* reason;
  };
  // Each reason is compared word for word below, so a change to one of the program's messages has
  // to be made here too.
  const Case cases[] = {
      {"Eve,30/02/2001", "Birthdate specified is not valid!"},
      {"Eve,01/03/2025", "Birthdate specified is not valid!"},  // --today's month
      {"Eve 01/01/2001", "expected name,dd/mm/yyyy"},
      {"\"Eve,01/01/2001", "unterminated quoted name"},
      {"Eve,01/01/2001,nurse", "extra field after the birth date; a line is name,dd/mm/yyyy"},
      {"Eve, 01/01/2001", "blank before the birth date"},
      {"Eve,\"01/01/2001\"", "quoted birth date; remove the quotes"},
      {",01/01/2001", "missing name"},
      {"   ,01/01/2001", "name holds only blanks"},
      {"E\x1b[2Jve,01/01/2001", "control character U+001B in the name"},
      {"Eve,date", "Birthdate specified is not valid!"},  // not the first line: no header
  };
  // Every case runs twice, from a file and from standard input, because the message starts with
  // the path in one and with a dash in the other.
  for (const Case& c : cases) {
    // Line 7, after the six lines of the list.
    const QString path = Write("bad.csv", QByteArray(kList) + c.line + "\nZed,01/01/2001\n");
    // Six good lines come before the bad one and a good one follows. Empty output shows that no
    // pair is printed before the whole list has been accepted.
    const ChartRun run = RunChart({"--batch", path, "--today", "2025-03-15"});
    EXPECT_EQ(run.exitCode, 1) << c.line;
    EXPECT_EQ(run.out.toStdString(), "") << c.line;
    EXPECT_EQ(run.err.toStdString(), (path + ":7: " + c.reason + "\n").toStdString());

    const ChartRun piped =
        RunWithInput({"--batch", "-", "--today", "2025-03-15"}, QByteArray(kList) + c.line);
    EXPECT_EQ(piped.exitCode, 1) << c.line;
    EXPECT_EQ(piped.out.toStdString(), "") << c.line;
    EXPECT_EQ(piped.err.toStdString(), std::string("-:7: ") + c.reason + "\n");
  }
}

TEST_F(ChartCliBatch, ANulInANameIsRefusedOnItsLine) {
  // The length is given because a plain C string would end at the NUL: 15 bytes for Ann's line and
  // 16 for the next make 31.
  const ChartRun run = RunWithInput({"--batch", "-", "--today", "2025-03-15"},
                                    QByteArray("Ann,01/01/2000\nE\0ve,01/01/2001\n", 31));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out.toStdString(), "");
  EXPECT_EQ(run.err.toStdString(), "-:2: NUL character in the name\n");
}

TEST_F(ChartCliBatch, ASpreadsheetsHeaderLineIsSkipped) {
  const ChartRun run =
      RunChart({"--batch", Write("sheet.csv", QByteArray("name,birth date\r\n") + kList), "--today",
                "2025-03-15"});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.toStdString(), kPairs);
}

TEST_F(ChartCliBatch, TodayDecidesWhichDatesAreAccepted) {
  const QString path = Write("march.csv", "Ann,01/03/2025\nBen,24/03/2025\n");
  // On 31 March even a birth on 1 March is refused, because it falls in the current month. One day
  // later March is a past month and both dates pass.
  EXPECT_EQ(RunChart({"--batch", path, "--today", "2025-03-31"}).exitCode, 1);
  const ChartRun april = RunChart({"--batch", path, "--today", "2025-04-01"});
  EXPECT_EQ(april.exitCode, 0) << april.err.toStdString();
  // The two are again 23 days apart, so the numbers equal those of Ann and Ben in the larger list.
  EXPECT_EQ(april.out.toStdString(),
            "you,them,physical,intellectual,emotional,average\nAnn,Ben,100,58,85,81\n");
}

TEST_F(ChartCliBatch, ManyPeopleGiveEveryPairOnce) {
  QByteArray list;
  // Days run from 10 to 27, months from 10 to 12 and years from 1930 to 2019. Every date is
  // therefore valid, needs no padding zeros and lies before today.
  for (int k = 0; k < 300; ++k) {
    list += "p" + QByteArray::number(k) + "," + QByteArray::number(10 + k % 18) + "/" +
            QByteArray::number(10 + k % 3) + "/" + QByteArray::number(1930 + k % 90) + "\n";
  }
  const ChartRun run = RunChart({"--batch", Write("many.csv", list), "--today", "2025-03-15"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // One header line and 300 * 299 / 2 = 44850 pairs, 44851 lines in all.
  EXPECT_EQ(run.out.count('\n'), 1 + 300 * 299 / 2);
  EXPECT_TRUE(run.out.startsWith("you,them,physical,intellectual,emotional,average\np0,p1,"));
  // The last possible pair must be there too, so the output was not cut short.
  EXPECT_TRUE(run.out.contains("\np298,p299,"));
}

TEST_F(ChartCliBatch, AFullStandardOutputEndsWithStatusThree) {
  const std::string list = Write("family.csv", kList).toStdString();
  // Every write to /dev/full fails for lack of space. Status 3 keeps that apart from a refused
  // line, which gives 1, and from a usage error, which gives 2.
  const ChartRun run =
      RunChartBytes({"--batch", list, "--today", "2025-03-15"}, StandardOutputTo::DevFull);
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.err.toStdString(),
            "oscivant-chart: cannot write standard output: No space left on device\n");
}

TEST_F(ChartCliBatch, UnusableCombinationsAndListsAreUsageErrors) {
  const QString list = Write("family.csv", kList);
  // The first entry asks for a matrix without a list. The last two name a list that does not exist
  // and one that is a folder; these count as usage errors, with status 2, not as refused lines.
  const QStringList usage[] = {
      {"--matrix", "--you", "12/05/1990", "--them", "12/05/1990"},
      {"--batch", list, "--you", "12/05/1990"},
      {"--batch", list, "--png", dir_.filePath("x.png")},
      {"--batch", list, "--pdf", dir_.filePath("x.pdf")},
      {"--batch", list, "--json"},
      {"--batch", dir_.filePath("missing.csv")},
      {"--batch", dir_.path()},
  };
  for (const QStringList& args : usage) {
    const ChartRun run = RunChart(args);
    EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
    EXPECT_EQ(run.out.toStdString(), "") << args.join(' ').toStdString();
    // Only the presence of a message is required here, not its wording.
    EXPECT_FALSE(run.err.isEmpty());
  }
  // The refusal has to come before any picture file is created.
  EXPECT_FALSE(QFile::exists(dir_.filePath("x.png")));
  EXPECT_FALSE(QFile::exists(dir_.filePath("x.pdf")));
}

}  // namespace
}  // namespace oscivant::tests
