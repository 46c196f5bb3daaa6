/*
 * Checks pixel by pixel what QImageCanvas paints, first with single shapes on small surfaces, then
 * with the background and curves of a whole chart. A test sets pen, fill or font state, calls a
 * drawing operation and reads the result through Image(); that state stays on the canvas until it
 * is set again. The helpers turn a pixel into a Color and compare runs or count matches by exact
 * equality, so a blended shade counts as a difference. The tables of cases hold the expected
 * pixels as plain numbers.
 */
#include "chart/qimage_canvas.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "calc/calendar.h"
#include "calc/chart_window.h"
#include "calc/cycles.h"
#include "chart/chart_drawing.h"

namespace oscivant::tests {
namespace {

constexpr std::int32_t kWidth = kChartSize.width;
constexpr std::int32_t kHeight = kChartSize.height;

Color PixelAt(const QImage& image, int x, int y) {
  const QRgb p = image.pixel(x, y);
  return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
          static_cast<std::uint8_t>(qBlue(p))};
}

::testing::AssertionResult ColumnIs(const QImage& image, int x, int y1, int y2, Color color) {
  // Both ends are included, and a range with y1 greater than y2 passes without reading a pixel.
  for (int y = y1; y <= y2; ++y)
    if (!(PixelAt(image, x, y) == color))
      return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") differs";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult RowIs(const QImage& image, int y, int x1, int x2, Color color) {
  for (int x = x1; x <= x2; ++x)
    if (!(PixelAt(image, x, y) == color))
      return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") differs";
  return ::testing::AssertionSuccess();
}

int CountOf(const QImage& image, Color color) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += PixelAt(image, x, y) == color;
  return n;
}

TEST(QImageCanvas, NewSurfaceIsWhiteOfTheGivenSize) {
  for (const QSize size : {QSize(kWidth, kHeight), QSize(123, 45), QSize(1, 1)}) {
    SCOPED_TRACE(::testing::Message() << size.width() << " x " << size.height());
    QImageCanvas canvas(size.width(), size.height());
    ASSERT_EQ(canvas.Image().size(), size);
    EXPECT_EQ(CountOf(canvas.Image(), kWhite), size.width() * size.height());
  }
}

// outline is given apart from penWidth because the two differ for a pen of width 0, which is
// expected to paint as 1.
struct RectCase {
  const char* name;
  std::int32_t penWidth;
  std::int32_t x1, y1, x2, y2;
  std::int32_t outline;  // thickness of the outline expected
};

class Rectangle : public ::testing::TestWithParam<RectCase> {};

// Fill inside, outline of pen width inside the area, right and bottom
// edges excluded; an area too small for two pen widths is all outline.
TEST_P(Rectangle, RightAndBottomEdgesAreExclusive) {
  const RectCase& c = GetParam();
  const std::int32_t pen = c.outline;
  QImageCanvas canvas(40, 30);
  canvas.SetPenWidth(c.penWidth);
  canvas.SetPenColor(kBlue);
  canvas.SetFillColor(kRed);
  canvas.DrawRectangle(c.x1, c.y1, c.x2, c.y2);
  const QImage& image = canvas.Image();
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      SCOPED_TRACE(::testing::Message() << "(" << x << "," << y << ")");
      // Half-open on both axes: 10,5 to 20,15 covers columns 10 to 19 and rows 5 to 14. A pen of 2
      // leaves columns 12 to 17 and rows 7 to 12 for the fill.
      const bool inside = x >= c.x1 && x < c.x2 && y >= c.y1 && y < c.y2;
      // The bands from opposite sides may meet or overlap. With x from 10 to 13 and pen 2, the
      // left band takes 10 and 11 and the right one 11 and 12, so nothing is left for the fill.
      const bool outline =
          inside && (x < c.x1 + pen || x >= c.x2 - pen || y < c.y1 + pen || y >= c.y2 - pen);
      const Color expected = !inside ? kWhite : outline ? kBlue : kRed;
      ASSERT_EQ(PixelAt(image, x, y), expected);
    }
  }
}

