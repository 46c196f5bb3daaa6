// The report page: one landscape A4 page of vectors and real text, read
// back with poppler's tools, its chart where the PNG has it, scaled.
#include "cli/pdf_report.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>

#include "calc/calculate.h"
#include "calc/clock.h"
#include "cli/cli_view.h"
#include "cli/options.h"
#include "chart_run.h"
#include "pdf_checks.h"

namespace oscivant::testing {
namespace {

using cli::CliView;
using cli::Options;
using cli::PdfReportPage;
using cli::ReportContent;

QByteArray MakeReport(const Options& options, CalendarDate today,
                      const std::vector<cli::ReportCriticalDay>& criticalDays) {
  PdfReportPage page(kChartSize.width, kChartSize.height);
  CliView view(options, {&page.Chart()});
  const auto run = CalculateCommand(view, FixedClock(today));
  EXPECT_TRUE(run.has_value());
  if (!run) return {};
  ReportContent content = cli::ReportContentOf(*run, view);
  content.criticalDays = criticalDays;
  return page.Finish(content);
}

class PdfReport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    Options options;
    options.you = "12/05/1990";
    options.them = "13/05/1990";
    pdf_ = dir_.filePath(QStringLiteral("report.pdf"));
    QFile file(pdf_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(MakeReport(options, {2025, 3, 15},
                          {{"2025-03-03", "You", {true, false, false}, "single"},
                           {"2025-04-17", "Them", {true, false, true}, "double"},
                           {"2025-05-30", "Both", {false, true, false}, "shared"}}));
  }
  QTemporaryDir dir_;
  QString pdf_;
};

TEST_F(PdfReport, IsOneLandscapeA4PageOfVectorsInEmbeddedFonts) {
  ExpectOneA4LandscapePage(pdf_);
  ExpectVectorsAndEmbeddedFonts(pdf_);
}

TEST_F(PdfReport, HoldsTheTitleDatesFiguresAndCriticalDaysAsText) {
  const QString text = PdfText(pdf_);
  for (const char* expected :
       {"Biorhythm chart from March to Mai 2025: Your cycles.", "You: 12/05/1990",
        "Them: 13/05/1990", "Chart for: 2025-03-15", "Physical: 99%", "Intellectual: 100%",
        "Emotional: 99%", "Average: 99%", "Critical days"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                            << text.toStdString();
  }
  // Table rows: date, who, the critical cycles' letters, kind.
  for (const char* row : {"2025-03-03 +You +P +single", "2025-04-17 +Them +P +E +double",
                          "2025-05-30 +Both +I +shared"}) {
    EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(row)))) << row;
  }
}

TEST_F(PdfReport, ShowsTheCurvesAndTodayMarkerWhereThePngHasThem) {
  ExpectChartAsInPng(pdf_, DrawInProcess("12/05/1990", "13/05/1990", "your", {2025, 3, 15}),
                     dir_.path());
}

}  // namespace
}  // namespace oscivant::testing
