// The page canvas covers the raster canvas's pixels: put on an image, at
// scale 1 it paints the same chart, at scale 3 the same places scaled, and
// never outside its rectangle. (A real PDF page, rendered: tests/cli.)
#include "chart/pdf_canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "calc/calendar.h"
#include "calc/chart_window.h"
#include "chart/chart_drawing.h"
#include "chart/qimage_canvas.h"

namespace oscivant::tests {
namespace {

// Gives the raster canvas and the page canvas the same drawing calls and compares the pixels they
// leave. DrawScene and DrawCurve take any ChartCanvas, so a difference comes from the canvas and
// not from the scene. At scale 1 pixels are compared one to one; at scale 3 each raster pixel
// becomes a 3 x 3 block, read at its centre through BlockCentre. Straight parts must match
// exactly, while curves are drawn one by one and may lie a pixel off. The last test uses a small
// target inside a larger image to watch the clipping.
constexpr std::int32_t kWidth = 800;
constexpr std::int32_t kHeight = 350;
// Rows from here down hold the legend's text, whose glyphs the two
// painters may place differently.
constexpr int kLegendTop = 315;

struct Scene {
  ChartMode mode;
  std::uint32_t cycle;
  // The default look lets the shorter entries of kScenes name a mode and a cycle only.
  ChartLook look{};
};

void DrawScene(ChartCanvas& canvas, const Scene& s) {
  CanvasChartStages stages(canvas, LegendAtFixedOffsets(), s.look);
  const ChartWindow window = ComputeChartWindow(2023, 1, 15);
  stages.DrawChartBackground(kWidth, kHeight, window, s.mode);
  stages.DrawCycleCurves(kWidth, kHeight, window, DayNumber(1985, 3, 14), DayNumber(1990, 11, 2),
                         s.mode, s.cycle);
}

QImage Raster(const Scene& s) {
  QImageCanvas canvas(kWidth, kHeight);
  DrawScene(canvas, s);
  // Same format as the images painted through PdfCanvas, so pixel() values can be compared
  // directly, alpha included.
  return canvas.Image().convertToFormat(QImage::Format_RGB32);
}

// The scene through a PdfCanvas placed at target on a white image.
QImage OnImage(const Scene& s, QSize size, QRectF target) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  {
    // The canvas draws through the painter, so this block ends its life before painter.end() is
    // called.
    PdfCanvas canvas(painter, target, kWidth, kHeight);
    DrawScene(canvas, s);
  }
  painter.end();
  return image;
}

const Scene kScenes[] = {{ChartMode::YourCycles, 0},
                         {ChartMode::TheirCycles, 0},
                         {ChartMode::OneCycle, 1},
                         {ChartMode::OneCycle, 3},
                         {ChartMode::YourCycles, 0, LookOf(kColourBlindPalette, true)},
                         {ChartMode::OneCycle, 2, LookOf(kStandardPalette, true)}};

TEST(PdfCanvas, AtScaleOneOnAnImageItPaintsTheRasterChart) {
  for (const Scene& s : kScenes) {
    const QImage expected = Raster(s);
    const QImage actual = OnImage(s, {kWidth, kHeight}, QRectF(0, 0, kWidth, kHeight));
    // Counted rather than checked pixel by pixel: a shifted chart gives one failure with a total,
    // not one for each of up to 315 * 800 pixels.
    int differing = 0;
    for (int y = 0; y < kLegendTop; ++y)
      for (int x = 0; x < kWidth; ++x) differing += expected.pixel(x, y) != actual.pixel(x, y);
    EXPECT_EQ(differing, 0) << "mode " << static_cast<int>(s.mode) << " cycle " << s.cycle;
  }
}

constexpr int kScale = 3;
// The two margins differ, so an offset that is dropped or applied to the wrong axis moves the
// sampled blocks and shows up as differing pixels.
constexpr int kMarginX = 20;
constexpr int kMarginY = 10;

QImage ScaledOnImage(const Scene& s, bool curves) {
  // The scaled chart with a margin on all four sides: 3 * 800 + 2 * 20 = 2440 wide, 3 * 350 + 2 *
  // 10 = 1070 high.
  QImage image(kScale * kWidth + 2 * kMarginX, kScale * kHeight + 2 * kMarginY,
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  {
    PdfCanvas canvas(painter, QRectF(kMarginX, kMarginY, kScale * kWidth, kScale * kHeight), kWidth,
                     kHeight);
    if (curves) {
      DrawScene(canvas, s);
    } else {
      CanvasChartStages(canvas, LegendAtFixedOffsets(), s.look)
          .DrawChartBackground(kWidth, kHeight, ComputeChartWindow(2023, 1, 15), s.mode);
    }
  }
  painter.end();
  return image;
}

// The middle of the block that raster pixel (x, y) becomes.
QRgb BlockCentre(const QImage& scaled, int x, int y) {
  // kScale / 2 is 1 in integers, the middle of 0, 1, 2. Raster pixel (10, 5) is read at (20 + 30 +
  // 1, 10 + 15 + 1) = (51, 26).
  return scaled.pixel(kMarginX + kScale * x + kScale / 2, kMarginY + kScale * y + kScale / 2);
}

TEST(PdfCanvas, AtScaleThreeTheAxisTicksAndTodayMarkerCoverTheScaledPixels) {
  for (const Scene& s : kScenes) {
    QImageCanvas raster(kWidth, kHeight);
    CanvasChartStages(raster, LegendAtFixedOffsets(), s.look)
        .DrawChartBackground(kWidth, kHeight, ComputeChartWindow(2023, 1, 15), s.mode);
    const QImage expected = raster.Image().convertToFormat(QImage::Format_RGB32);
    const QImage actual = ScaledOnImage(s, false);
    int differing = 0;
    // Two blank pictures would also agree everywhere; counting pixels in the marker colour proves
    // that something was drawn.
    int marker = 0;
    const Color m = s.look.palette.marker;
    for (int y = 0; y < kLegendTop; ++y)
      for (int x = 0; x < kWidth; ++x) {
        differing += expected.pixel(x, y) != BlockCentre(actual, x, y);
        marker += BlockCentre(actual, x, y) == qRgb(m.r, m.g, m.b);
      }
    EXPECT_EQ(differing, 0) << "mode " << static_cast<int>(s.mode);
    EXPECT_GT(marker, 250);  // the today marker, from row 10 to 290
  }
}

// One curve alone, so that no curve paints over another.
void DrawCurve(ChartCanvas& canvas, const ChartCurve& curve) {
  const ChartWindow window = ComputeChartWindow(2023, 1, 15);
  const PlotGeometry g = DerivePlotGeometry(kWidth, kHeight);
  canvas.SetPenWidth(2);
  // PlotCyclePoint keeps the latest point in these two between calls, and DrawMarker reads it from
  // them, so the point has to be plotted before its marker.
  std::int32_t lastX = 0;
  std::int32_t lastY = 0;
  for (std::int32_t i = 1; i <= window.DayCount; ++i) {
    // i counts from 1, so the first day's age in days is FirstDay - birthDay and each later day
    // adds one.
    PlotCyclePoint(canvas, curve.cycleName, i, (window.FirstDay - curve.birthDay) + (i - 1),
                   g.DayOriginX, g.DayStepX, kCurveMargin, g.AxisY, curve.color, lastX, lastY,
                   curve.line);
    if (MarkerOn(curve.line, i)) DrawMarker(canvas, lastX, lastY, curve.line, curve.color);
  }
}

// Whether colour c is within one raster pixel of (x, y).
bool Near(const QImage& image, int x, int y, QRgb c, bool scaled) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int px = x + dx;
      const int py = y + dy;
      // The limits are those of the raster chart even for a scaled image, where x = -1 would
      // otherwise read column 18, inside the margin.
      if (px < 0 || py < 0 || px >= kWidth || py >= kHeight) continue;
      if ((scaled ? BlockCentre(image, px, py) : image.pixel(px, py)) == c) return true;
    }
  return false;
}