// Pen2PartlyOutside has its left and top outline off the surface, so the fill reaches the image's
// corner and just the right and bottom bands show.
INSTANTIATE_TEST_SUITE_P(
    Areas, Rectangle,
    ::testing::Values(RectCase{"Pen1", 1, 10, 5, 20, 15, 1}, RectCase{"Pen2", 2, 10, 5, 20, 15, 2},
                      RectCase{"Pen3", 3, 10, 5, 20, 15, 3},
                      RectCase{"Pen2NotSquare", 2, 3, 4, 30, 11, 2},
                      RectCase{"Pen2ExactlyTwoPensWide", 2, 10, 5, 14, 15, 2},
                      RectCase{"Pen2TooNarrowForAnInside", 2, 10, 5, 13, 15, 2},
                      RectCase{"Pen2TooLowForAnInside", 2, 10, 5, 20, 8, 2},
                      RectCase{"Pen1OnePixel", 1, 10, 5, 11, 6, 1},
                      RectCase{"Pen2WholeSurface", 2, 0, 0, 40, 30, 2},
                      RectCase{"Pen2PartlyOutside", 2, -5, -4, 12, 9, 2},
                      RectCase{"ZeroWidthPenCountsAsOne", 0, 10, 5, 20, 15, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QImageCanvas, EmptyOrReversedRectangleDrawsNothing) {
  QImageCanvas canvas(40, 30);
  canvas.SetFillColor(kRed);
  canvas.DrawRectangle(10, 10, 10, 20);
  canvas.DrawRectangle(20, 20, 10, 10);
  EXPECT_EQ(CountOf(canvas.Image(), kWhite), 40 * 30);
}

struct StraightLineCase {
  const char* name;
  std::int32_t penWidth;
  std::int32_t x1, y1, x2, y2;
  // The pixels painted: exactly left..right by top..bottom.
  int left, top, right, bottom;
};

class StraightLine : public ::testing::TestWithParam<StraightLineCase> {};

// Square caps: both end points are painted, and a w-pixel pen covers
// p - w/2 .. p - w/2 + w - 1 around every point p, along and across.
TEST_P(StraightLine, PaintsExactlyItsDocumentedPixels) {
  // Traced for VerticalPen2: w / 2 is 1, so x 30 gives columns 29 to 30 and y 20 to 30 gives rows
  // 19 to 30. With pen 3 the halves are even: columns 29 to 31.
  const StraightLineCase& c = GetParam();
  QImageCanvas canvas(60, 60);
  canvas.SetPenWidth(c.penWidth);
  canvas.SetPenColor(kBlack);
  canvas.DrawLine(c.x1, c.y1, c.x2, c.y2);
  const QImage& image = canvas.Image();
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) {
      SCOPED_TRACE(::testing::Message() << "(" << x << "," << y << ")");
      const bool painted = x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
      ASSERT_EQ(PixelAt(image, x, y), painted ? kBlack : kWhite);
    }
  }
}

// Cases drawn upwards or leftwards expect the same pixels as their forward twins, so direction
// must not matter. A line whose ends coincide still paints a square of the pen's width.
INSTANTIATE_TEST_SUITE_P(
    Rules, StraightLine,
    ::testing::Values(StraightLineCase{"VerticalPen1", 1, 10, 20, 10, 30, 10, 20, 10, 30},
                      StraightLineCase{"VerticalPen1Upwards", 1, 10, 30, 10, 20, 10, 20, 10, 30},
                      StraightLineCase{"HorizontalPen1", 1, 5, 40, 15, 40, 5, 40, 15, 40},
                      StraightLineCase{"VerticalPen2", 2, 30, 20, 30, 30, 29, 19, 30, 30},
                      StraightLineCase{"VerticalPen2Upwards", 2, 30, 30, 30, 20, 29, 19, 30, 30},
                      StraightLineCase{"HorizontalPen2", 2, 5, 50, 15, 50, 4, 49, 15, 50},
                      StraightLineCase{"HorizontalPen2Leftwards", 2, 15, 50, 5, 50, 4, 49, 15, 50},
                      StraightLineCase{"VerticalPen3", 3, 30, 20, 30, 30, 29, 19, 31, 31},
                      StraightLineCase{"PointPen1", 1, 20, 20, 20, 20, 20, 20, 20, 20},
                      StraightLineCase{"PointPen2", 2, 20, 20, 20, 20, 19, 19, 20, 20},
                      StraightLineCase{"ZeroWidthPenCountsAsOne", 0, 10, 20, 10, 30, 10, 20, 10,
                                       30}),
    [](const auto& info) { return std::string(info.param.name); });

