#include "output/chart_documents.h"

#include <QBuffer>
#include <QImage>
#include <QPagedPaintDevice>
#include <memory>

#include "calc/clock.h"
#include "chart/qimage_canvas.h"
#include "chart/svg_canvas.h"
#include "output/pdf_report.h"

namespace oscivant::output {

ChartInputs InputsOf(const CalculationRun& run) {
  return {run.TextYour,
          run.TextTheir,
          run.Mode,
          run.Mode == ChartMode::OneCycle ? run.Cycle : 1,
          {run.TodayYear, run.TodayMonth, run.TodayDay}};
}

DocumentView::DocumentView(const ChartInputs& inputs, std::vector<ChartCanvas*> canvases)
    : you_(inputs.you),
      them_(inputs.them),
      mode_(inputs.mode),
      cycle_(inputs.cycle),
      stages_(std::move(canvases)) {}

std::string DocumentView::BirthDateText(Person person) const {
  return person == Person::You ? you_ : them_;
}

void DocumentView::ShowPercentLabel(CompatibilityItem item, std::string_view caption) {
  results_.captions[SlotOf(item)] = caption;
}

void DocumentView::ShowBar(CompatibilityItem item, std::int32_t width) {
  results_.barWidths[SlotOf(item)] = width;
}

ChartResults DocumentView::Results() const {
  ChartResults results = results_;
  results.curves = stages_.Curves();
  return results;
}

std::optional<QByteArray> PngFile(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return std::nullopt;
  return png;
}

std::optional<QByteArray> MakeChartDocument(const ChartInputs& inputs, ChartDocumentKind kind) {
  const FixedClock clock(inputs.day);
  switch (kind) {
    case ChartDocumentKind::Png: {
      QImageCanvas canvas(kChartSize.width, kChartSize.height);
      DocumentView view(inputs, {&canvas});
      if (!CalculateCommand(view, clock)) return std::nullopt;
      return PngFile(canvas.Image());
    }
    case ChartDocumentKind::Svg: {
      SvgCanvas canvas(kChartSize.width, kChartSize.height);
      DocumentView view(inputs, {&canvas});
      if (!CalculateCommand(view, clock)) return std::nullopt;
      return canvas.Document();
    }
    case ChartDocumentKind::Pdf:
      break;
  }
  PdfReportPage page(kChartSize.width, kChartSize.height);
  DocumentView view(inputs, {&page.Chart()});
  const auto run = CalculateCommand(view, clock);
  if (!run) return std::nullopt;
  return page.Finish(ReportContentOf(*run, view.Results()));
}

bool PaintReportPage(const ChartInputs& inputs, QPagedPaintDevice& device) {
  PdfReportPage page(device, kChartSize.width, kChartSize.height);
  if (!page.Active()) return false;
  DocumentView view(inputs, {&page.Chart()});
  const auto run = CalculateCommand(view, FixedClock(inputs.day));
  // A refused date still closes the page the painter opened.
  page.Finish(run ? ReportContentOf(*run, view.Results()) : ReportContent{});
  return run.has_value();
}

CriticalRun CriticalRunOf(const CalculationRun& run) {
  CriticalRun critical;
  critical.today = {run.TodayYear, run.TodayMonth, run.TodayDay};
  critical.birthDayYour = run.BirthDayYour;
  critical.birthDayTheir = run.BirthDayTheir;
  critical.list = ListCriticalDays(run.Window.FirstDay, run.Window.DayCount, run.BirthDayYour,
                                   run.BirthDayTheir);
  return critical;
}

}  // namespace oscivant::output
