// The printable report: one landscape A4 page with the chart title, the
// chart drawn as vectors, the two birth dates and the day, the four figures
// with their bars, and the critical days of the chart's window. The text is
// real text in an embedded font.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "chart/chart_canvas.h"
#include "chart/color.h"
#include "chart/pdf_canvas.h"
#include "output/chart_report.h"

namespace oscivant::output {

// One of the four figures: "Physical" with "99%", and the window's bar.
struct ReportFigure {
  std::string name;
  std::string caption;
  std::int32_t barWidth = 0;  // pixels of the window's 250-pixel frame
  Color color;
};

// One row of the critical-days table.
struct ReportCriticalDay {
  std::string date;              // ISO
  std::string who;               // "You", "Them" or "Both" for a shared day
  std::array<bool, 3> cycles{};  // physical, intellectual, emotional
  std::string kind;              // "single", "double", "triple" or "shared"
};

struct ReportContent {
  std::string title;
  std::string you;  // the birth dates as typed
  std::string them;
  std::string day;  // ISO date the chart is made for
  std::vector<ReportFigure> figures;
  std::vector<ReportCriticalDay> criticalDays;
};

// The title, dates, figures and critical days of a finished run.
ReportContent ReportContentOf(const CalculationRun& run, const ChartResults& results);

// Where the page's parts lie, in points from the page's top-left corner.
inline constexpr double kReportPageWidth = 842;  // A4 landscape, as the writer rounds it
inline constexpr double kReportPageHeight = 595;
inline constexpr double kReportMargin = 36;
// The 800 x 350 chart at 0.775 points a pixel.
inline const QRectF kReportChartArea{kReportMargin, 80, 620, 271.25};

class PdfReportPage {
 public:
  // Opens the page; chartWidth and chartHeight are the chart's pixels. Needs
  // a QGuiApplication.
  PdfReportPage(std::int32_t chartWidth, std::int32_t chartHeight);
  ~PdfReportPage();
  PdfReportPage(const PdfReportPage&) = delete;
  PdfReportPage& operator=(const PdfReportPage&) = delete;

  // Draw the chart here before Finish.
  ChartCanvas& Chart() { return *chart_; }

  // Draws the rest of the page and gives the whole document; call it once.
  QByteArray Finish(const ReportContent& content);

 private:
  QByteArray bytes_;
  QBuffer buffer_;
  std::unique_ptr<QPdfWriter> writer_;
  QPainter painter_;
  std::unique_ptr<PdfCanvas> chart_;
};

}  // namespace oscivant::output