class Polyline : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(Polyline, SegmentsMeetWithoutGaps) {
  QImageCanvas canvas(60, 60);
  canvas.SetPenWidth(GetParam());
  canvas.SetPenColor(kGreen);
  // DrawLineTo starts where the pen stands and leaves it at its end, so one MovePenTo serves all
  // three segments.
  canvas.MovePenTo(5, 40);
  canvas.DrawLineTo(13, 10);  // steep up
  canvas.DrawLineTo(21, 12);  // flat
  canvas.DrawLineTo(29, 50);  // steep down
  const QImage& image = canvas.Image();
  for (const auto& [x, y] : {std::pair{5, 40}, {13, 10}, {21, 12}, {29, 50}}) {
    SCOPED_TRACE(::testing::Message() << "vertex (" << x << "," << y << ")");
    EXPECT_EQ(PixelAt(image, x, y), kGreen);
  }
  // Every column from start to end holds some of the line.
  for (int x = 5; x <= 29; ++x) {
    bool any = false;
    for (int y = 0; y < 60; ++y) any = any || PixelAt(image, x, y) == kGreen;
    EXPECT_TRUE(any) << "gap at column " << x;
  }
  // Nothing far from the path: left of the start, right of the end.
  EXPECT_TRUE(ColumnIs(image, 2, 0, 59, kWhite));
  // Columns 2 and 32 are three away from the ends at 5 and 29, which leaves room for the pen's
  // width and its caps.
  EXPECT_TRUE(ColumnIs(image, 32, 0, 59, kWhite));
}

INSTANTIATE_TEST_SUITE_P(PenWidths, Polyline, ::testing::Values(1, 2),
                         [](const auto& info) { return "Pen" + std::to_string(info.param); });

TEST(QImageCanvas, LinesLeavingTheImageAreClipped) {
  QImageCanvas canvas(20, 20);
  canvas.SetPenWidth(2);
  canvas.SetPenColor(kRed);
  // A 2-pixel pen at y 5 covers rows 4 and 5. At x 0 it covers columns -1 and 0, so just one
  // column of the second line can show.
  canvas.DrawLine(-10, 5, 30, 5);
  canvas.DrawLine(0, 0, 0, 40);
  const QImage& image = canvas.Image();
  EXPECT_TRUE(RowIs(image, 4, 0, 19, kRed));
  EXPECT_TRUE(RowIs(image, 5, 0, 19, kRed));
  EXPECT_TRUE(ColumnIs(image, 0, 0, 19, kRed));
}

// A January-March chart with today on the 15th, drawn on the real image.
class ChartPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    // Day index i lies at x 35 + 8 * i, so today, index 15, falls at 155 and the window's 90 days
    // end at 755. The ticks and the marker below are worked out from this.
    window_ = ComputeChartWindow(2023, 1, 15);
    DrawChartBackground(canvas_, kWidth, kHeight, window_.DayCount, window_.MonthStarts,
                        window_.TodayIndex, ChartMode::YourCycles);
  }
  ChartWindow window_;
  QImageCanvas canvas_{kWidth, kHeight};
};

TEST_F(ChartPixels, AxisRowRunsFrom25To775) {
  const QImage& image = canvas_.Image();
  for (int x = 25; x <= 775; ++x) {
    const Color c = PixelAt(image, x, 150);
    EXPECT_TRUE(c == kBlack || (x == 155 && c == kMagenta)) << "x " << x;
  }
  EXPECT_EQ(PixelAt(image, 24, 150), kWhite);
  EXPECT_EQ(PixelAt(image, 776, 150), kWhite);
  // Row 149 shows that the axis is one pixel thick. The check stops at 41 because a 2-pixel tick
  // at the first day's x 43 would already cover column 42.
  EXPECT_TRUE(RowIs(image, 149, 0, 41, kWhite));
}

struct TickPixels {
  const char* name;
  int x;
  int top, bottom;  // rows the tick covers
  int left, right;  // columns the tick covers
};

