/*
 * Turns chart inputs into documents in memory or a page painted on a device. Each drawing path
 * makes a canvas or report page, wraps it in a DocumentView with the legend and runs
 * CalculateCommand under a clock fixed to inputs.day, so the system's date plays no part. A
 * refused run yields no document, and the view's results are read only after the command has run.
 */
#include "output/chart_documents.h"

#include <QBuffer>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <memory>

#include "calc/clock.h"
#include "chart/legend_font.h"
#include "chart/qimage_canvas.h"
#include "chart/svg_canvas.h"
#include "output/chart_words.h"
#include "output/pdf_report.h"

namespace oscivant::output {
namespace {

LegendLayout Legend() { return LayOutLegend(ChartLegendWords(), kChartSize.width); }

}  // namespace

std::optional<QByteArray> PngFile(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // The buffer writes straight into png, so a failed save may leave part of a file there; nullopt
  // drops it.
  if (!image.save(&buffer, "PNG")) return std::nullopt;
  return png;
}

std::optional<QImage> ChartPicture(const ChartInputs& inputs) {
  QImageCanvas canvas(kChartSize.width, kChartSize.height);
  DocumentView view(inputs, {&canvas}, Legend());
  if (!CalculateCommand(view, FixedClock(inputs.day), ChartTitleWords())) return std::nullopt;
  return canvas.Image();
}

std::optional<QByteArray> MakeChartDocument(const ChartInputs& inputs, ChartDocumentKind kind) {
  const FixedClock clock(inputs.day);
  switch (kind) {
    case ChartDocumentKind::Png: {
      const std::optional<QImage> picture = ChartPicture(inputs);
      if (!picture) return std::nullopt;
      return PngFile(*picture);
    }
    case ChartDocumentKind::Svg: {
      SvgCanvas canvas(kChartSize.width, kChartSize.height);
      DocumentView view(inputs, {&canvas}, Legend());
      if (!CalculateCommand(view, clock, ChartTitleWords())) return std::nullopt;
      return canvas.Document();
    }
    case ChartDocumentKind::Pdf:
      break;
  }
  PdfReportPage page(kChartSize.width, kChartSize.height);
  DocumentView view(inputs, {&page.Chart()}, Legend());
  const auto run = CalculateCommand(view, clock, ChartTitleWords());
  if (!run) return std::nullopt;
  // The results' curves are a span that owns no data, so they become report content while view is
  // still alive.
  return page.Finish(ReportContentOf(*run, view.Results()));
}

bool PaintReportPage(const ChartInputs& inputs, QPagedPaintDevice& device) {
  PdfReportPage page(kChartSize.width, kChartSize.height);
  DocumentView view(inputs, {&page.Chart()}, Legend());
  const auto run = CalculateCommand(view, FixedClock(inputs.day), ChartTitleWords());
  return run && page.Print(ReportContentOf(*run, view.Results()), device);
}

std::optional<QByteArray> PrintedReportFile(const ChartInputs& inputs,
                                            const QPagedPaintDevice& printer, const QString& title,
                                            const QString& creator) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The inner scope destroys the writer before bytes is returned, so it can add nothing to the
    // file afterwards.
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(creator);
    // Resolution and layout are set before painting because together they fix the page's size in
    // pixels: at 300 dpi, 210 mm come to about 2480.
    writer.setResolution(printer.logicalDpiX());
    writer.setPageLayout(printer.pageLayout());
    if (!PaintReportPage(inputs, writer)) return std::nullopt;
  }
  return bytes;
}

CriticalRun CriticalRunOf(const CalculationRun& run) {
  CriticalRun critical;
  critical.today = {run.TodayYear, run.TodayMonth, run.TodayDay};
  critical.birthDayYour = run.BirthDayYour;
  critical.birthDayTheir = run.BirthDayTheir;
  // The list starts at the window's first day, not at today, so critical days already past are in
  // it too.
  critical.list = ListCriticalDays(run.Window.FirstDay, run.Window.DayCount, run.BirthDayYour,
                                   run.BirthDayTheir);
  return critical;
}

}  // namespace oscivant::output