TEST(PdfCanvas, AtScaleThreeTheCurvesRunWithinAPixelOfTheRasterCurves) {
  for (const Scene& s : kScenes) {
    for (const ChartCurve& curve :
         CurvesOfChart(s.mode, s.cycle, DayNumber(1985, 3, 14), DayNumber(1990, 11, 2), s.look)) {
      QImageCanvas raster(kWidth, kHeight);
      DrawCurve(raster, curve);
      const QImage expected = raster.Image().convertToFormat(QImage::Format_RGB32);
      QImage actual(kScale * kWidth + 2 * kMarginX, kScale * kHeight + 2 * kMarginY,
                    QImage::Format_RGB32);
      actual.fill(Qt::white);
      {
        // Declared in this order, the canvas is destroyed before the painter, and both are gone
        // before the image is read.
        QPainter painter(&actual);
        PdfCanvas canvas(painter, QRectF(kMarginX, kMarginY, kScale * kWidth, kScale * kHeight),
                         kWidth, kHeight);
        DrawCurve(canvas, curve);
      }
      const QRgb colour = qRgb(curve.color.r, curve.color.g, curve.color.b);
      int curvePixels = 0;
      int strays = 0;
      // All rows are scanned, the legend's too, because DrawCurve writes no text.
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
          if (expected.pixel(x, y) == colour) {
            ++curvePixels;
            // Strays are counted both ways: here a raster pixel the page canvas missed, below a
            // block it painted where the raster curve has nothing near.
            strays += !Near(actual, x, y, colour, true);
          }
          if (BlockCentre(actual, x, y) == colour) strays += !Near(expected, x, y, colour, false);
        }
      EXPECT_GT(curvePixels, 500) << curve.cycleName;
      EXPECT_EQ(strays, 0) << "mode " << static_cast<int>(s.mode) << " " << curve.cycleName;
    }
  }
}

TEST(PdfCanvas, NothingReachesOutsideTheTarget) {
  QImage image(300, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  {
    // A 50 x 25 surface on a 100 x 50 target, so scale 2: the pen of 3 becomes 6 pixels wide. Each
    // shape below runs past the surface's edges.
    PdfCanvas canvas(painter, QRectF(100, 50, 100, 50), 50, 25);
    canvas.SetPenWidth(3);
    canvas.SetPenColor(kRed);
    canvas.DrawLine(-40, 10, 90, 10);
    canvas.DrawLine(20, -30, 20, 60);
    canvas.SetFillColor(kBlue);
    canvas.DrawRectangle(-10, -10, 70, 5);
  }
  // The painter is as it was: this fill is not clipped.
  painter.fillRect(QRect(0, 0, 10, 10), Qt::black);
  painter.end();
  int inside = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const bool target = x >= 100 && x < 200 && y >= 50 && y < 100;
      const bool corner = x < 10 && y < 10;
      if (target) {
        inside += image.pixel(x, y) != qRgb(255, 255, 255);
      } else {
        // ASSERT ends the test at the first stray pixel. The corner lies outside the target, so a
        // clip left on the painter would keep it white and fail here.
        ASSERT_EQ(image.pixel(x, y), corner ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) << x << "," << y;
      }
    }
  // The rectangle shows 5 of its rows, 10 on the target, which makes 100 * 10 pixels. The further
  // 6 * 50 can only come from the lines, so they must have been painted as well.
  EXPECT_GT(inside, 100 * 10 + 6 * 50);
}

}  // namespace
}  // namespace oscivant::tests
