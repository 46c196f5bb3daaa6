// oscivant-chart --batch end to end: a list from a file or standard input,
// every pair as CSV or the matrix of averages, and refusals that name the
// line and print nothing.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sstream>
#include <string>

#include "calc/batch.h"
#include "calc/compatibility.h"
#include "chart_run.h"
#include "output/batch_documents.h"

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

// The rows follow list order, and only the distance in days matters: Ann,Ben and Ben,Cat get the
// same figures. Ben's 23 days are one whole physical cycle, hence 100. Dan's 14 days from Ann are
// half of the 28-day emotional cycle, hence 0. The average is a whole number: 33, 65 and 53 add up
// to 151, which gives 50.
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
  // The environment has to be spelled out because the input is RunChart's third parameter; it is
  // the same value as the default.
  return RunChart(args, QProcessEnvironment::systemEnvironment(), input);
}

// GoogleTest builds a new fixture for each test, so a list written by one test is never seen by
// another, even under the same name.
class ChartCliBatch : public ::testing::Test {
 protected:
  // Returns the full path, ready to be an argument. The local QFile flushes and closes on return,
  // so the program started afterwards reads the whole text. EXPECT is used because ASSERT cannot
  // appear in a function that returns a value. A second call with the same name replaces the file.
  QString Write(const QString& name, const QByteArray& text) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }
  QTemporaryDir dir_;
};

TEST_F(ChartCliBatch, EveryPairOfAFileInOrder) {
  // A fixed --today keeps the accepted range of birth dates, and so the result, independent of the
  // day the tests run.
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
  const ChartRun run =
      RunChart({"--batch", Write("family.csv", kList), "--matrix", "--today", "2025-03-15"});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  // The top left cell is empty, so the first line starts with a comma. Both halves are printed:
  // Ann and Ben give 81 in either order, as in kPairs, and each person against themselves gives
  // 100.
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
  // Each line breaks one rule of the list format, and the reason is the exact text after the line
  // number. A birth date with a leading blank or with quotes has its own message instead of the
  // general one about dates.
  const Case cases[] = {
      {"Eve,30/02/2001", "not a valid birth date (expected dd/mm/yyyy)"},
      {"Eve,01/03/2025", "not a valid birth date (expected dd/mm/yyyy)"},  // --today's month
      {"Eve 01/01/2001", "expected name,dd/mm/yyyy"},
      {"\"Eve,01/01/2001", "unterminated quoted name"},
      {"Eve,01/01/2001,nurse", "extra field after the birth date; a line is name,dd/mm/yyyy"},
      {"Eve, 01/01/2001", "blank before the birth date"},
      {"Eve,\"01/01/2001\"", "quoted birth date; remove the quotes"},
      {",01/01/2001", "missing name"},
      {"   ,01/01/2001", "name holds only blanks"},
      {"E\x1b[2Jve,01/01/2001", "control character U+001B in the name"},
      {"Eve,date",
       "not a valid birth date (expected dd/mm/yyyy)"},  // not the first line: no header
  };
  // The comment and the blank line of kList count too, which makes the added line number 7. The
  // valid line for Zed after it must not change which line is reported.
  for (const Case& c : cases) {
    // Line 7, after the six lines of the list.
    const QString path = Write("bad.csv", QByteArray(kList) + c.line + "\nZed,01/01/2001\n");
    const ChartRun run = RunChart({"--batch", path, "--today", "2025-03-15"});
    EXPECT_EQ(run.exitCode, 1) << c.line;
    // Four valid people come before the refused line, so any output here would mean pairs were
    // printed before the whole list had been read.
    EXPECT_EQ(run.out.toStdString(), "") << c.line;
    EXPECT_EQ(run.err.toStdString(), (path + ":7: " + c.reason + "\n").toStdString());

    // The same list through standard input is reported under the name "-". Here the refused line
    // is the last one and has no newline, so it also checks that an unfinished last line is still
    // read.
    const ChartRun piped =
        RunWithInput({"--batch", "-", "--today", "2025-03-15"}, QByteArray(kList) + c.line);
    EXPECT_EQ(piped.exitCode, 1) << c.line;
    EXPECT_EQ(piped.out.toStdString(), "") << c.line;
    EXPECT_EQ(piped.err.toStdString(), std::string("-:7: ") + c.reason + "\n");
  }
}

