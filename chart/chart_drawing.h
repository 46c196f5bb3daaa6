// White background, time axis, ticks, today marker, legend and the cycle
// curves, drawn against a ChartCanvas.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/calendar.h"
#include "calc/chart_day.h"
#include "calc/chart_stages.h"
#include "calc/chart_window.h"
#include "calc/cycles.h"
#include "calc/one_based.h"
#include "chart/chart_canvas.h"
#include "chart/chart_look.h"

namespace oscivant {

struct PlotGeometry {
  std::int32_t PlotLeft = 25;
  std::int32_t PlotRight = 0;
  std::int32_t PlotTop = 0;
  std::int32_t PlotBottom = 0;
  std::int32_t AxisY = 0;
  std::int32_t LegendY = 0;
  std::int32_t DayOriginX = 35;
  std::int32_t DayStepX = 8;
};

inline constexpr std::int32_t kCurveMargin = 10;
inline constexpr std::int32_t kCurvePenWidth = 2;
// Legend words of the one-cycle chart, indexed like Person.
inline constexpr OneBasedTable<std::int32_t, 3> CycleLegendOffsets{{45, 96, 163}};
inline constexpr OneBasedTable<std::int32_t, 2> PersonLegendOffsets{{40, 68}};
inline constexpr std::string_view kCyclesCaption = "Cycles: ";
inline constexpr std::string_view kCycleCaption = "Cycle: ";

// The legend's words, English unless the layer that formats gives another
// language's.
struct LegendWords {
  std::string cyclesCaption{kCyclesCaption};
  std::string cycleCaption{kCycleCaption};
  OneBasedTable<std::string, 3> cycles = OwnedWords(CycleNames);
  OneBasedTable<std::string, 2> persons{
      {std::string(PersonWords[1].name), std::string(PersonWords[2].name)}};
  friend bool operator==(const LegendWords&, const LegendWords&) = default;
};

// One legend line: its words (the caption first), each at an x from the
// plot's left, drawn at fontPixels (0: the canvas's usual legend size).
struct LegendLine {
  std::vector<std::string> texts;
  std::vector<std::int32_t> offsets;
  std::int32_t fontPixels = 0;
  friend bool operator==(const LegendLine&, const LegendLine&) = default;
};
struct LegendLayout {
  LegendLine cycles;   // "Cycles: ", then the three cycles
  LegendLine persons;  // "Cycle: ", then you and them
  friend bool operator==(const LegendLayout&, const LegendLayout&) = default;
};

// words at the fixed offsets of the English legend.
LegendLayout LegendAtFixedOffsets(const LegendWords& words = {});

// A legend text that another text follows on the line, and the pixels from
// its x to the next one's.
struct LegendRoom {
  std::string_view text;
  std::int32_t room = 0;
};
// Every such text of both legends: the captions, "Physical", "Intellectual"
// and "You"; the last name of each line has the rest of the chart.
std::vector<LegendRoom> LegendRooms();

// Day positions stay fixed; only the axis and legend follow the size.
PlotGeometry DerivePlotGeometry(std::int32_t chartWidth, std::int32_t chartHeight);

// x of day index i, for its tick and its curve points: DayOriginX + DayStepX * i.
constexpr std::int32_t DayX(std::int32_t dayIndex, std::int32_t dayOriginX, std::int32_t dayStepX) {
  return dayOriginX + dayStepX * dayIndex;
}

// The day index (1..dayCount) whose x is nearest to x, the inverse of DayX:
// each day owns the DayStepX columns around its x. Nothing left of the
// first day's columns or right of the last's.
std::optional<std::int32_t> DayIndexAt(std::int32_t x, std::int32_t dayCount);

// y of a cycle value v around the axis: AxisY - round(v * (AxisY - 2 * margin)).
std::int32_t CurveY(double value, std::int32_t axisY, std::int32_t curveMargin = kCurveMargin);

void ClearChart(ChartCanvas& canvas, std::int32_t width, std::int32_t height,
                Color background = kWhite);

void DrawChartBackground(ChartCanvas& canvas, std::int32_t chartWidth, std::int32_t chartHeight,
                         std::int32_t dayCount, const std::uint16_t (&monthStarts)[3],
                         std::uint16_t todayIndex, ChartMode mode,
                         const LegendLayout& legend = LegendAtFixedOffsets(),
                         const ChartLook& look = {});

// The legend's sample of a line: over the start of its word, up to
// kLegendSampleSteps day steps of kLegendSampleStep pixels, ending at least
// a step before the next word.
inline constexpr std::int32_t kLegendSampleSteps = 3;
inline constexpr std::int32_t kLegendSampleStep = 8;
inline constexpr std::int32_t kLegendSampleAbove = 6;  // its y above the legend's

// A short straight line from (x, y) in style, as a curve in that style is
// drawn; pen width and colour as set.
void DrawLineSample(ChartCanvas& canvas, std::int32_t x, std::int32_t y, const LineStyle& style,
                    Color color, std::int32_t steps = kLegendSampleSteps,
                    std::int32_t step = kLegendSampleStep);

// Plots one day of one curve and joins it to the day before; day index 1
// only moves the pen.
void PlotCyclePoint(ChartCanvas& canvas, std::string_view cycleName, std::int32_t dayIndex,
                    std::int32_t daysSinceBirth, std::int32_t dayOriginX, std::int32_t dayStepX,
                    std::int32_t curveMargin, std::int32_t axisY, Color curveColor,
                    std::int32_t& lastX, std::int32_t& lastY, const LineStyle& style = kSolidLine);

// The filled square of a marker centred on (x, y).
void DrawMarker(ChartCanvas& canvas, std::int32_t x, std::int32_t y, const LineStyle& style,
                Color color);

// One curve of a chart: whose, which cycle, its colour and its line.
struct ChartCurve {
  Person person = Person::You;
  std::string_view cycleName;
  DayNo birthDay = 0;
  Color color;
  LineStyle line = kSolidLine;
};

// The curves a chart mode shows, in drawing order: the three cycles of one
// person, or one cycle (1..3, read only in OneCycle mode) of you, then them.
std::vector<ChartCurve> CurvesOfChart(ChartMode mode, std::uint32_t cycle, DayNo birthDayYour,
                                      DayNo birthDayTheir, const ChartLook& look = {});

// cycle (1..3) is read only in OneCycle mode.
void DrawCycleCurves(ChartCanvas& canvas, std::int32_t axisY, DayNo firstDay, std::int32_t dayCount,
                     DayNo birthDayYour, DayNo birthDayTheir, ChartMode mode, std::uint32_t cycle,
                     const ChartLook& look = {});

// The Calculate command's drawing stages on one canvas.
class CanvasChartStages final : public ChartStages {
 public:
  explicit CanvasChartStages(ChartCanvas& canvas, LegendLayout legend = LegendAtFixedOffsets(),
                             ChartLook look = {})
      : canvas_(canvas), legend_(std::move(legend)), look_(look) {}
  // The look of the next run.
  void SetLook(const ChartLook& look) { look_ = look; }
  void DrawChartBackground(std::int32_t chartWidth, std::int32_t chartHeight,
                           const ChartWindow& window, ChartMode mode) override;
  void DrawCycleCurves(std::int32_t chartWidth, std::int32_t chartHeight, const ChartWindow& window,
                       DayNo birthDayYour, DayNo birthDayTheir, ChartMode mode,
                       std::uint32_t cycle) override;

 private:
  ChartCanvas& canvas_;
  LegendLayout legend_;
  ChartLook look_;
};

}  // namespace oscivant