// Ticks span AxisY -/+ their half-length; the 2-pixel pen of a month start
// covers columns x - 1 and x and its square cap reaches one row higher.
TEST_F(ChartPixels, TickExtents) {
  const QImage& image = canvas_.Image();
  // 1 February is day index 32, so x 35 + 256 = 291, and 1 March is index 60, x 515. A long tick
  // runs 10 either way from row 150, giving 140 to 160, and the cap adds row 139.
  const TickPixels rows[] = {
      {"long, 1 February", 291, 139, 160, 290, 291},
      {"long, 1 March", 515, 139, 160, 514, 515},
      {"medium, 10 January", 115, 144, 156, 115, 115},
      {"medium, 20 February", 443, 144, 156, 443, 443},
      {"short, 30 January", 275, 147, 153, 275, 275},
      {"short, 31 March (last)", 755, 147, 153, 755, 755},
  };
  for (const TickPixels& t : rows) {
    SCOPED_TRACE(t.name);
    for (int x = t.left; x <= t.right; ++x) {
      EXPECT_TRUE(ColumnIs(image, x, t.top, t.bottom, kBlack));
      EXPECT_EQ(PixelAt(image, x, t.top - 1), kWhite);
      EXPECT_EQ(PixelAt(image, x, t.bottom + 1), kWhite);
    }
    // Row 150 is left out on both sides of the tick, since the axis itself is black there.
    EXPECT_TRUE(ColumnIs(image, t.left - 1, t.top, 149, kWhite));
    EXPECT_TRUE(ColumnIs(image, t.right + 1, 151, t.bottom, kWhite));
  }
  // Nothing after the last day.
  EXPECT_TRUE(ColumnIs(image, 763, 139, 149, kWhite));
}

TEST_F(ChartPixels, TodayMarkerIsMagentaFrom10To290) {
  const QImage& image = canvas_.Image();
  EXPECT_TRUE(ColumnIs(image, 155, 10, 290, kMagenta));
  EXPECT_EQ(PixelAt(image, 155, 9), kWhite);
  EXPECT_EQ(PixelAt(image, 155, 291), kWhite);
  EXPECT_EQ(PixelAt(image, 154, 100), kWhite);
  EXPECT_EQ(PixelAt(image, 156, 100), kWhite);
  // 290 - 10 + 1 = 281, so the marker is one column wide and nothing else on the chart is magenta.
  EXPECT_EQ(CountOf(image, kMagenta), 281);
}

TEST_F(ChartPixels, LegendTextStaysInItsLine) {
  const QImage& image = canvas_.Image();
  // The fixture draws no curves, so these colours can come only from the legend. The count keeps
  // the loop from passing on a chart without coloured text.
  int coloured = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Color c = PixelAt(image, x, y);
      if (c == kGreen || c == kBlue || c == kRed) {
        ++coloured;
        EXPECT_GE(y, 320) << "legend pixel above its line at x " << x;
      }
    }
  }
  EXPECT_GT(coloured, 0) << "the coloured names must show";
}

// clearY lies three rows from y, on the side the curve does not head for, so a point drawn at the
// wrong height or a pen too thick shows there.
struct CurvePointCase {
  const char* name;
  std::uint32_t cycle;
  std::int32_t days;  // days from birth to the window's first day
  int y;              // expected height of day index 1 (x 43)
  int clearY;         // a row of column 43 the curve must not reach
};

class CurvePixels : public ::testing::TestWithParam<CurvePointCase> {};

// Equal birth dates put them exactly over you, so column 43 shows green.
TEST_P(CurvePixels, FirstPointLiesAtTheHeightOfItsValue) {
  const CurvePointCase& c = GetParam();
  QImageCanvas canvas(kWidth, kHeight);
  const DayNo first = DayNumber(2023, 1, 1);
  // With birth c.days before the window's first day, the value at day index 1 is the one for an
  // age of c.days.
  DrawCycleCurves(canvas, 150, first, 90, first - c.days, first - c.days, ChartMode::OneCycle,
                  c.cycle);
  const QImage& image = canvas.Image();
  EXPECT_EQ(PixelAt(image, 43, c.y), kGreen);
  EXPECT_EQ(PixelAt(image, 43, c.clearY), kWhite);
  EXPECT_EQ(PixelAt(image, 41, c.y), kWhite) << "nothing left of day index 1";
  EXPECT_EQ(CountOf(image, kBlue), 0) << "them covers you exactly";
}