TEST_F(ChartCliBatch, ANulInANameIsRefusedOnItsLine) {
  // The length must be given, since a QByteArray built from a plain C string would stop at the
  // NUL. The first line has 15 bytes and the second 16, newlines included, which makes 31.
  const ChartRun run = RunWithInput({"--batch", "-", "--today", "2025-03-15"},
                                    QByteArray("Ann,01/01/2000\nE\0ve,01/01/2001\n", 31));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out.toStdString(), "");
  EXPECT_EQ(run.err.toStdString(), "-:2: NUL character in the name\n");
}

TEST_F(ChartCliBatch, ASpreadsheetsHeaderLineIsSkipped) {
  // Only the header ends in CRLF; the lines after it end in LF, so both endings occur in one list.
  // The header adds no person, and the output must equal kPairs exactly. A similar line further
  // down is refused, as the "Eve,date" case above shows.
  const ChartRun run =
      RunChart({"--batch", Write("sheet.csv", QByteArray("name,birth date\r\n") + kList), "--today",
                "2025-03-15"});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.toStdString(), kPairs);
}

TEST_F(ChartCliBatch, TodayDecidesWhichDatesAreAccepted) {
  const QString path = Write("march.csv", "Ann,01/03/2025\nBen,24/03/2025\n");
  // On the last day of March both dates still belong to the current month and are refused; one day
  // later the same file is accepted.
  EXPECT_EQ(RunChart({"--batch", path, "--today", "2025-03-31"}).exitCode, 1);
  const ChartRun april = RunChart({"--batch", path, "--today", "2025-04-01"});
  EXPECT_EQ(april.exitCode, 0) << april.err.toStdString();
  // From 1 to 24 March is 23 days, so the row has the figures Ann and Ben have in kPairs.
  EXPECT_EQ(april.out.toStdString(),
            "you,them,physical,intellectual,emotional,average\nAnn,Ben,100,58,85,81\n");
}

TEST_F(ChartCliBatch, ManyPeopleGiveEveryPairOnce) {
  QByteArray list;
  for (int k = 0; k < 300; ++k) {
    // Days run from 10 to 27, months from 10 to 12 and years from 1930 to 2019, so the dates are
    // valid and need no zero padding. For k = 299 the line is p299,21/12/1959. The dates repeat
    // every 90 people, so many share a birthday and must still be listed separately.
    list += "p" + QByteArray::number(k) + "," + QByteArray::number(10 + k % 18) + "/" +
            QByteArray::number(10 + k % 3) + "/" + QByteArray::number(1930 + k % 90) + "\n";
  }
  const ChartRun run = RunChart({"--batch", Write("many.csv", list), "--today", "2025-03-15"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // One header line plus 300 * 299 / 2 = 44850 pairs makes 44851 lines. The checks below pin the
  // first pair and the presence of the last.
  EXPECT_EQ(run.out.count('\n'), 1 + 300 * 299 / 2);
  EXPECT_TRUE(run.out.startsWith("you,them,physical,intellectual,emotional,average\np0,p1,"));
  EXPECT_TRUE(run.out.contains("\np298,p299,"));
}

TEST_F(ChartCliBatch, AFullStandardOutputEndsWithStatusThree) {
  const std::string list = Write("family.csv", kList).toStdString();
  // Writing to /dev/full fails with "no space left", so the program has to notice the failed write
  // and report it. Status 3 keeps this apart from a refused list (1) and a usage error (2).
  const ChartRun run =
      RunChartBytes({"--batch", list, "--today", "2025-03-15"}, StandardOutputTo::DevFull);
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.err.toStdString(),
            "oscivant-chart: cannot write standard output: No space left on device\n");
}

TEST_F(ChartCliBatch, UnusableCombinationsAndListsAreUsageErrors) {
  const QString list = Write("family.csv", kList);
  // --matrix needs --batch, and a batch takes neither single dates nor picture or JSON output. A
  // list that is missing or is a directory also ends with status 2, unlike a readable list with a
  // refused line, which ends with 1.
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
    EXPECT_FALSE(run.err.isEmpty());
  }
  // The refused combinations must not have created the picture files they named.
  EXPECT_FALSE(QFile::exists(dir_.filePath("x.png")));
  EXPECT_FALSE(QFile::exists(dir_.filePath("x.pdf")));
}

