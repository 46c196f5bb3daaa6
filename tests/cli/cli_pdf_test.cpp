// oscivant-chart --pdf end to end: the page the command writes, read back
// with poppler's tools against the PNG the same run writes, and the same
// output rules as the pictures.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "chart_run.h"
#include "pdf_checks.h"

namespace oscivant::tests {
namespace {

// The births are 14 days apart, half of the 28-day emotional cycle, which gives the 0% expected
// below. The list is const and shared, so each test appends its options to a copy.
const QStringList kDates{"--you", "12/05/1990", "--them", "26/05/1990", "--today", "2025-03-15"};

class ChartCliPdf : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QTemporaryDir dir_;
};

TEST_F(ChartCliPdf, TheReportPageHoldsTheRunsChartTextAndCriticalDays) {
  for (const char* chart : {"your", "emotional"}) {
    SCOPED_TRACE(chart);
    const ChartRun run =
        RunChart(QStringList(kDates) << "--chart" << chart << "--pdf" << Path("report.pdf")
                                     << "--png" << Path("chart.png"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    ExpectOneA4LandscapePage(Path("report.pdf"));
    ExpectVectorsAndEmbeddedFonts(Path("report.pdf"));
    ExpectChartAsInPng(Path("report.pdf"), QImage(Path("chart.png")), dir_.path());

    const QString text = PdfText(Path("report.pdf"));
    // The first line the command printed must appear on the page word for word. The check on its
    // start matters too: contains() is true for an empty text, so a missing title would otherwise
    // pass.
    const QString title = QString::fromUtf8(run.out).section('\n', 0, 0);
    EXPECT_TRUE(title.startsWith(QStringLiteral("Biorhythm chart from March to Mai 2025: ")));
    for (const QString& expected :
         {title, QStringLiteral("You: 12/05/1990"), QStringLiteral("Them: 26/05/1990"),
          QStringLiteral("Chart for: 2025-03-15"), QStringLiteral("Physical: 33%"),
          QStringLiteral("Intellectual: 24%"), QStringLiteral("Emotional: 0%"),
          QStringLiteral("Average: 19%")}) {
      EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
    // 12 April 2025: day 12754 of you (Intellectual and Emotional), day
    // 12740 of them (Emotional), so a shared emotional day.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("2025-04-12 +You +I +E +double"))));
    // With births 14 days apart, the emotional critical days of both fall on the same dates: 12754
    // is 911 times 14 and 12740 is 910 times 14. This date therefore has a second row besides the
    // one for You. The " +" between columns accepts one or more blanks, so the spacing may change.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("2025-04-12 +Both +E +shared"))));
  }
}

TEST_F(ChartCliPdf, DashIsStandardOutputWithTheReportOnStandardError) {
  // With the PDF on standard output, the text report has to go to standard error, or it would mix
  // with the bytes of the document.
  const ChartRun run = RunChart(QStringList(kDates) << "--pdf"
                                                    << "-");
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.startsWith("%PDF-1.")) << run.out.left(20).toStdString();
  // trimmed() allows for a line end after the end marker.
  EXPECT_TRUE(run.out.trimmed().endsWith("%%EOF"));
  EXPECT_TRUE(run.err.startsWith("Biorhythm chart from March to Mai 2025: Your cycles.\n"));
  // The page check takes a path, so the bytes are saved first; close() flushes them before the
  // file is read.
  QFile file(Path("piped.pdf"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(run.out);
  file.close();
  ExpectOneA4LandscapePage(Path("piped.pdf"));
}

TEST_F(ChartCliPdf, RefusalsAndFailuresLeaveNoPage) {
  const ChartRun refused =
      RunChart({"--you", "31/02/1990", "--them", "26/05/1990", "--pdf", Path("report.pdf")});
  EXPECT_EQ(refused.exitCode, 1);
  // Both options name one file in two spellings. Comparing the paths as plain text would miss the
  // clash.
  const ChartRun twice =
      RunChart(QStringList(kDates) << "--pdf" << Path("a.pdf") << "--svg" << Path("./a.pdf"));
  EXPECT_EQ(twice.exitCode, 2);
  // --json also writes to standard output, so it cannot be combined with a PDF sent there, and the
  // run must stop before printing any of either.
  const ChartRun bothOnStandardOutput = RunChart(QStringList(kDates) << "--pdf"
                                                                     << "-"
                                                                     << "--json");
  EXPECT_EQ(bothOnStandardOutput.exitCode, 2);
  EXPECT_EQ(bothOnStandardOutput.out.toStdString(), "");
  EXPECT_EQ(DirectoryEntries(dir_.path()), QStringList{});

  // The listing above covers the three refusals together. The one after this run shows that the
  // missing directories were not created on the way.
  const ChartRun unwritable = RunChart(QStringList(kDates) << "--pdf" << Path("no/such/r.pdf"));
  EXPECT_EQ(unwritable.exitCode, 3);
  EXPECT_TRUE(unwritable.err.contains("No such file or directory")) << unwritable.err.toStdString();
  EXPECT_EQ(DirectoryEntries(dir_.path()), QStringList{});
}

}  // namespace
}  // namespace oscivant::tests
