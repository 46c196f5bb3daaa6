/*
 * Checks the drawing of a three-month chart by having the drawing functions paint on a
 * RecordingCanvas and reading back what it logged: ops, every call in order, and strokes and
 * texts, the lines and captions with the pen or font state they were drawn in. The tests run from
 * background (white area, axis, day ticks, today marker, legend) through single curve points and
 * whole curves to the CanvasChartStages wrapper and the way back from an x to a day. Expected
 * positions are literal pixels, nearly all resting on one rule: day index i, counted from 1, lies
 * at x = 35 + 8 * i.
 */
#include "chart/chart_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "calc/calendar.h"
#include "calc/chart_window.h"
#include "tests/support/recording_canvas.h"

namespace oscivant::tests {
namespace {

constexpr std::int32_t kWidth = kChartSize.width;
constexpr std::int32_t kHeight = kChartSize.height;

// The axis is black too, so colour alone would not tell it from a tick; its equal y values rule it
// out here. The second condition also drops strokes of no length.
bool IsVertical(const Stroke& s) { return s.x1 == s.x2 && s.y1 != s.y2; }

// The tick strokes: vertical, black, in drawing order.
std::vector<Stroke> Ticks(const RecordingCanvas& canvas) {
  // The magenta today marker is vertical as well and is left out by its colour. A tick wrongly
  // drawn in magenta would therefore be missing from this list, which the marker test relies on
  // when it counts ticks.
  std::vector<Stroke> ticks;
  for (const Stroke& s : canvas.strokes)
    if (IsVertical(s) && s.color == kBlack) ticks.push_back(s);
  return ticks;
}

void DrawBackground(RecordingCanvas& canvas, const ChartWindow& w, ChartMode mode,
                    std::int32_t width = kWidth, std::int32_t height = kHeight) {
  // Passes on the window's own day count, month starts and today index, so a test picks all three
  // through the date it gives ComputeChartWindow.
  DrawChartBackground(canvas, width, height, w.DayCount, w.MonthStarts, w.TodayIndex, mode);
}

TEST(ChartBackground, ClearsTheWholeChartWhiteFirst) {
  RecordingCanvas canvas;
  DrawBackground(canvas, ComputeChartWindow(2023, 1, 15), ChartMode::YourCycles);
  // Guards the three index reads below. The order matters: both colours are set before the
  // rectangle, so neither can be left over from an earlier chart.
  ASSERT_GE(canvas.ops.size(), 3u);
  EXPECT_EQ(canvas.ops[0], (Op{OpKind::SetPenColor, kWhite}));
  EXPECT_EQ(canvas.ops[1], (Op{OpKind::SetFillColor, kWhite}));
  EXPECT_EQ(canvas.ops[2], (Op{OpKind::DrawRectangle, 0, 0, kWidth, kHeight}));
}

TEST(ChartBackground, AxisIsOneBlackPixelLineAcrossThePlot) {
  RecordingCanvas canvas;
  canvas.SetPenWidth(2);  // what the curves of a previous chart leave
  canvas.SetPenColor(kRed);
  // Forgets the two setup calls but leaves the pen wide and red, so the axis comes out thin and
  // black only if the background sets both itself.
  canvas.ops.clear();
  DrawBackground(canvas, ComputeChartWindow(2023, 1, 15), ChartMode::YourCycles);
  ASSERT_FALSE(canvas.strokes.empty());
  // The axis is expected to be the very first line drawn, before any tick.
  const Stroke& axis = canvas.strokes.front();
  EXPECT_EQ(axis.x1, 25);
  EXPECT_EQ(axis.y1, 150);
  EXPECT_EQ(axis.x2, 775);
  EXPECT_EQ(axis.y2, 150);
  EXPECT_EQ(axis.width, 1);
  EXPECT_EQ(axis.color, kBlack);
}

// A January-March window of a common year, tick by tick.
TEST(ChartBackground, TicksOfJanuaryToMarch) {
  RecordingCanvas canvas;
  DrawBackground(canvas, ComputeChartWindow(2023, 1, 15), ChartMode::YourCycles);
  const std::vector<Stroke> ticks = Ticks(canvas);

  struct Row {
    const char* what;
    std::int32_t x, y1, y2, width;
  };
  // x follows from the day's index in the window: 1 February is day 32, so 35 + 8 * 32 = 291, and
  // 1 March is day 31 + 28 + 1 = 60, so 515. The y pairs reach 10, 6 or 3 pixels to each side of
  // the axis at 150.
  const Row rows[] = {
      {"1 January", 43, 140, 160, 2},    {"1 February", 291, 140, 160, 2},
      {"1 March", 515, 140, 160, 2},     {"10 January", 115, 144, 156, 1},
      {"20 January", 195, 144, 156, 1},  {"10 February", 363, 144, 156, 1},
      {"20 February", 443, 144, 156, 1}, {"10 March", 587, 144, 156, 1},
      {"20 March", 667, 144, 156, 1},    {"2 January", 51, 147, 153, 1},
      {"30 January", 275, 147, 153, 1},  {"31 January", 283, 147, 153, 1},
      {"28 February", 507, 147, 153, 1}, {"30 March", 747, 147, 153, 1},
      {"31 March", 755, 147, 153, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto it =
        std::find_if(ticks.begin(), ticks.end(), [&](const Stroke& s) { return s.x1 == row.x; });
    ASSERT_NE(it, ticks.end());
    EXPECT_EQ(it->y1, row.y1);
    EXPECT_EQ(it->y2, row.y2);
    EXPECT_EQ(it->width, row.width);
  }
  // back() on an empty vector is undefined, hence the fatal check first.
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(ticks.back().x1, 755) << "the last tick is 31 March";
}

struct WindowCase {
  // Becomes the suffix of the test's name, so googletest needs it to be unique within the suite
  // and made of letters, digits and underscores.
  const char* name;
  std::uint16_t year, month;
  // A tick whose x is in neither this set nor mediumXs is expected to be short, so a month start
  // or a 10th left out of a row makes the test fail.
  std::set<std::int32_t> longXs;
  std::set<std::int32_t> mediumXs;
  std::int32_t lastX;
};

class TickWindows : public ::testing::TestWithParam<WindowCase> {};

// One tick per day, left to right; long at month starts, medium on the 10th
// and 20th, short on every other day including the 30th and 31st.
TEST_P(TickWindows, EveryDayHasTheTickOfItsDayOfMonth) {
  const WindowCase& c = GetParam();
  RecordingCanvas canvas;
  DrawBackground(canvas, ComputeChartWindow(c.year, c.month, 15), ChartMode::OneCycle);
  const std::vector<Stroke> ticks = Ticks(canvas);
  // Turns the last tick's x back into its day index, which is also the number of days: (755 - 35)
  // / 8 = 90 and (771 - 35) / 8 = 92. Being fatal, it also keeps the back() at the end off an
  // empty list.
  ASSERT_EQ(static_cast<std::int32_t>(ticks.size()), (c.lastX - 35) / 8);
  std::int32_t x = 43;
  for (const Stroke& t : ticks) {
    SCOPED_TRACE(::testing::Message() << "tick at x " << t.x1);
    EXPECT_EQ(t.x1, x);
    if (c.longXs.count(x)) {
      EXPECT_EQ(t.width, 2);
      EXPECT_EQ(t.y1, 140);
      EXPECT_EQ(t.y2, 160);
    } else if (c.mediumXs.count(x)) {
      EXPECT_EQ(t.width, 1);
      EXPECT_EQ(t.y1, 144);
      EXPECT_EQ(t.y2, 156);
    } else {
      EXPECT_EQ(t.width, 1);
      EXPECT_EQ(t.y1, 147);
      EXPECT_EQ(t.y2, 153);
    }
    // Stepping by 8 from 43 makes a skipped, doubled or misplaced day fail at its own position,
    // which the count alone would not show.
    x += 8;
  }
  EXPECT_EQ(ticks.back().x1, c.lastX);
}

// The four windows differ in where their months begin. With 29 days in February, 1 March is day 30
// at x 275 and 1 April day 61 at 523; with 30 days in November, 1 December is day 31 at 283 and 1
// January day 62 at 531.
INSTANTIATE_TEST_SUITE_P(
    Windows, TickWindows,
    ::testing::Values(
        WindowCase{"JanuaryToMarchCommonYear",
                   2023,
                   1,
                   {43, 291, 515},
                   {115, 195, 363, 443, 587, 667},
                   755},
        WindowCase{"FebruaryToAprilLeapYear",
                   2024,
                   2,
                   {43, 275, 523},
                   {115, 195, 347, 427, 595, 675},
                   755},
        WindowCase{
            "NovemberToJanuary", 2023, 11, {43, 283, 531}, {115, 195, 355, 435, 603, 683}, 771},
        WindowCase{
            "JulyToSeptember", 2023, 7, {43, 291, 539}, {115, 195, 363, 443, 611, 691}, 771}),
    [](const auto& info) { return std::string(info.param.name); });

struct TodayCase {
  const char* name;
  std::uint16_t day;
  std::int32_t x;
  // Width of the day's ordinary tick, not of the marker: 2 only when today is the first of a
  // month, the case where the pen must be narrowed before the marker is drawn.
  std::int32_t tickWidth;
};

class TodayMarker : public ::testing::TestWithParam<TodayCase> {};

// The marker lies over its own day's tick, and the ticks after it are black.
TEST_P(TodayMarker, FollowsItsTickAndSetsThePenBackToBlack) {
  const TodayCase& c = GetParam();
  RecordingCanvas canvas;
  DrawBackground(canvas, ComputeChartWindow(2023, 1, c.day), ChartMode::YourCycles);

  const auto& ops = canvas.ops;
  // The marker is a vertical line at the same x, so this finds the tick only because the tick is
  // drawn first. The axis cannot match, as its two x values differ.
  auto tick = std::find_if(ops.begin(), ops.end(), [&](const Op& op) {
    return op.kind == OpKind::DrawLine && op.a == c.x && op.c == c.x;
  });
  ASSERT_NE(tick, ops.end());
  // The tick and the four calls after it are read by index below, so at least five must remain.
  ASSERT_GE(std::distance(tick, ops.end()), 5);
  // The narrowing is expected on every day, also after a tick that was already 1 wide.
  EXPECT_EQ(tick[1], (Op{OpKind::SetPenWidth, 1}));
  EXPECT_EQ(tick[2], (Op{OpKind::SetPenColor, kMagenta}));
  EXPECT_EQ(tick[3], (Op{OpKind::DrawLine, c.x, 10, c.x, 290}));
  EXPECT_EQ(tick[4], (Op{OpKind::SetPenColor, kBlack}));

  std::vector<Stroke> marker;
  for (const Stroke& s : canvas.strokes)
    if (s.color == kMagenta) marker.push_back(s);
  ASSERT_EQ(marker.size(), 1u) << "one marker per chart";
  EXPECT_EQ(marker[0].width, 1);

  const std::vector<Stroke> ticks = Ticks(canvas);
  auto own = std::find_if(ticks.begin(), ticks.end(), [&](const Stroke& s) { return s.x1 == c.x; });
  ASSERT_NE(own, ticks.end());
  EXPECT_EQ(own->width, c.tickWidth);
  // January to March 2023 has 31 + 28 + 31 = 90 days. Had the pen stayed magenta after the marker,
  // Ticks would have dropped every day after today.
  EXPECT_EQ(ticks.size(), 90u) << "every later tick is still black";
}

INSTANTIATE_TEST_SUITE_P(Days, TodayMarker,
                         ::testing::Values(TodayCase{"First", 1, 43, 2},
                                           TodayCase{"Fifteenth", 15, 155, 1},
                                           TodayCase{"Twentieth", 20, 195, 1},
                                           TodayCase{"ThirtyFirst", 31, 283, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LegendCase {
  const char* name;
  ChartMode mode;
  std::vector<Text> texts;
};

class Legend : public ::testing::TestWithParam<LegendCase> {};

TEST_P(Legend, TextsPositionsAndColours) {
  RecordingCanvas canvas;
  canvas.SetFontColor(kMagenta);  // a leftover colour must not leak into the caption
  DrawBackground(canvas, ComputeChartWindow(2023, 1, 15), GetParam().mode);
  EXPECT_EQ(canvas.texts, GetParam().texts);
  // The legend comes last, after every line.
  auto lastLine = std::find_if(canvas.ops.rbegin(), canvas.ops.rend(),
                               [](const Op& op) { return op.kind == OpKind::DrawLine; });
  auto firstText = std::find_if(canvas.ops.begin(), canvas.ops.end(),
                                [](const Op& op) { return op.kind == OpKind::DrawTextAt; });
  // base() of a reverse iterator points one past its element, so the left side is the last line's
  // index plus 1. With the + 1 on the right, the check says that the last line's index is below
  // the first text's.
  EXPECT_LT(std::distance(canvas.ops.begin(), lastLine.base()),
            std::distance(canvas.ops.begin(), firstText) + 1);
}

const std::vector<Text> kCyclesLegend{{25, 320, "Cycles: ", kBlack},
                                      {70, 320, "Physical", kGreen},
                                      {121, 320, "Intellectual", kBlue},
                                      {188, 320, "Emotional", kRed}};

INSTANTIATE_TEST_SUITE_P(
    Modes, Legend,
    ::testing::Values(LegendCase{"YourCycles", ChartMode::YourCycles, kCyclesLegend},
                      LegendCase{"TheirCycles", ChartMode::TheirCycles, kCyclesLegend},
                      LegendCase{"OneCycle",
                                 ChartMode::OneCycle,
                                 {{25, 320, "Cycle: ", kBlack},
                                  {65, 320, "You", kBlue},
                                  {93, 320, "Them", kGreen}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The room each text has before the next one on its line: what the legend
// font is chosen by.
TEST(LegendRooms, AreTheGapsBetweenTheFixedOffsets) {
  // Each room is the next caption's x minus the caption's own: 70 - 25 = 45 for "Cycles: ", 121 -
  // 70 = 51 for "Physical", 93 - 65 = 28 for "You". "Emotional" and "Them" end their lines and
  // have no next caption, which leaves five.
  const std::vector<LegendRoom> rooms = LegendRooms();
  ASSERT_EQ(rooms.size(), 5u);
  const struct {
    std::string_view text;
    std::int32_t room;
  } expected[] = {
      {"Cycles: ", 45}, {"Physical", 51}, {"Intellectual", 67}, {"Cycle: ", 40}, {"You", 28}};
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    EXPECT_EQ(rooms[i].text, expected[i].text);
    EXPECT_EQ(rooms[i].room, expected[i].room) << expected[i].text;
  }
}

// The axis, marker and legend follow the chart size; the days do not.
TEST(ChartBackground, GeometryFollowsTheChartSize) {
  RecordingCanvas canvas;
  // Today is 1 January, so the marker shares x 43 with the first tick. That x stays put in the
  // larger chart, while the marker's lower end moves from 290 to 390 and the legend from y 320 to
  // 420.
  DrawBackground(canvas, ComputeChartWindow(2023, 1, 1), ChartMode::OneCycle, 1000, 450);
  EXPECT_EQ(canvas.ops[2], (Op{OpKind::DrawRectangle, 0, 0, 1000, 450}));
  const Stroke& axis = canvas.strokes.front();
  EXPECT_EQ(axis.y1, 200);
  EXPECT_EQ(axis.x2, 975);
  const std::vector<Stroke> ticks = Ticks(canvas);
  EXPECT_EQ(ticks.front().x1, 43);
  EXPECT_EQ(ticks.front().y1, 190);
  EXPECT_EQ(ticks.front().y2, 210);
  EXPECT_TRUE(std::any_of(canvas.strokes.begin(), canvas.strokes.end(), [](const Stroke& s) {
    return s.color == kMagenta && s.x1 == 43 && s.y1 == 10 && s.y2 == 390;
  }));
  ASSERT_FALSE(canvas.texts.empty());
  EXPECT_EQ(canvas.texts.front().y, 420);
}

TEST(ClearChart, PaintsTheGivenAreaWhite) {
  RecordingCanvas canvas;
  ClearChart(canvas, 640, 200);
  const std::vector<Op> expected{{OpKind::SetPenColor, kWhite},
                                 {OpKind::SetFillColor, kWhite},
                                 {OpKind::DrawRectangle, 0, 0, 640, 200}};
  EXPECT_EQ(canvas.ops, expected);
}

// ---- Curves ----

struct PointCase {
  const char* cycle;
  std::int32_t days;
  // Distance from the axis at 150 is 130 times the cycle's value. "Physical" after 1 day is sin(2
  // pi / 23) = 0.27, about 35 pixels up, so 115; "Intellectual" after 12000 days is 21 days into
  // its 33, value -0.756, so 248.
  std::int32_t y;
};

class PlotPoint : public ::testing::TestWithParam<PointCase> {};

TEST_P(PlotPoint, FirstDayOnlyMovesThePen) {
  const PointCase& c = GetParam();
  RecordingCanvas canvas;
  // Values no chart point has: they must not show up in the recorded calls, and both must be
  // overwritten with the new point for the next day to start from.
  std::int32_t lastX = -7, lastY = -7;
  PlotCyclePoint(canvas, c.cycle, 1, c.days, 35, 8, 10, 150, kRed, lastX, lastY);
  const std::vector<Op> expected{{OpKind::SetPenColor, kRed}, {OpKind::MovePenTo, 43, c.y}};
  EXPECT_EQ(canvas.ops, expected);
  EXPECT_EQ(lastX, 43);
  EXPECT_EQ(lastY, c.y);
}

TEST_P(PlotPoint, LaterDayJoinsTheLastPoint) {
  const PointCase& c = GetParam();
  RecordingCanvas canvas;
  // Day 91 lies at 35 + 8 * 91 = 763; the y of 33 is arbitrary. Both must come back in the
  // MovePenTo, since a later day returns to the last point itself instead of relying on where the
  // canvas pen was left.
  std::int32_t lastX = 763, lastY = 33;
  PlotCyclePoint(canvas, c.cycle, 92, c.days, 35, 8, 10, 150, kGreen, lastX, lastY);
  const std::vector<Op> expected{
      {OpKind::SetPenColor, kGreen}, {OpKind::MovePenTo, 763, 33}, {OpKind::DrawLineTo, 771, c.y}};
  EXPECT_EQ(canvas.ops, expected);
  EXPECT_EQ(lastX, 771);
  EXPECT_EQ(lastY, c.y);
}

// Known cycle values: 1 lies at y 20, 0 on the axis, -1 at y 280.
INSTANTIATE_TEST_SUITE_P(KnownValues, PlotPoint,
                         ::testing::Values(PointCase{"Emotional", 7, 20},
                                           PointCase{"Emotional", 14, 150},
                                           PointCase{"Emotional", 21, 280},
                                           PointCase{"Physical", 1, 115},
                                           PointCase{"Intellectual", 12000, 248}),
                         [](const auto& info) {
                           return std::string(info.param.cycle) + std::to_string(info.param.days);
                         });

// A curve is a run of strokes each starting where the one before ended.
std::vector<std::vector<Stroke>> Curves(const std::vector<Stroke>& strokes) {
  std::vector<std::vector<Stroke>> curves;
  for (const Stroke& s : strokes) {
    // The empty check must come first, as back() is read after it. Two curves in the same colour
    // are still told apart, because the next one starts again at the window's first day. No curve
    // is ever left empty, since the stroke is pushed right after a new one is opened.
    if (curves.empty() || curves.back().back().x2 != s.x1 || curves.back().back().y2 != s.y1 ||
        !(curves.back().back().color == s.color))
      curves.emplace_back();
    curves.back().push_back(s);
  }
  return curves;
}

const DayNo kFirstDay = DayNumber(2023, 1, 1);
constexpr std::int32_t kDayCount = 90;

struct CurvesCase {
  const char* name;
  ChartMode mode;
  std::uint32_t cycle;
  // Day index 1 is the window's first day itself, so this is exactly the day count behind the
  // curve's first point: 1 gives 115 for the physical curve, the value PlotPoint checks.
  std::int32_t youDays;   // days from your birth to the window's first day
  std::int32_t themDays;  // the same for them
  std::vector<Color> colors;
  // Needs as many entries as colors: the test checks the number of curves against colors only and
  // then indexes both lists by curve.
  std::vector<std::int32_t> firstYs;  // y of each curve at day index 1
};

class CycleCurves : public ::testing::TestWithParam<CurvesCase> {};

TEST_P(CycleCurves, OnePolylinePerCurveInDrawingOrder) {
  const CurvesCase& c = GetParam();
  RecordingCanvas canvas;
  DrawCycleCurves(canvas, 150, kFirstDay, kDayCount, kFirstDay - c.youDays, kFirstDay - c.themDays,
                  c.mode, c.cycle);
  ASSERT_FALSE(canvas.ops.empty());
  EXPECT_EQ(canvas.ops.front(), (Op{OpKind::SetPenWidth, 2}));

  const auto curves = Curves(canvas.strokes);
  ASSERT_EQ(curves.size(), c.colors.size());
  for (std::size_t k = 0; k < curves.size(); ++k) {
    SCOPED_TRACE(::testing::Message() << "curve " << k + 1);
    const auto& curve = curves[k];
    // 90 daily points are joined by 89 strokes, since the first day only moves the pen.
    EXPECT_EQ(curve.size(), static_cast<std::size_t>(kDayCount - 1));
    EXPECT_EQ(curve.front().x1, 43);
    EXPECT_EQ(curve.front().y1, c.firstYs[k]);
    EXPECT_EQ(curve.back().x2, 35 + 8 * kDayCount);
    for (const Stroke& s : curve) {
      EXPECT_EQ(s.x2 - s.x1, 8) << "a segment joins two neighbouring days only";
      EXPECT_EQ(s.width, 2);
      EXPECT_EQ(s.color, c.colors[k]);
      EXPECT_TRUE(s.y1 >= 20 && s.y1 <= 280 && s.y2 >= 20 && s.y2 <= 280);
    }
  }
  EXPECT_EQ(canvas.penWidth, 2);
  EXPECT_EQ(canvas.penColor, c.colors.back()) << "the canvas keeps the last curve's colour";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CycleCurves,
    ::testing::Values(
        // Your physical curve starts 1 day after your birth; their 7 days
        // would put the emotional curve at the top, which must not show.
        CurvesCase{"YourCyclesFromYourBirth",
                   ChartMode::YourCycles,
                   0,
                   1,
                   7,
                   {kGreen, kBlue, kRed},
                   {115, 125, 121}},
        CurvesCase{"TheirCyclesFromTheirBirth",
                   ChartMode::TheirCycles,
                   0,
                   1,
                   7,
                   {kGreen, kBlue, kRed},
                   {28, 24, 20}},
        CurvesCase{"OnePhysical", ChartMode::OneCycle, 1, 1, 23, {kBlue, kGreen}, {115, 150}},
        CurvesCase{
            "OneIntellectual", ChartMode::OneCycle, 2, 12000, 33, {kBlue, kGreen}, {248, 150}},
        CurvesCase{"OneEmotional", ChartMode::OneCycle, 3, 7, 21, {kBlue, kGreen}, {20, 280}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CycleCurves, YourCyclesAndTheirCyclesSwapTheBirthDates) {
  const DayNo a = DayNumber(1985, 3, 14);
  const DayNo b = DayNumber(1990, 11, 2);
  RecordingCanvas your, their;
  // Swapping the mode and the two births together must leave every call the same. The third
  // drawing below changes only the mode against the second, so the equality cannot come from
  // births being ignored.
  DrawCycleCurves(your, 150, kFirstDay, kDayCount, a, b, ChartMode::YourCycles, 0);
  DrawCycleCurves(their, 150, kFirstDay, kDayCount, b, a, ChartMode::TheirCycles, 0);
  EXPECT_EQ(your.ops, their.ops);
  RecordingCanvas other;
  DrawCycleCurves(other, 150, kFirstDay, kDayCount, b, a, ChartMode::YourCycles, 0);
  EXPECT_NE(your.ops, other.ops) << "the birth date must matter";
}

TEST(CycleCurves, EqualBirthDatesDrawThemExactlyOverYou) {
  const DayNo birth = DayNumber(1985, 3, 14);
  RecordingCanvas canvas;
  DrawCycleCurves(canvas, 150, kFirstDay, kDayCount, birth, birth, ChartMode::OneCycle, 2);
  const auto curves = Curves(canvas.strokes);
  ASSERT_EQ(curves.size(), 2u);
  ASSERT_EQ(curves[0].size(), curves[1].size());
  for (std::size_t i = 0; i < curves[0].size(); ++i) {
    EXPECT_EQ(curves[0][i].y1, curves[1][i].y1);
    EXPECT_EQ(curves[0][i].y2, curves[1][i].y2);
  }
}

TEST(CycleCurves, NinetyTwoDayWindowEndsAtTheLastDay) {
  RecordingCanvas canvas;
  // 92 days is the longest run three consecutive months can have; its last point lies at 35 + 8 *
  // 92 = 771.
  DrawCycleCurves(canvas, 150, kFirstDay, 92, kFirstDay - 100, kFirstDay - 200, ChartMode::OneCycle,
                  1);
  const auto curves = Curves(canvas.strokes);
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_EQ(curves[0].back().x2, 771);
  EXPECT_EQ(curves[1].back().x2, 771);
}

// The stages take the axis from the chart size and the window's first day.
TEST(CanvasChartStages, CurvesUseTheAxisOfTheChartSize) {
  RecordingCanvas canvas;
  CanvasChartStages stages(canvas);
  const ChartWindow window = ComputeChartWindow(2023, 1, 15);
  // Seven days is a quarter of the emotional period of 28, hence value 1, and 14 days is half of
  // it, hence 0. The peak stays at y 20 while the axis drops from 150 to 200, so the curve's
  // height grows from 130 to 180 pixels.
  stages.DrawCycleCurves(1000, 450, window, window.FirstDay - 7, window.FirstDay - 14,
                         ChartMode::OneCycle, 3);
  const auto curves = Curves(canvas.strokes);
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_EQ(curves[0].front().y1, 20) << "value 1 with the axis at 200";
  EXPECT_EQ(curves[1].front().y1, 200) << "value 0 lies on the axis";
}

TEST(CanvasChartStages, BackgroundDrawsTheWindowOfTheRun) {
  const ChartWindow window = ComputeChartWindow(2024, 2, 29);
  RecordingCanvas direct, staged;
  DrawBackground(direct, window, ChartMode::TheirCycles);
  CanvasChartStages stages(staged);
  stages.DrawChartBackground(kWidth, kHeight, window, ChartMode::TheirCycles);
  // Equal calls show that the stage hands over the window's fields unchanged. The check after it
  // makes sure that a marker was drawn at all, on day 29 at x 267.
  EXPECT_EQ(staged.ops, direct.ops);
  EXPECT_TRUE(std::any_of(staged.strokes.begin(), staged.strokes.end(), [](const Stroke& s) {
    return s.color == kMagenta && s.x1 == 35 + 8 * 29;
  }));
}

TEST(CycleCurves, AOneCycleChartOfNoCycleStopsTheProgram) {
#ifdef NDEBUG
  GTEST_SKIP() << "assertions are compiled out of this build";
#else
  // The values just outside the valid cycles 1 to 3. In the other modes the cycle number is not
  // used, so 0 passes below and gives three curves.
  for (const std::uint32_t cycle : {0u, 4u}) {
    SCOPED_TRACE(cycle);
    EXPECT_DEATH(CurvesOfChart(ChartMode::OneCycle, cycle, 0, 0), "cycle");
  }
  EXPECT_EQ(CurvesOfChart(ChartMode::TheirCycles, 0, 0, 0).size(), 3u);
#endif
}

TEST(DayIndexAt, EachDayOwnsTheEightColumnsAroundItsTickAndNothingBeyondTheWindow) {
  struct Case {
    std::int32_t x;
    std::int32_t dayCount;
    std::optional<std::int32_t> index;
  };
  // An x belongs to the nearest tick, a tie going to the right: 47 is 4 pixels from both 43 and 51
  // and gives day 2. Day 92 thus ends at 774, and 775 would be day 93. In a window of 89 days the
  // same 774 is past the end, while 747 is exactly its last tick.
  const std::vector<Case> cases = {
      {0, 92, std::nullopt},
      {38, 92, std::nullopt},
      {39, 92, 1},
      {43, 92, 1},
      {46, 92, 1},
      {47, 92, 2},
      {51, 92, 2},
      {771, 92, 92},
      {774, 92, 92},
      {775, 92, std::nullopt},
      {774, 89, std::nullopt},
      {747, 89, 89},
      {799, 92, std::nullopt},
      {-5, 92, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("x " + std::to_string(c.x) + " of " + std::to_string(c.dayCount) + " days");
    EXPECT_EQ(DayIndexAt(c.x, c.dayCount), c.index);
  }
  // Every tick is its own day's.
  const PlotGeometry g;
  for (std::int32_t i = 1; i <= 92; ++i) {
    EXPECT_EQ(DayIndexAt(DayX(i, g.DayOriginX, g.DayStepX), 92), i);
  }
}

}  // namespace
}  // namespace oscivant::tests