// Groups in tests/cli/batch_groups, with the SHA-256 and the size of what
// oscivant-chart printed for them before the pairs came from one table of
// day differences. Each is also checked against the pairs worked out one
// by one below, which shows the first line that differs.
struct Group {
  // File name within OSCIVANT_BATCH_GROUPS_DIR. Editing that file changes the expected digests and
  // sizes of its group.
  const char* list;
  const char* today;
  // Lower-case hex, the form toHex() gives, because the two are compared as text.
  const char* pairsSha256;
  qsizetype pairsSize;
  const char* matrixSha256;
  qsizetype matrixSize;
};
constexpr Group kGroups[] = {
    {"two.csv", "2025-03-15", "eb3028e941c0b570e67d238ea9118c1d2977459504a1292621be7190266112f4",
     70, "34b5ed1b275b1bdb67c9ecc30bb53f29c26c307a9017f991337541af1a1a5f72", 31},
    // Quoted names, one with quotes inside, and UTF-8.
    {"three.csv", "2025-03-15", "77231c169b8a69a788cced34d1e03381c8fe000b59d7bb73aa357ad3bb751b6b",
     163, "8cccf99dc0bef9622fc65a37324258cfa4b6a1b255568cc8cd902b174ccee02c", 109},
    // A header and CRLF; names longer than 32 bytes; shared birth days; the
    // oldest and newest dates accepted on that day.
    {"fifty.csv", "2025-03-15", "dd8afe5d9d3b521a3e5c76fea4d99150918855b055e4dbf957c6fa6f07b3f3ac",
     48349, "46cef4456291391853390c1c963e7c49d9fc2d83844ac7130a973b2e1705c03c", 9003},
    {"thousand.csv", "2025-03-15",
     "ebb6044c202f617563eb032945cec39fadd505b068517adcfb2019ae0665afdc", 16867564,
     "35d5513866c0b431edda5dd33c0527b5effe168b8f8288d5f1011a53c7fcd1a7", 3021709},
    {"equal.csv", "2025-03-15", "67e7154bf253073031f28bed16d1f3906d80b20462ad80ca2c75ec87fa0b77ba",
     499, "52b3b1e8111b7dc104d23c8d61e0ef59a9c37e04d41cd602add649106b9e391e", 229},
    // In December the newest date is 30 November: the widest difference,
    // 36 859 days, and the ones next to it.
    {"widest.csv", "2004-12-15", "1f70e8635038efbfa6d1baf6f6c8b62420e2dec76cd209dddd842651d6fdb70f",
     490, "0d666c2c4429ae538c772b4b314e610e1e26f97b7eb6d3238e895127acb0866b", 221},
    {"march.csv", "2025-03-15", "3fd71c4b305e968e53f69553b025f29daeb1af25c1cc4dd9bcfeee96c01d957d",
     127, "aa9fafea484a7947331cdfa7903b53b29e9913c868c450cdff6114f0325de771", 73},
};

