// The chart's documents for given inputs and day: the PNG picture, the SVG
// drawing and the PDF report page, each made by the Calculate command drawn
// on the one canvas it needs, and the critical days of the chart's window.
// The window hands out these for the chart it shows; they are byte for byte
// what oscivant-chart writes for the same inputs and day (a PDF carries its
// creation time).
#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/calculate.h"
#include "calc/calendar.h"
#include "output/chart_report.h"
#include "output/critical_documents.h"
#include "output/document_view.h"

class QPagedPaintDevice;
class QString;

namespace oscivant::output {

// The PNG file of a chart image; nullopt when it cannot be encoded.
std::optional<QByteArray> PngFile(const QImage& image);

enum class ChartDocumentKind { Png, Svg, Pdf };

// The chart's picture, chartWidth x chartHeight pixels whatever the screen's
// scale, as the PNG file holds it; nullopt when the inputs are refused.
std::optional<QImage> ChartPicture(const ChartInputs& inputs);

// nullopt when the inputs are refused on their day (never for an accepted
// run's) or the PNG cannot be encoded. Needs a QGuiApplication.
std::optional<QByteArray> MakeChartDocument(const ChartInputs& inputs, ChartDocumentKind kind);

// The report page painted on device, a printer's page, in whatever size and
// orientation it has: scaled to its paintable area as a whole, centred.
// False when the inputs are refused or the device cannot be painted on.
bool PaintReportPage(const ChartInputs& inputs, QPagedPaintDevice& device);

// The report page as PaintReportPage paints it on printer, but as a PDF
// file in memory, in the printer's page layout and resolution, titled
// title and made by creator: what printing to a file gives, to be written
// whole by the safe writer. nullopt when the inputs are refused.
std::optional<QByteArray> PrintedReportFile(const ChartInputs& inputs,
                                            const QPagedPaintDevice& printer, const QString& title,
                                            const QString& creator);

// The critical days of an accepted run's chart window for both persons, as
// oscivant-chart --critical finds them for the same dates and day.
CriticalRun CriticalRunOf(const CalculationRun& run);

}  // namespace oscivant::output
