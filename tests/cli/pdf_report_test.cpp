// The report's table of critical days, read back with pdftotext: every day
// of the window, on further pages when they do not fit one; the document's
// title and creator, names, dates and month labels. (The
// page as a whole, against the PNG: cli_pdf_test.cpp.)
#include "output/pdf_report.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include "calc/calculate.h"
#include "calc/clock.h"
#include "chart/qt_text.h"
#include "cli/chart_command.h"
#include "cli/options.h"
#include "i18n/translation.h"
#include "output/date_words.h"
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

QString WriteReport(const QTemporaryDir& dir, const QByteArray& bytes) {
  const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
  QFile file(pdf);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  return pdf;
}

TEST(PdfReportTable, TheFullestWindowFitsOnePage) {
  // Equal birth dates: every critical day is both persons' and shared, 63
  // rows in January to March 2025, where four columns of 15 used to stop.
  Options options;
  options.you = "03/01/1990";
  options.them = "03/01/1990";
  QTemporaryDir dir;
  const QString pdf = WriteReport(dir, MakeReport(options, {2025, 1, 15}));
  const QString text = PdfText(pdf);
  EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("2025-0[123]-[0-9]{2} +You"))), 21);
  EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("2025-0[123]-[0-9]{2} +Them"))), 21);
  EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("2025-0[123]-[0-9]{2} +Both"))), 21);
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("2025-03-30 +Both +I +shared"))));
  EXPECT_FALSE(text.contains(QStringLiteral("more")));
  ExpectOneA4LandscapePage(pdf);
}

TEST(PdfReportTable, ATableTooLongForThePageGoesOnOnTheNextPages) {
  ReportContent content;
  content.title = "Title";
  for (int i = 0; i < 400; ++i) {
    content.criticalDays.push_back({"2025-04-" + std::to_string(10 + i % 20),
                                    "P" + std::to_string(i),
                                    {true, false, false},
                                    "single"});
  }
  PdfReportPage page(kChartSize.width, kChartSize.height);
  QTemporaryDir dir;
  const QString pdf = WriteReport(dir, page.Finish(content));
  // Every row once, in order, each page's rows inside its margins.
  std::vector<int> rows;
  int lastPage = 0;
  for (const PdfWord& w : PdfWords(pdf)) {
    lastPage = std::max(lastPage, w.page);
    static const QRegularExpression kWho(QStringLiteral("^P([0-9]+)$"));
    const auto m = kWho.match(w.text);
    if (!m.hasMatch()) continue;
    rows.push_back(m.captured(1).toInt());
    EXPECT_GE(w.yMin, output::kReportMargin) << w.text.toStdString();
    EXPECT_LE(w.yMax, output::kReportPageHeight - output::kReportMargin + 1)
        << w.text.toStdString();
  }
  ASSERT_EQ(rows.size(), 400u);
  for (int i = 0; i < 400; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)], i);
  EXPECT_GE(lastPage, 2);
  EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Critical days, continued")));
  EXPECT_TRUE(PdfInfo(pdf).contains(QRegularExpression(QStringLiteral("^Pages: +%1$").arg(lastPage),
                                                       QRegularExpression::MultilineOption)));
}

TEST(PdfReportPage, TitleCreatorNamesDatesAndMonthsUnderTheAxis) {
  Options options;
  options.you = " 3/01/1990";   // a blank for the day's first digit, as the window allows
  options.them = "x9/05/1985";  // a hexadecimal day
  options.youName = "Ann";
  options.themName = "Zoë Doe";
  PdfReportPage page(kChartSize.width, kChartSize.height);
  CliView view(options, {&page.Chart()});
  const auto run = CalculateCommand(view, FixedClock({2025, 1, 15}));
  ASSERT_TRUE(run);
  QTemporaryDir dir;
  const QString pdf =
      WriteReport(dir, page.Finish(output::ReportContentOf(*run, view.Results(),
                                                           {options.youName, options.themName})));

  const QString info = PdfInfo(pdf);
  EXPECT_TRUE(info.contains(QRegularExpression(
      QStringLiteral("^Title: +Biorhythm chart from January to March 2025: Your cycles\\.$"),
      QRegularExpression::MultilineOption)))
      << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("^Creator: +oscivant-chart$"),
                                               QRegularExpression::MultilineOption)))
      << info.toStdString();

  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("Ann: 03/01/1990"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Zoë Doe: 09/05/1985"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("You:")));
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("2025-01-01 +Ann +E +single"))));

  // Each month's name starts at its 1st's tick, below the chart's area.
  const double scale = output::kReportChartArea.width() / kChartSize.width;
  const std::pair<const char*, int> months[] = {{"January", 1}, {"February", 32}, {"March", 60}};
  for (const auto& [name, index] : months) {
    bool found = false;
    for (const PdfWord& w : PdfWords(pdf)) {
      // The title above the chart names months too.
      if (w.text != QString::fromUtf8(name) || w.yMin < output::kReportChartArea.top()) continue;
      EXPECT_FALSE(found) << name << " twice";
      found = true;
      EXPECT_NEAR(w.xMin, output::kReportChartArea.left() + (35 + 8 * index) * scale, 1.5) << name;
      EXPECT_GE(w.yMin, output::kReportChartArea.bottom()) << name;
      EXPECT_LT(w.yMax, output::kReportChartArea.bottom() + 14) << name;
    }
    EXPECT_TRUE(found) << name;
  }
}

