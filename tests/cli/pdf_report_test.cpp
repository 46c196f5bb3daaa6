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

QByteArray MakeReport(const Options& options, CalendarDate today) {
  PdfReportPage page(kChartSize.width, kChartSize.height);
  CliView view(options, {&page.Chart()});
  const auto run = CalculateCommand(view, FixedClock(today));
  EXPECT_TRUE(run.has_value());
  if (!run) return {};
  return page.Finish(cli::ReportContentOf(*run, view));
}

class PdfReport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    Options options;
    options.you = "12/05/1990";
    options.them = "26/05/1990";  // 14 days on: their emotional days are yours
    pdf_ = dir_.filePath(QStringLiteral("report.pdf"));
    QFile file(pdf_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(MakeReport(options, {2025, 3, 15}));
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
        "Them: 26/05/1990", "Chart for: 2025-03-15", "Physical: 33%", "Intellectual: 24%",
        "Emotional: 0%", "Average: 19%", "Critical days"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                            << text.toStdString();
  }
  // Table rows: date, who, the critical cycles' letters, kind; worked out
  // by hand from the rule (2t mod T is 0 or T - 1) for t days since birth.
  for (const char* row :
       {"2025-03-01 +You +E +single", "2025-03-08 +Them +I +single",
        "2025-04-12 +You +I +E +double", "2025-04-12 +Them +E +single",
        "2025-04-12 +Both +E +shared", "2025-05-30 +Them +P +single"}) {
    EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(row)))) << row;
  }
  // Every day of the window with a critical cycle, 46 rows, and no "more".
  EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("2025-0[345]-[0-9]{2} +(You|Them|Both)"))),
            46);
  EXPECT_FALSE(text.contains(QStringLiteral("more")));
}

TEST_F(PdfReport, ShowsTheCurvesAndTodayMarkerWhereThePngHasThem) {
  ExpectChartAsInPng(pdf_, DrawInProcess("12/05/1990", "26/05/1990", "your", {2025, 3, 15}),
                     dir_.path());
}

}  // namespace
}  // namespace oscivant::testing
