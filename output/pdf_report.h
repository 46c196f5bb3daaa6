// The printable report: one landscape A4 page with the chart title, the
// chart drawn as vectors, the two birth dates and the day, the four figures
// with their bars, and the critical days of the chart's window. The text is
// real text in an embedded font.
#pragma once

#include <QByteArray>
#include <QRectF>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "chart/chart_canvas.h"
#include "chart/color.h"
#include "chart/recorded_canvas.h"
#include "output/chart_report.h"
#include "output/person_labels.h"

class QPagedPaintDevice;
class QPainter;

namespace oscivant::output {

// One of the four figures: "Physical" with "99%", and the window's bar.
struct ReportFigure {
  std::string name;
  std::string caption;
  std::int32_t barWidth = 0;  // pixels of the window's frame, kFullBarWidth wide
  Color color;
};

// One row of the critical-days table.
struct ReportCriticalDay {
  std::string date;              // ISO
  std::string who;               // a person's label, or "Both" for a shared day
  std::array<bool, 3> cycles{};  // physical, intellectual, emotional
  std::string kind;              // "single", "double", "triple" or "shared"
};

// A month's name under the chart's axis, from its first day's x.
struct ReportMonthLabel {
  std::int32_t chartX = 0;  // in chart pixels
  std::string text;
};

struct ReportContent {
  std::string title;  // also the document's title
  PersonLabels labels;
  std::string you;  // the birth dates as dd/mm/yyyy
  std::string them;
  std::string day;  // the chart's day, as the documents write a day
  std::vector<ReportMonthLabel> months;
  std::vector<ReportFigure> figures;
  OneBasedTable<Color, 3> cycleColors = CycleColors;  // the table's cycle letters
  std::vector<ReportCriticalDay> criticalDays;
};

// The title, dates, months, figures and critical days of a finished run;
// the persons named by labels.
ReportContent ReportContentOf(const CalculationRun& run, const ChartResults& results,
                              const PersonLabels& labels = {});

// Where the page's parts lie, in points from the page's top-left corner.
inline constexpr double kReportPageWidth = 842;  // A4 landscape, as the writer rounds it
inline constexpr double kReportPageHeight = 595;
inline constexpr double kReportMargin = 36;
// The 800 x 350 chart at 0.775 points a pixel.
inline const QRectF kReportChartArea{kReportMargin, 80, 620, 271.25};

// The report: a page, and more pages when the critical days do not fit
// one. The document carries the title and the creator.
class PdfReportPage {
 public:
  // chartWidth and chartHeight are the chart's pixels.
  PdfReportPage(std::int32_t chartWidth, std::int32_t chartHeight)
      : chartWidth_(chartWidth), chartHeight_(chartHeight) {}

  // Draw the chart here before Finish. It is kept and drawn on the page in
  // Finish: the document's title must be set before the page is opened,
  // and the title is known only once the chart is made.
  ChartCanvas& Chart() { return chart_; }

  // Draws the pages and gives the whole document; call it once. Needs a
  // QGuiApplication.
  QByteArray Finish(const ReportContent& content);

  // The same pages on another paged device, a printer: each page scaled as
  // a whole to the device's paintable area, as large as it fits, centred.
  // False when the device cannot be painted on.
  bool Print(const ReportContent& content, QPagedPaintDevice& device);

 private:
  void DrawPages(QPainter& painter, QPagedPaintDevice& device, const ReportContent& content);

  std::int32_t chartWidth_;
  std::int32_t chartHeight_;
  RecordedCanvas chart_;
};

// The name of the program that makes the report, as the document says.
inline constexpr const char* kReportCreator = "oscivant-chart";

}  // namespace oscivant::output
