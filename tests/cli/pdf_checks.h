// Reads a PDF back with poppler's command-line tools (pdfinfo, pdffonts,
// pdfimages, pdftotext, pdftoppm) and checks it as a printed page.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace oscivant::tests {

// pdfinfo: one page, 841.89 x 595.28 points, not rotated.
void ExpectOneA4LandscapePage(const QString& pdf);

// pdfimages and pdffonts: no raster image at all, and every font embedded.
void ExpectVectorsAndEmbeddedFonts(const QString& pdf);

// pdftotext's reading of the page.
QString PdfText(const QString& pdf);

// pdftoppm renders the page without smoothing; the today marker and each
// curve of png (the chart as the PNG has it) must lie where the report
// places the chart, scaled. workDir takes the rendered page.
void ExpectChartAsInPng(const QString& pdf, const QImage& png, const QString& workDir);

// pdfinfo's report of the document: title, creator, pages.
QString PdfInfo(const QString& pdf);

// Every word of every page with its box in points from the page's top-left.
struct PdfWord {
  int page = 0;  // from 1
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  QString text;
};
std::vector<PdfWord> PdfWords(const QString& pdf);

}  // namespace oscivant::tests
