// The report's table of critical days, read back with pdftotext: every day
// of the window, and a table too long for the page cut with a note. (The
// page as a whole, against the PNG: cli_pdf_test.cpp.)
#include "output/pdf_report.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>

#include "calc/calculate.h"
#include "calc/clock.h"
#include "cli/chart_command.h"
#include "cli/options.h"
#include "pdf_checks.h"

namespace oscivant::tests {
namespace {

using cli::CliView;
using cli::Options;
using output::PdfReportPage;
using output::ReportContent;

QByteArray MakeReport(const Options& options, CalendarDate today) {
  PdfReportPage page(kChartSize.width, kChartSize.height);
  CliView view(options, {&page.Chart()});
  const auto run = CalculateCommand(view, FixedClock(today));
  EXPECT_TRUE(run.has_value());
  if (!run) return {};
  return page.Finish(output::ReportContentOf(*run, view.Results()));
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

TEST_F(PdfReport, ListsEveryCriticalDayOfTheWindow) {
  const QString text = PdfText(pdf_);
  // Table rows: date, who, the critical cycles' letters, kind; worked out
  // by hand from the rule (2t mod T is 0 or T - 1) for t days since birth.
  for (const char* row : {"2025-03-01 +You +E +single", "2025-03-08 +Them +I +single",
                          "2025-04-12 +You +I +E +double", "2025-04-12 +Them +E +single",
                          "2025-04-12 +Both +E +shared", "2025-05-30 +Them +P +single"}) {
    EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(row)))) << row;
  }
  // Every day of the window with a critical cycle, 46 rows, and no "more".
  EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("2025-0[345]-[0-9]{2} +(You|Them|Both)"))),
            46);
  EXPECT_FALSE(text.contains(QStringLiteral("more")));
}

TEST(PdfReportTable, ATableTooLongForThePageEndsWithHowManyMore) {
  ReportContent content;
  content.title = "Title";
  for (int i = 0; i < 70; ++i) {
    content.criticalDays.push_back(
        {"2025-04-" + std::to_string(10 + i % 20), "You", {true, false, false}, "single"});
  }
  PdfReportPage page(kChartSize.width, kChartSize.height);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(page.Finish(content));
  file.close();
  const QString text = PdfText(pdf);
  // Four columns of 15 rows, the last row giving way to the note.
  EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("2025-04-[0-9]{2} +You"))), 59);
  EXPECT_TRUE(text.contains(QStringLiteral("and 11 more"))) << text.toStdString();
  ExpectOneA4LandscapePage(pdf);
}

}  // namespace
}  // namespace oscivant::tests