// n characters of a long name, in Latin or in Han script.
std::string LongName(std::size_t n, bool han = false) {
  const std::u32string piece =
      han ? U"欧阳司马诸葛上官夏侯皇甫" : U"Maximiliane Wolkenstein-Rodenegg ";
  std::u32string name;
  while (name.size() < n) name += piece;
  name.resize(n);
  std::string utf8;
  for (const char32_t c : name) utf8 += QString::fromUcs4(&c, 1).toStdString();
  return utf8;
}

// The line under the title keeps all three dates inside the page's margins
// however long the names, in English and in every catalogue.
TEST(PdfReportPage, TheDatesLineKeepsEveryDateOnThePageWithLongNames) {
  Options options;
  options.you = "12/05/1990";
  options.them = "13/05/1990";
  const struct {
    const char* name;
    std::string you, them;
    const char* wholeName;  // a short name is kept whole
  } cases[] = {
      {"60 characters each", LongName(60), LongName(60), nullptr},
      {"135 characters each", LongName(135), LongName(135), nullptr},
      {"a long name beside a short one", LongName(135), "Ann", "Ann"},
      {"a short name beside a long one", "Zoë", LongName(135), "Zoë"},
      {"60 Han characters each", LongName(60, true), LongName(60, true), nullptr},
  };
  QStringList languages{QString()};
  languages += QString::fromLatin1(OSCIVANT_LINGUAS).split(' ', Qt::SkipEmptyParts);
  QTemporaryDir dir;
  for (const QString& language : languages) {
    SCOPED_TRACE(language.isEmpty() ? "English" : language.toStdString());
    StartTranslation(language.toStdString(), OSCIVANT_BUILD_LOCALE_FOLDER);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      PdfReportPage page(kChartSize.width, kChartSize.height);
      CliView view(options, {&page.Chart()});
      const auto run = CalculateCommand(view, FixedClock({2025, 3, 15}));
      ASSERT_TRUE(run);
      const QString pdf = WriteReport(
          dir, page.Finish(output::ReportContentOf(*run, view.Results(), {c.you, c.them})));
      std::vector<QString> line;
      for (const PdfWord& w : PdfWords(pdf)) {
        if (w.page != 1 || w.yMin >= output::kReportChartArea.top() || w.yMin < 50) continue;
        line.push_back(w.text);
        EXPECT_LE(w.xMax, output::kReportPageWidth - output::kReportMargin + 1)
            << w.text.toStdString();
      }
      // A language may set the colon apart or write it full width, joined
      // to the date.
      for (const char* date : {"12/05/1990", "13/05/1990"}) {
        EXPECT_EQ(std::count_if(line.begin(), line.end(),
                                [&](const QString& word) { return word.endsWith(date); }),
                  1)
            << date;
      }
      // The chart's day as the language writes it, over one word or more
      // (pdftotext gives some ideographs back as their radicals: NFKC).
      const auto squeezed = [](QString text) {
        return text.normalized(QString::NormalizationForm_KC)
            .remove(QRegularExpression(QStringLiteral("\\s")));
      };
      const QString day = squeezed(ToQString(output::ShownDocumentDate({2025, 3, 15})));
      EXPECT_EQ(squeezed(QStringList(line.begin(), line.end()).join(QString())).count(day), 1)
          << day.toStdString();
      if (c.wholeName) {
        const QString whole = QString::fromUtf8(c.wholeName);
        static const QRegularExpression kColon(QStringLiteral("^(|:|\uFF1A.*)$"));
        EXPECT_TRUE(std::any_of(line.begin(), line.end(), [&](const QString& word) {
          return word.startsWith(whole) && kColon.match(word.mid(whole.size())).hasMatch();
        })) << c.wholeName;
      }
    }
  }
  StartTranslation("", "");
}

}  // namespace
}  // namespace oscivant::tests
