#include "chart/qimage_canvas.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "calc/chart_window.h"
#include "calc/cycles.h"
#include "calc/day_number.h"
#include "chart/chart_drawing.h"

namespace oscivant {
namespace {

constexpr std::int32_t kWidth = 800;
constexpr std::int32_t kHeight = 350;

Color PixelAt(const QImage& image, int x, int y) {
  const QRgb p = image.pixel(x, y);
  return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
          static_cast<std::uint8_t>(qBlue(p))};
}

::testing::AssertionResult ColumnIs(const QImage& image, int x, int y1, int y2, Color color) {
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

TEST(QImageCanvas, NewSurfaceIsWhite) {
  QImageCanvas canvas(kWidth, kHeight);
  ASSERT_EQ(canvas.Image().size(), QSize(kWidth, kHeight));
  EXPECT_EQ(CountOf(canvas.Image(), kWhite), kWidth * kHeight);
}

struct RectCase {
  const char* name;
  std::int32_t penWidth;
};

class Rectangle : public ::testing::TestWithParam<RectCase> {};

// Fill inside, outline of pen width inside the area, right and bottom
// edges excluded.
TEST_P(Rectangle, RightAndBottomEdgesAreExclusive) {
  const std::int32_t pen = GetParam().penWidth;
  QImageCanvas canvas(40, 30);
  canvas.SetPenWidth(pen);
  canvas.SetPenColor(kBlue);
  canvas.SetFillColor(kRed);
  canvas.DrawRectangle(10, 5, 20, 15);
  const QImage& image = canvas.Image();
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      SCOPED_TRACE(::testing::Message() << "(" << x << "," << y << ")");
      const bool inside = x >= 10 && x < 20 && y >= 5 && y < 15;
      const bool outline =
          inside && (x < 10 + pen || x >= 20 - pen || y < 5 + pen || y >= 15 - pen);
      const Color expected = !inside ? kWhite : outline ? kBlue : kRed;
      ASSERT_EQ(PixelAt(image, x, y), expected);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PenWidths, Rectangle,
                         ::testing::Values(RectCase{"Pen1", 1}, RectCase{"Pen2", 2},
                                           RectCase{"Pen3", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QImageCanvas, EmptyOrReversedRectangleDrawsNothing) {
  QImageCanvas canvas(40, 30);
  canvas.SetFillColor(kRed);
  canvas.DrawRectangle(10, 10, 10, 20);
  canvas.DrawRectangle(20, 20, 10, 10);
  EXPECT_EQ(CountOf(canvas.Image(), kWhite), 40 * 30);
}

TEST(QImageCanvas, LinesCoverBothEndPointsAndPenWidthAcross) {
  QImageCanvas canvas(60, 60);
  canvas.SetPenColor(kBlack);
  canvas.DrawLine(10, 20, 10, 30);  // vertical, width 1
  canvas.SetPenWidth(2);
  canvas.DrawLine(30, 20, 30, 30);  // vertical, width 2: columns 29 and 30
  canvas.DrawLine(5, 50, 15, 50);   // horizontal, width 2: rows 49 and 50
  const QImage& image = canvas.Image();
  EXPECT_TRUE(ColumnIs(image, 10, 20, 30, kBlack));
  EXPECT_EQ(PixelAt(image, 10, 19), kWhite);
  EXPECT_EQ(PixelAt(image, 10, 31), kWhite);
  EXPECT_EQ(PixelAt(image, 9, 25), kWhite);
  EXPECT_EQ(PixelAt(image, 11, 25), kWhite);
  EXPECT_TRUE(ColumnIs(image, 29, 20, 30, kBlack));
  EXPECT_TRUE(ColumnIs(image, 30, 20, 30, kBlack));
  EXPECT_EQ(PixelAt(image, 28, 25), kWhite);
  EXPECT_EQ(PixelAt(image, 31, 25), kWhite);
  EXPECT_EQ(PixelAt(image, 30, 19), kWhite);
  EXPECT_EQ(PixelAt(image, 30, 31), kWhite);
  EXPECT_TRUE(RowIs(image, 49, 5, 15, kBlack));
  EXPECT_TRUE(RowIs(image, 50, 5, 15, kBlack));
  EXPECT_EQ(PixelAt(image, 4, 50), kWhite);
  EXPECT_EQ(PixelAt(image, 16, 50), kWhite);
  EXPECT_EQ(CountOf(image, kBlack), 11 + 22 + 22);
}

TEST(QImageCanvas, PolylineSegmentsMeetWithoutGaps) {
  QImageCanvas canvas(60, 60);
  canvas.SetPenColor(kGreen);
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
}

TEST(QImageCanvas, LinesLeavingTheImageAreClipped) {
  QImageCanvas canvas(20, 20);
  canvas.SetPenWidth(2);
  canvas.SetPenColor(kRed);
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
  EXPECT_TRUE(RowIs(image, 149, 0, 41, kWhite));
}

struct TickPixels {
  const char* name;
  int x;
  int y1, y2;
  int left, right;  // columns the tick covers
};

TEST_F(ChartPixels, TickExtents) {
  const QImage& image = canvas_.Image();
  const TickPixels rows[] = {
      {"long, 1 February", 291, 140, 160, 290, 291},
      {"medium, 10 January", 115, 144, 156, 115, 115},
      {"short, 30 January", 275, 147, 153, 275, 275},
      {"short, 31 March (last)", 755, 147, 153, 755, 755},
  };
  for (const TickPixels& t : rows) {
    SCOPED_TRACE(t.name);
    for (int x = t.left; x <= t.right; ++x) {
      EXPECT_TRUE(ColumnIs(image, x, t.y1, t.y2, kBlack));
      EXPECT_EQ(PixelAt(image, x, t.y1 - 1), kWhite);
      EXPECT_EQ(PixelAt(image, x, t.y2 + 1), kWhite);
    }
    EXPECT_TRUE(ColumnIs(image, t.left - 1, t.y1, 149, kWhite));
    EXPECT_TRUE(ColumnIs(image, t.right + 1, 151, t.y2, kWhite));
  }
  // Nothing after the last day.
  EXPECT_TRUE(ColumnIs(image, 763, 140, 149, kWhite));
}

TEST_F(ChartPixels, TodayMarkerIsMagentaFrom10To290) {
  const QImage& image = canvas_.Image();
  EXPECT_TRUE(ColumnIs(image, 155, 10, 290, kMagenta));
  EXPECT_EQ(PixelAt(image, 155, 9), kWhite);
  EXPECT_EQ(PixelAt(image, 155, 291), kWhite);
  EXPECT_EQ(PixelAt(image, 154, 100), kWhite);
  EXPECT_EQ(PixelAt(image, 156, 100), kWhite);
  EXPECT_EQ(CountOf(image, kMagenta), 281);
}

TEST_F(ChartPixels, LegendTextStaysInItsLine) {
  const QImage& image = canvas_.Image();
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
  DrawCycleCurves(canvas, 150, first, 90, first - c.days, first - c.days, ChartMode::OneCycle,
                  c.cycle);
  const QImage& image = canvas.Image();
  EXPECT_EQ(PixelAt(image, 43, c.y), kGreen);
  EXPECT_EQ(PixelAt(image, 43, c.clearY), kWhite);
  EXPECT_EQ(PixelAt(image, 41, c.y), kWhite) << "nothing left of day index 1";
  EXPECT_EQ(CountOf(image, kBlue), 0) << "them covers you exactly";
}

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
  const QImage drawn = canvas.Image();
  ASSERT_LT(CountOf(drawn, kWhite), kWidth * kHeight);
  ASSERT_GT(CountOf(drawn, kRed), 0);

  // The pen is still 2 pixels wide and red here.
  ClearChart(canvas, kWidth, kHeight);
  EXPECT_EQ(CountOf(canvas.Image(), kWhite), kWidth * kHeight);
  EXPECT_GT(CountOf(drawn, kRed), 0) << "a copy taken earlier keeps what it showed";
}

TEST(QImageCanvas, ImageShowsTextDrawnJustBefore) {
  QImageCanvas canvas(200, 40);
  canvas.SetFontColor(kBlue);
  canvas.DrawTextAt(5, 5, "Intellectual");
  const QImage first = canvas.Image();
  EXPECT_GT(CountOf(first, kBlue), 0);
  // Drawing on after a copy leaves the copy as it was.
  canvas.SetFontColor(kRed);
  canvas.DrawTextAt(5, 5, "Intellectual");
  EXPECT_EQ(CountOf(first, kRed), 0);
  EXPECT_GT(CountOf(canvas.Image(), kRed), 0);
}

}  // namespace
}  // namespace oscivant
