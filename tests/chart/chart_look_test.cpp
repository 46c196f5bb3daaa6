// The chart's looks as data: the colour-blind palette against simulated
// dichromacy and the contrast rules, the simulation and the colour
// difference against published figures, the names of the palettes, and the
// drawing following a look on the recording canvas.
#include "chart/chart_look.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/calendar.h"
#include "calc/chart_window.h"
#include "chart/chart_drawing.h"
#include "chart/color_contrast.h"
#include "tests/chart/colour_vision.h"
#include "tests/support/recording_canvas.h"

namespace oscivant::tests {
namespace {

// Pairs from the test data Sharma, Wu and Dalal published with their
// CIEDE2000 paper.
TEST(ColourVision, DeltaE2000MatchesThePublishedPairs) {
  const struct {
    Lab p, q;
    double expected;
  } pairs[] = {
      {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
      {{50, 0, 0}, {50, -1, 2}, 2.3669},
      {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
      {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
      {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
      {{2.0776, 0.0795, -1.135}, {0.9033, -0.0636, -0.5514}, 0.9082},
  };
  for (const auto& t : pairs) {
    EXPECT_NEAR(DeltaE2000(t.p, t.q), t.expected, 1e-4) << t.p.l << " " << t.p.a << " " << t.p.b;
    EXPECT_NEAR(DeltaE2000(t.q, t.p), t.expected, 1e-4) << "symmetric";
  }
}

// Greys look the same to every reader, and the standard green and red, a
// pair that differs in hue alone, collapse to nearly one luminance for
// protanopia and deuteranopia while tritanopia keeps them apart.
TEST(ColourVision, TheSimulationKeepsGreysAndMergesGreenAndRedForRedGreenDichromats) {
  for (const Vision& v : kVisions) {
    SCOPED_TRACE(std::string(v.name));
    for (const Color grey : {kWhite, Color{0x80, 0x80, 0x80}, kBlack}) {
      const Linear seen = Simulate(grey, v);
      const double channel = LinearChannel(grey.r);
      for (const double c : seen) EXPECT_NEAR(c, channel, 1e-5);
    }
  }
  const struct {
    const Vision& vision;
    double contrast;  // of the simulated luminances, WCAG's way
    double difference;
  } cases[] = {
      {kVisions[0], 1.28, 72.2},
      {kVisions[1], 1.34, 7.7},
      {kVisions[2], 1.69, 15.7},
      {kVisions[3], 1.28, 61.3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.vision.name));
    const double a = Luminance(Simulate(kGreen, c.vision));
    const double b = Luminance(Simulate(kRed, c.vision));
    EXPECT_NEAR((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05), c.contrast, 0.01);
    EXPECT_NEAR(SeenDifference(kGreen, kRed, c.vision), c.difference, 0.1);
  }
}

// The colours a chart or the window shows side by side, named for failures.
struct Shown {
  const char* role;
  Color color;
};
struct Group {
  const char* name;
  std::vector<Shown> colours;
};

std::vector<Group> GroupsOf(const Palette& p) {
  return {
      {"three cycles' chart",
       {{"background", p.background},
        {"axis", p.axis},
        {"today", p.marker},
        {"physical", p.cycles[1]},
        {"intellectual", p.cycles[2]},
        {"emotional", p.cycles[3]}}},
      {"one cycle's chart",
       {{"background", p.background},
        {"axis", p.axis},
        {"today", p.marker},
        {"you", p.persons[1]},
        {"them", p.persons[2]}}},
      {"bars",
       {{"physical", p.figures[0]},
        {"intellectual", p.figures[1]},
        {"emotional", p.figures[2]},
        {"average", p.figures[3]}}},
  };
}

// The least difference any reader sees between two colours of one group.
struct Closest {
  double difference = 1e9;
  std::string where;
};
Closest ClosestPair(const Palette& palette) {
  Closest closest;
  for (const Group& g : GroupsOf(palette)) {
    for (std::size_t i = 0; i < g.colours.size(); ++i) {
      for (std::size_t j = i + 1; j < g.colours.size(); ++j) {
        for (const Vision& v : kVisions) {
          const double d = SeenDifference(g.colours[i].color, g.colours[j].color, v);
          if (d < closest.difference) {
            closest = {d, std::string(g.name) + ": " + g.colours[i].role + " and " +
                              g.colours[j].role + " in " + std::string(v.name)};
          }
        }
      }
    }
  }
  return closest;
}

// A CIEDE2000 difference of 20 is about that of the standard palette's
// closest hues for normal vision in the worst dichromacy the palette must
// survive; well above the 2 to 5 of a barely noticeable one.
constexpr double kApart = 20;

TEST(ColourBlindPalette, EveryPairShownTogetherStaysApartForEveryReader) {
  const Closest closest = ClosestPair(kColourBlindPalette);
  EXPECT_GE(closest.difference, kApart) << closest.where;
  // The check tells the palettes apart: the standard one merges green and red.
  const Closest standard = ClosestPair(kStandardPalette);
  EXPECT_LT(standard.difference, kApart) << standard.where;
}

TEST(ColourBlindPalette, WordsCurvesAndBarsKeepTheirContrast) {
  const Palette& p = kColourBlindPalette;
  const Color silver{192, 192, 192};  // the window's face, around the bars' frames
  const struct {
    const char* role;
    Color color, background;
    double least;
  } cases[] = {
      {"caption", p.caption, p.background, 4.5},
      {"physical word", p.cycles[1], p.background, 4.5},
      {"intellectual word", p.cycles[2], p.background, 4.5},
      {"emotional word", p.cycles[3], p.background, 4.5},
      {"you word", p.persons[1], p.background, 4.5},
      {"them word", p.persons[2], p.background, 4.5},
      {"axis", p.axis, p.background, 3},
      {"ticks", p.ticks, p.background, 3},
      {"today", p.marker, p.background, 3},
      {"physical bar", p.figures[0], silver, 3},
      {"intellectual bar", p.figures[1], silver, 3},
      {"emotional bar", p.figures[2], silver, 3},
      {"average bar", p.figures[3], silver, 3},
      {"physical bar in its frame", p.figures[0], kWhite, 3},
      {"emotional bar in its frame", p.figures[2], kWhite, 3},
  };
  for (const auto& c : cases) EXPECT_GE(ContrastRatio(c.color, c.background), c.least) << c.role;
  // What the look fixes: the standard red word is below 4.5 on white.
  EXPECT_LT(ContrastRatio(kStandardPalette.cycles[3], kWhite), 4.5);
}

TEST(ChartLook, PalettesAreFoundByTheirExactName) {
  const struct {
    const char* name;
    std::optional<Palette> palette;
  } cases[] = {
      {"standard", kStandardPalette}, {"colour-blind", kColourBlindPalette},
      {"Colour-blind", std::nullopt}, {"colour blind", std::nullopt},
      {"color-blind", std::nullopt},  {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(PaletteNamed(c.name), c.palette) << c.name;
  EXPECT_EQ(ChartLook{}, LookOf(kStandardPalette, false));
  EXPECT_FALSE(ChartLook{}.Patterns());
  EXPECT_TRUE(LookOf(kStandardPalette, true).Patterns());
}

// Which steps of day index 2..9 a style draws, and which days carry a marker.
TEST(ChartLook, LineStylesCountInDaySteps) {
  const struct {
    const char* name;
    LineStyle style;
    const char* steps;    // index 2 first
    const char* markers;  // index 1 first
  } cases[] = {
      {"solid", kSolidLine, "11111111", "000000000"},
      {"dashed", kDashedLine, "10101010", "000000000"},
      {"marked", kMarkedLine, "11111111", "100100100"},
      {"two on, one off", {2, 1, 0, 0}, "11011011", "000000000"},
      {"markers of no size", {1, 0, 2, 0}, "11111111", "000000000"},
  };
  for (const auto& c : cases) {
    std::string steps, markers;
    for (std::int32_t i = 2; i <= 9; ++i) steps += StepDrawn(c.style, i) ? '1' : '0';
    for (std::int32_t i = 1; i <= 9; ++i) markers += MarkerOn(c.style, i) ? '1' : '0';
    EXPECT_EQ(steps, c.steps) << c.name;
    EXPECT_EQ(markers, c.markers) << c.name;
  }
}

constexpr std::int32_t kWidth = 800;
constexpr std::int32_t kHeight = 350;

RecordingCanvas Drawn(ChartMode mode, std::uint32_t cycle, const ChartLook& look) {
  RecordingCanvas canvas;
  CanvasChartStages stages(canvas, LegendAtFixedOffsets(), look);
  const ChartWindow window = ComputeChartWindow(2025, 3, 15);
  stages.DrawChartBackground(kWidth, kHeight, window, mode);
  stages.DrawCycleCurves(kWidth, kHeight, window, DayNumber(1990, 5, 12), DayNumber(1990, 5, 13),
                         mode, cycle);
  return canvas;
}

// Everything drawn takes its colour from the palette, and the solid lines
// of the standard look draw no sample and no marker.
TEST(ChartLook, TheDrawingTakesEveryColourFromThePalette) {
  for (const Palette& palette : kPalettes) {
    SCOPED_TRACE(std::string(palette.name));
    for (const ChartMode mode : {ChartMode::YourCycles, ChartMode::OneCycle}) {
      const bool persons = mode == ChartMode::OneCycle;
      const RecordingCanvas canvas = Drawn(mode, 3, LookOf(palette, false));
      std::vector<Color> allowed{palette.background, palette.axis, palette.ticks, palette.marker,
                                 palette.caption};
      for (std::size_t k = 1; k <= (persons ? 2u : 3u); ++k)
        allowed.push_back(persons ? palette.persons[k] : palette.cycles[k]);
      for (const Op& op : canvas.ops) {
        if (op.kind == OpKind::SetPenColor || op.kind == OpKind::SetFontColor ||
            op.kind == OpKind::SetFillColor) {
          EXPECT_NE(std::find(allowed.begin(), allowed.end(), op.color), allowed.end()) << op;
        }
      }
      ASSERT_EQ(canvas.texts.size(), persons ? 3u : 4u);
      EXPECT_EQ(canvas.texts[0].color, palette.caption);
      for (std::size_t k = 1; k < canvas.texts.size(); ++k)
        EXPECT_EQ(canvas.texts[k].color, persons ? palette.persons[k] : palette.cycles[k]);
      const auto rectangles = std::count_if(canvas.ops.begin(), canvas.ops.end(), [](const Op& op) {
        return op.kind == OpKind::DrawRectangle;
      });
      EXPECT_EQ(rectangles, 1) << "the background only";
      for (const Stroke& s : canvas.strokes)
        EXPECT_LT(s.y1, kHeight - 50) << "nothing by the legend";
    }
  }
}

// With patterns each legend word has its sample line above its start, in
// its colour and its curve's style, ending a step before the next word.
TEST(ChartLook, PatternsPutASampleOfEachLineOverItsWord) {
  const ChartLook look = LookOf(kColourBlindPalette, true);
  const std::int32_t y = kHeight - 30 - kLegendSampleAbove;
  using Spans = std::vector<std::pair<std::int32_t, std::int32_t>>;
  const struct {
    ChartMode mode;
    std::int32_t wordX;
    Color colour;
    Spans lines;    // from x to x, at y
    Spans markers;  // the squares' left and right edges
  } cases[] = {
      {ChartMode::YourCycles, 70, kTeal, {{70, 78}, {78, 86}, {86, 94}}, {}},
      {ChartMode::YourCycles, 121, kNavy, {{121, 129}, {137, 145}}, {}},
      {ChartMode::YourCycles,
       188,
       kDarkRed,
       {{188, 196}, {196, 204}, {204, 212}},
       {{185, 191}, {209, 215}}},
      // "You" has 28 pixels up to "Them": two steps.
      {ChartMode::OneCycle, 65, kNavy, {{65, 73}, {73, 81}}, {}},
      {ChartMode::OneCycle, 93, kTeal, {{93, 101}, {109, 117}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wordX);
    const RecordingCanvas canvas = Drawn(c.mode, 2, look);
    Spans lines;
    for (const Stroke& s : canvas.strokes) {
      if (s.y1 != y || s.y2 != y || s.x1 < c.wordX - 3 || s.x1 >= c.wordX + 27) continue;
      lines.push_back({s.x1, s.x2});
      EXPECT_EQ(s.color, c.colour);
      EXPECT_EQ(s.width, kCurvePenWidth);
    }
    EXPECT_EQ(lines, c.lines);
    Spans markers;
    for (const Op& op : canvas.ops) {
      if (op.kind == OpKind::DrawRectangle && op.b == y - 3 && op.d == y + 3 &&
          op.a >= c.wordX - 3 && op.a < c.wordX + 27)
        markers.push_back({op.a, op.c});
    }
    EXPECT_EQ(markers, c.markers);
  }
}

}  // namespace
}  // namespace oscivant::tests
