/*
 * Runs poppler's tools as child processes and turns their text or rendered page into test
 * expectations. The tools are all started through Run, which reports a failed one as a test
 * failure and hands back an empty string. The chart comparison moves between the PNG's pixels,
 * points on the PDF page and pixels of the page rendered at kDpi; PageX and PageY do that
 * conversion. It matches exact colours, so it depends on a rendering without smoothing.
 */
#include "pdf_checks.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "output/pdf_report.h"

namespace oscivant::tests {
namespace {

// Rows from here down hold the legend's text.
constexpr int kLegendTop = 315;
// Used both for rendering and in PageX and PageY, which must agree: 72 points become 150 pixels.
constexpr double kDpi = 150;

QString Run(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  // The wait also fails when the program cannot be started. The failure is not fatal, so callers
  // carry on with an empty string and need checks that cope with it.
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " " << args.join(' ').toStdString()
                  << " failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Page pixels of a point of the chart's pixel grid.
double PageX(double chartX) {
  return (output::kReportChartArea.left() + chartX * output::kReportChartArea.width() / 800) *
         kDpi / 72;
}
double PageY(double chartY) {
  return (output::kReportChartArea.top() + chartY * output::kReportChartArea.height() / 350) *
         kDpi / 72;
}

// Looks for the exact colour in a square, not a circle, and skips positions outside the image. For
// x = 10.5 and radius 2 it covers columns 8 to 12.
bool NearColour(const QImage& image, double x, double y, double radius, QRgb colour) {
  for (int py = static_cast<int>(std::floor(y - radius)); py <= static_cast<int>(y + radius); ++py)
    for (int px = static_cast<int>(std::floor(x - radius)); px <= static_cast<int>(x + radius);
         ++px)
      if (image.valid(px, py) && image.pixel(px, py) == colour) return true;
  return false;
}

}  // namespace

void ExpectOneA4LandscapePage(const QString& pdf) {
  const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
  EXPECT_TRUE(info.contains(
      QRegularExpression(QStringLiteral("^Pages: +1$"), QRegularExpression::MultilineOption)))
      << info.toStdString();
  EXPECT_TRUE(info.contains(
      QRegularExpression(QStringLiteral("^Page size: +(841.89|842) x 595(.28)? pts \\(A4\\)$"),
                         QRegularExpression::MultilineOption)))
      << info.toStdString();
  EXPECT_TRUE(info.contains(
      QRegularExpression(QStringLiteral("^Page rot: +0$"), QRegularExpression::MultilineOption)))
      << info.toStdString();
}

void ExpectVectorsAndEmbeddedFonts(const QString& pdf) {
  // Both print two heading lines before one line per image or font.
  const QStringList images = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                 .split('\n', Qt::SkipEmptyParts);
  // Two lines are the headings alone, so no image is listed; a failed tool gives none and fails
  // here as well.
  EXPECT_EQ(images.size(), 2) << images.join('\n').toStdString();
  const QStringList fonts = Run(QStringLiteral("pdffonts"), {pdf}).split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(fonts.size(), 3) << "no font at all";
  for (qsizetype i = 2; i < fonts.size(); ++i) {
    // name, type (may hold blanks), encoding, then the columns emb sub uni.
    const QStringList columns = fonts[i].split(' ', Qt::SkipEmptyParts);
    ASSERT_GE(columns.size(), 7) << fonts[i].toStdString();
    // Counted from the right, because blanks in the type shift the left side. Two object numbers
    // follow emb, sub and uni, so emb is fifth from the end: index 3 of 8 columns, or 4 of 9.
    EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes"))
        << "not embedded: " << fonts[i].toStdString();
  }
}

QString PdfText(const QString& pdf) {
  // The layout option keeps a table row on one line, and "-" sends the text to standard output,
  // where Run collects it.
  return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

void ExpectChartAsInPng(const QString& pdf, const QImage& pngImage, const QString& workDir) {
  const QString base = workDir + QStringLiteral("/page");
  // Both smoothing options are off because blended edge pixels would not equal the chart's
  // colours. With -singlefile the name gets no page number, so the result is page.png.
  Run(QStringLiteral("pdftoppm"),
      {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-aa"), QStringLiteral("no"),
       QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-png"),
       QStringLiteral("-singlefile"), pdf, base});
  const QImage page = QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(page.isNull()) << "pdftoppm gave no page";
  // 842 points at 150 dpi are about 1754.2 pixels; the tolerance takes up the rounding to whole
  // pixels.
  EXPECT_NEAR(page.width(), 842 * kDpi / 72, 1.5);
  EXPECT_NEAR(page.height(), 595 * kDpi / 72, 1.5);
  const QImage png = pngImage.convertToFormat(QImage::Format_RGB32);

  // The today marker: the PNG's magenta column, scaled, from top to bottom.
  const QRgb magenta = qRgb(255, 0, 255);
  int markerX = -1;
  // Takes the leftmost magenta pixel in row 100, so the marker has to cross that row.
  for (int x = 0; x < png.width() && markerX < 0; ++x)
    if (png.pixel(x, 100) == magenta) markerX = x;
  ASSERT_GE(markerX, 0) << "the PNG has no today marker";
  int markerTop = png.height();
  int markerBottom = -1;
  for (int y = 0; y < png.height(); ++y)
    if (png.pixel(markerX, y) == magenta) {
      markerTop = std::min(markerTop, y);
      markerBottom = y;
    }
  int pageTop = page.height();
  int pageBottom = -1;
  int strays = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      if (page.pixel(x, y) != magenta) continue;
      pageTop = std::min(pageTop, y);
      pageBottom = y;
      // The marker's column reaches from markerX to markerX + 1 on the chart; one page pixel more
      // is allowed on either side.
      strays += x < PageX(markerX) - 1 || x > PageX(markerX + 1) + 1;
    }
  ASSERT_GE(pageBottom, 0) << "no today marker on the page";
  EXPECT_EQ(strays, 0) << "magenta away from column " << markerX << " scaled";
  EXPECT_NEAR(pageTop, PageY(markerTop), 1.5);
  // Both bottoms are the last coloured row, so adding 1 compares their lower edges.
  EXPECT_NEAR(pageBottom + 1, PageY(markerBottom + 1), 1.5);

  // Each curve colour: its PNG pixels, scaled, are on the page, and the
  // page's pixels of that colour inside the chart are on the PNG.
  // Crossings, where one curve paints over another, may differ slightly.
  int curves = 0;
  for (const QRgb colour : {qRgb(0, 128, 0), qRgb(0, 0, 255), qRgb(255, 0, 0)}) {
    int pngPixels = 0;
    int found = 0;
    for (int y = 0; y < kLegendTop; ++y)
      for (int x = 0; x < png.width(); ++x) {
        if (png.pixel(x, y) != colour) continue;
        ++pngPixels;
        // Adding 0.5 maps the pixel's centre rather than its corner.
        found += NearColour(page, PageX(x + 0.5), PageY(y + 0.5), 2, colour);
      }
    int pagePixels = 0;
    int backOnPng = 0;
    for (int y = static_cast<int>(PageY(0)); y < PageY(kLegendTop); ++y)
      for (int x = static_cast<int>(PageX(0)); x < PageX(800); ++x) {
        if (page.pixel(x, y) != colour) continue;
        ++pagePixels;
        // Reverses PageX: the divisor is the number of page pixels per chart pixel. Taking off 0.5
        // below turns a centre back into an index, so cx = 10.5 means column 10.
        const double cx = (x + 0.5 - PageX(0)) / (PageX(1) - PageX(0));
        const double cy = (y + 0.5 - PageY(0)) / (PageY(1) - PageY(0));
        backOnPng += NearColour(png, cx - 0.5, cy - 0.5, 1.5, colour);
      }
    // A one-cycle chart has two curves; the third colour is on neither.
    if (pngPixels == 0) {
      EXPECT_EQ(pagePixels, 0) << std::hex << colour;
      continue;
    }
    ++curves;
    // A minimum count keeps the percentages below from resting on a few stray pixels.
    EXPECT_GT(pngPixels, 300) << std::hex << colour;
    // Of 1000 pixels, 970 must be found, which leaves 30 for crossings.
    EXPECT_GE(found, pngPixels * 97 / 100) << std::hex << colour;
    EXPECT_GE(backOnPng, pagePixels * 97 / 100) << std::hex << colour;
  }
  // Colours missing from both images are skipped above, so without this two empty charts would
  // pass.
  EXPECT_GE(curves, 2);
}

QString PdfInfo(const QString& pdf) { return Run(QStringLiteral("pdfinfo"), {pdf}); }

std::vector<PdfWord> PdfWords(const QString& pdf) {
  const QString html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, "-"});
  std::vector<PdfWord> words;
  int page = 0;
  // One pattern matches page starts and words, so matches come in document order and each word
  // gets the number of the page opened last.
  static const QRegularExpression kItem(
      QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                     "yMax=\"([0-9.]+)\">([^<]*)</word>"));
  for (auto it = kItem.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(0).startsWith(QStringLiteral("<page"))) {
      ++page;
      continue;
    }
    words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(),
                     m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5)});
  }
  return words;
}

}  // namespace oscivant::tests