// The documents worked out pair by pair, each figure straight from the rule.
std::string PairsOneByOne(const std::vector<BatchPerson>& people) {
  std::ostringstream out;
  out << output::PairHeader() << '\n';
  for (std::size_t i = 0; i < people.size(); ++i) {
    // Starting at i + 1 lists each pair once, in list order, and never a person with themselves.
    // Three people give 1-2, 1-3 and 2-3; fewer than two give the header alone.
    for (std::size_t j = i + 1; j < people.size(); ++j) {
      const CompatibilityResult c = PartnerCompatibility(people[i].birthDay, people[j].birthDay);
      out << output::CsvField(people[i].name) << ',' << output::CsvField(people[j].name) << ','
          << c.Physical << ',' << c.Intellectual << ',' << c.Emotional << ',' << c.Average << '\n';
    }
  }
  return out.str();
}

std::string MatrixOneByOne(const std::vector<BatchPerson>& people) {
  std::ostringstream out;
  // A comma goes before each name, which leaves the corner cell empty.
  for (const BatchPerson& p : people) out << ',' << output::CsvField(p.name);
  out << '\n';
  for (const BatchPerson& p : people) {
    out << output::CsvField(p.name);
    // Runs over everyone again, so each of the n rows has n figures, including the diagonal and
    // both orders of a pair.
    for (const BatchPerson& q : people)
      out << ',' << PartnerCompatibility(p.birthDay, q.birthDay).Average;
    out << '\n';
  }
  return out.str();
}

// The first line where two documents differ, for a readable failure.
std::string FirstDifference(const std::string& actual, const std::string& expected) {
  std::istringstream a(actual);
  std::istringstream e(expected);
  std::string lineA;
  std::string lineE;
  for (int number = 1;; ++number) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreE = static_cast<bool>(std::getline(e, lineE));
    // The loop has no condition of its own; it ends here when both documents run out together, or
    // below at the first difference.
    if (!moreA && !moreE) return "none";
    if (moreA != moreE || lineA != lineE)
      return "line " + std::to_string(number) + ": \"" + (moreA ? lineA : "(end)") + "\" where \"" +
             (moreE ? lineE : "(end)") + "\" was expected";
  }
}

TEST_F(ChartCliBatch, GroupsGiveTheBytesTheyGaveBefore) {
  for (const Group& g : kGroups) {
    const QString path = QStringLiteral(OSCIVANT_BATCH_GROUPS_DIR "/") + g.list;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << g.list;
    // The same bytes are parsed here for the expected documents and later sent to the program's
    // standard input, so both work from one list.
    const QByteArray list = file.readAll();
    std::istringstream in(list.toStdString());
    const BatchList read = ReadBatchList(in, *ParseIsoDate(g.today));
    // Stops the test if the list is refused, as the expected documents would otherwise be built
    // from a list that was not fully accepted.
    ASSERT_FALSE(read.error) << g.list;

    for (const bool matrix : {false, true}) {
      const std::string expected =
          matrix ? MatrixOneByOne(read.people) : PairsOneByOne(read.people);
      QStringList fromFile{"--batch", path, "--today", g.today};
      QStringList fromInput{"--batch", "-", "--today", g.today};
      if (matrix) {
        fromFile << "--matrix";
        fromInput << "--matrix";
      }
      // Both runs finish before the first pass of the loop, and each must give the same document
      // whether the list came by path or by standard input.
      for (const ChartRun& run : {RunChart(fromFile), RunWithInput(fromInput, list)}) {
        SCOPED_TRACE(std::string(g.list) + (matrix ? " as a matrix" : " as pairs"));
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.err.toStdString(), "");
        EXPECT_EQ(run.out.size(), matrix ? g.matrixSize : g.pairsSize);
        EXPECT_EQ(QCryptographicHash::hash(run.out, QCryptographicHash::Sha256).toHex(),
                  QByteArray(matrix ? g.matrixSha256 : g.pairsSha256));
        const std::string out = run.out.toStdString();
        // A plain comparison keeps a failure readable: EXPECT_EQ would print both documents, about
        // 17 MB each for the pairs of thousand.csv. FirstDifference is only worked out when the
        // check fails.
        EXPECT_TRUE(out == expected) << FirstDifference(out, expected);
      }
    }
  }
}

}  // namespace
}  // namespace oscivant::tests