// The emotional cycle has 28 days, so 7, 14 and 21 are its top, zero and bottom, 130 rows from the
// axis at the extremes. Physical: sin(2 * pi / 23) * 130 is about 35, so 150 - 35 = 115.
// Intellectual: 12000 leaves 21 after division by 33, the sine is about -0.756, and 150 + 98 =
// 248.
INSTANTIATE_TEST_SUITE_P(KnownValues, CurvePixels,
                         ::testing::Values(CurvePointCase{"EmotionalTop", 3, 7, 20, 17},
                                           CurvePointCase{"EmotionalAxis", 3, 14, 150, 147},
                                           CurvePointCase{"EmotionalBottom", 3, 21, 280, 283},
                                           CurvePointCase{"Physical", 1, 1, 115, 118},
                                           CurvePointCase{"Intellectual", 2, 12000, 248, 245}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QImageCanvasChart, ClearAfterAFinishedChartLeavesEveryPixelWhite) {
  QImageCanvas canvas(kWidth, kHeight);
  CanvasChartStages stages(canvas);
  const ChartWindow window = ComputeChartWindow(2023, 1, 15);
  stages.DrawChartBackground(kWidth, kHeight, window, ChartMode::YourCycles);
  stages.DrawCycleCurves(kWidth, kHeight, window, DayNumber(1985, 3, 14), DayNumber(1990, 11, 2),
                         ChartMode::YourCycles, 0);
  // A copy by value, so it has to keep the chart while ClearChart works on the canvas.
  const QImage drawn = canvas.Image();
  ASSERT_LT(CountOf(drawn, kWhite), kWidth * kHeight);
  ASSERT_GT(CountOf(drawn, kRed), 0);

  // The pen is still 2 pixels wide and red here.
  ClearChart(canvas, kWidth, kHeight);
  EXPECT_EQ(CountOf(canvas.Image(), kWhite), kWidth * kHeight);
  EXPECT_GT(CountOf(drawn, kRed), 0) << "a copy taken earlier keeps what it showed";
}

// The painter stays open between operations; Image() must still show each
// one, and a copy taken in between must not see what came after it.
TEST(QImageCanvas, ImageShowsEachDrawingAndCopiesKeepTheirPixels) {
  QImageCanvas canvas(40, 30);
  canvas.SetPenColor(kBlue);
  canvas.DrawLine(2, 2, 30, 2);
  const QImage afterLine = canvas.Image();
  EXPECT_TRUE(RowIs(afterLine, 2, 2, 30, kBlue));

  canvas.SetPenWidth(2);
  canvas.SetPenColor(kRed);
  canvas.SetFillColor(kGreen);
  canvas.DrawRectangle(5, 10, 25, 25);
  canvas.DrawLine(2, 28, 30, 28);
  // A reference here, where afterLine above is a copy: now has to show everything drawn so far,
  // afterLine just the first line.
  const QImage& now = canvas.Image();
  EXPECT_EQ(PixelAt(now, 15, 17), kGreen);
  EXPECT_EQ(PixelAt(now, 5, 10), kRed);
  EXPECT_TRUE(RowIs(now, 28, 2, 30, kRed));
  EXPECT_TRUE(RowIs(now, 2, 2, 30, kBlue));

  EXPECT_EQ(CountOf(afterLine, kGreen), 0);
  EXPECT_EQ(CountOf(afterLine, kRed), 0);
  EXPECT_EQ(CountOf(afterLine, kBlue), 29);
}

TEST(QImageCanvas, ImageShowsTextDrawnJustBefore) {
  QImageCanvas canvas(200, 40);
  canvas.SetFontColor(kBlue);
  canvas.DrawTextAt(5, 5, "Intellectual");
  const QImage first = canvas.Image();
  // Some pixel has to be the pure font colour; a text of blended shades alone would count as 0.
  EXPECT_GT(CountOf(first, kBlue), 0);
  // Drawing on after a copy leaves the copy as it was.
  canvas.SetFontColor(kRed);
  canvas.DrawTextAt(5, 5, "Intellectual");
  EXPECT_EQ(CountOf(first, kRed), 0);
  EXPECT_GT(CountOf(canvas.Image(), kRed), 0);
}

}  // namespace
}  // namespace oscivant::tests
