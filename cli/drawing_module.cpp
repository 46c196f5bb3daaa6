// oscivant-chart's drawing module: the PNG, the SVG and the report page,
// drawn with Qt. Built as a shared module that exports its entry alone.
#include <QGuiApplication>
#include <iostream>
#include <memory>
#include <string_view>

#include "chart/legend_font.h"
#include "chart/qimage_canvas.h"
#include "chart/svg_canvas.h"
#include "cli/chart_pictures.h"
#include "i18n/translation.h"
#include "oscivant/version.h"
#include "output/chart_documents.h"
#include "output/chart_words.h"
#include "output/messages.h"
#include "output/pdf_report.h"

namespace oscivant::cli {
namespace {

// Standard error carries one line of our own; Qt's notices (such as a
// missing runtime directory) would break that.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::cerr << output::MessageLine(output::EscapeControls(message.toStdString()));
  }
}

// Text needs fonts, hence a GUI application; it never shows a window, so
// it must not need a display. Qt gets no arguments to interpret.
std::unique_ptr<QGuiApplication> StartGuiApplication() {
  static int argc = 1;
  static char name[] = "oscivant-chart";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietQtMessages);
  auto application = std::make_unique<QGuiApplication>(argc, argv);
  // With the platform loaded, Qt Gui has all the pictures need built in;
  // saving a PNG would otherwise load every image-format plugin installed
  // (GIF, JPEG, ...) to ask what each can write, and then use the built-in
  // writer all the same.
  QCoreApplication::setLibraryPaths({});
  return application;
}

std::string Bytes(const QByteArray& bytes) {
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

class QtChartPictures final : public ChartPictures {
 public:
  // The application comes first and goes last, around the canvases.
  explicit QtChartPictures(const PictureRequest& request) : application_(StartGuiApplication()) {
    if (request.png) raster_ = std::make_unique<QImageCanvas>(kChartSize.width, kChartSize.height);
    if (request.svg) vector_ = std::make_unique<SvgCanvas>(kChartSize.width, kChartSize.height);
    if (request.pdf)
      page_ = std::make_unique<output::PdfReportPage>(kChartSize.width, kChartSize.height);
  }

  std::vector<ChartCanvas*> Canvases() override {
    std::vector<ChartCanvas*> canvases;
    if (raster_) canvases.push_back(raster_.get());
    if (vector_) canvases.push_back(vector_.get());
    if (page_) canvases.push_back(&page_->Chart());
    return canvases;
  }

  LegendLayout Legend() override {
    return LayOutLegend(output::ChartLegendWords(), kChartSize.width);
  }

  std::optional<std::string> Png() override {
    const std::optional<QByteArray> png = output::PngFile(raster_->Image());
    if (!png) return std::nullopt;
    return Bytes(*png);
  }

  std::string Svg() override { return Bytes(vector_->Document()); }

  std::string Pdf(const CalculationRun& run, const output::ChartResults& results,
                  const output::PersonLabels& labels) override {
    return Bytes(page_->Finish(output::ReportContentOf(run, results, labels)));
  }

 private:
  std::unique_ptr<QGuiApplication> application_;
  std::unique_ptr<QImageCanvas> raster_;
  std::unique_ptr<SvgCanvas> vector_;
  std::unique_ptr<output::PdfReportPage> page_;
};

std::unique_ptr<ChartPictures> OpenPictures(const PictureRequest& request) {
  // The report page's words come from this module's own translation
  // functions; the catalogue itself is the C library's, shared with the
  // program.
  StartTranslation(request.language, request.localeFolder);
  auto pictures = std::make_unique<QtChartPictures>(request);
  // QGuiApplication set the locale anew from the environment.
  KeepMessagesLocale();
  return pictures;
}

}  // namespace
}  // namespace oscivant::cli

static_assert(std::string_view(oscivant::cli::kDrawingEntryName) == "oscivant_chart_drawing_entry");
extern "C" __attribute__((visibility("default")))
const oscivant::cli::DrawingModuleEntry oscivant_chart_drawing_entry{
    {oscivant::cli::kDrawingInterfaceRevision, OSCIVANT_VERSION}, &oscivant::cli::OpenPictures};
