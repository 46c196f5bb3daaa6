/*
 * Draws the biorhythm chart through a ChartCanvas: first the cleared background with axis, day
 * ticks, today's marker and legend, then the curves over it. Both stages derive the axis height
 * from the chart's height and place days with the same origin and step, so they must be given the
 * same size to line up. Colours, line patterns and markers come from one ChartLook, which the
 * legend's line samples share with the curves. CanvasChartStages binds a canvas, legend and look
 * to these free functions.
 */
#include "chart/chart_drawing.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "calc/cycles.h"

namespace oscivant {

// Sets only what depends on the chart's size; the other fields keep their defaults. An 800 x 350
// chart gets PlotRight 775, PlotBottom 300, AxisY 150 and LegendY 320.
PlotGeometry DerivePlotGeometry(std::int32_t chartWidth, std::int32_t chartHeight) {
  PlotGeometry g;
  g.PlotRight = chartWidth - 25;
  g.PlotTop = 0;
  g.PlotBottom = chartHeight - 50;
  g.AxisY = (g.PlotBottom - g.PlotTop) / 2;
  g.LegendY = chartHeight - 30;
  return g;
}

// Subtracts because y grows downwards. With axisY 150 and a margin of 10 the swing is 130 pixels,
// so 1 lands on y 20 and -1 on y 280; rounding halves to even keeps both sides symmetric.
std::int32_t CurveY(double value, std::int32_t axisY, std::int32_t curveMargin) {
  return axisY - RoundHalfEven(value * static_cast<double>(axisY - 2 * curveMargin));
}

void ClearChart(ChartCanvas& canvas, std::int32_t width, std::int32_t height, Color background) {
  // The rectangle is outlined with the pen, so a pen left in another colour would frame the chart.
  canvas.SetPenColor(background);
  canvas.SetFillColor(background);
  canvas.DrawRectangle(0, 0, width, height);
}

void DrawChartBackground(ChartCanvas& canvas, std::int32_t chartWidth, std::int32_t chartHeight,
                         std::int32_t dayCount, const std::uint16_t (&monthStarts)[3],
                         std::uint16_t todayIndex, ChartMode mode, const LegendLayout& legend,
                         const ChartLook& look) {
  const Palette& colors = look.palette;
  const PlotGeometry g = DerivePlotGeometry(chartWidth, chartHeight);
  ClearChart(canvas, chartWidth, chartHeight, colors.background);

  canvas.SetPenWidth(1);
  canvas.SetPenColor(colors.axis);
  canvas.DrawLine(g.PlotLeft, g.AxisY, g.PlotRight, g.AxisY);
  if (colors.ticks != colors.axis) canvas.SetPenColor(colors.ticks);

  // The counter is the day of the month; index 1 is always a month start.
  std::int32_t dayOfMonth = 0;
  for (std::int32_t i = 1; i <= dayCount; ++i) {
    const std::int32_t x = DayX(i, g.DayOriginX, g.DayStepX);
    // A month start restarts the count at 1, so the ticks need no calendar, only the three
    // indexes.
    if (i == monthStarts[0] || i == monthStarts[1] || i == monthStarts[2]) {
      dayOfMonth = 1;
      canvas.SetPenWidth(2);
      canvas.DrawLine(x, g.AxisY - 10, x, g.AxisY + 10);
    } else {
      canvas.SetPenWidth(1);
      ++dayOfMonth;
      // Days 10 and 20 get the long tick, 13 pixels as a line paints both ends; day 30 stays
      // short, being next to or near the following month's start.
      const std::int32_t half = (dayOfMonth % 10 == 0 && dayOfMonth != 30) ? 6 : 3;
      canvas.DrawLine(x, g.AxisY - half, x, g.AxisY + half);
    }
    // A todayIndex of 0 matches no day, so no marker is drawn. The width is set again because a
    // month start leaves it at 2, and the tick colour is restored for the days that follow.
    if (i == todayIndex) {
      canvas.SetPenWidth(1);
      canvas.SetPenColor(colors.marker);
      canvas.DrawLine(x, g.PlotTop + 10, x, g.PlotBottom - 10);
      canvas.SetPenColor(colors.ticks);
    }
  }

  canvas.SetFontColor(colors.caption);
  const bool persons = mode == ChartMode::OneCycle;
  const LegendLine& line = persons ? legend.persons : legend.cycles;
  const auto colorOf = [&](std::size_t i) {
    return persons ? colors.persons[i] : colors.cycles[i];
  };
  if (line.fontPixels != 0) canvas.SetTextSize(line.fontPixels);
  for (std::size_t i = 0; i < line.texts.size(); ++i) {
    // Text 0 is the caption and keeps the caption colour; the entries from 1 on match the
    // one-based colour and line tables.
    if (i > 0) canvas.SetFontColor(colorOf(i));
    canvas.DrawTextAt(g.PlotLeft + line.offsets[i], g.LegendY, line.texts[i]);
  }
  // Back to the canvas's usual size, so a shrunken legend does not affect later text.
  if (line.fontPixels != 0) canvas.SetTextSize(0);
  if (!look.Patterns()) return;

  // Each word's line over its start, as long as the room to the next word allows.
  canvas.SetPenWidth(kCurvePenWidth);
  for (std::size_t i = 1; i < line.texts.size(); ++i) {
    std::int32_t steps = kLegendSampleSteps;
    if (i + 1 < line.offsets.size()) {
      // One step is held back as a gap before the next word. With steps of 10 pixels and words 45
      // apart, the room is 35 and 3 steps fit, if the maximum allows. At least one step is drawn,
      // and the last word gets the full number.
      const std::int32_t room = line.offsets[i + 1] - line.offsets[i] - kLegendSampleStep;
      steps = std::clamp(room / kLegendSampleStep, 1, kLegendSampleSteps);
    }
    DrawLineSample(canvas, g.PlotLeft + line.offsets[i], g.LegendY - kLegendSampleAbove,
                   persons ? look.lines.persons[i] : look.lines.cycles[i], colorOf(i), steps);
  }
  canvas.SetPenWidth(1);
}

// Numbers its points like days on a curve: step i runs from point i - 1 to point i, so the first
// is step 2 and the pattern falls as it does in the chart. Three steps have four points.
void DrawLineSample(ChartCanvas& canvas, std::int32_t x, std::int32_t y, const LineStyle& style,
                    Color color, std::int32_t steps, std::int32_t step) {
  canvas.SetPenColor(color);
  canvas.MovePenTo(x, y);
  for (std::int32_t i = 2; i <= steps + 1; ++i) {
    const std::int32_t to = x + step * (i - 1);
    if (StepDrawn(style, i)) {
      canvas.DrawLineTo(to, y);
    } else {
      canvas.MovePenTo(to, y);
    }
  }
  // A second pass, so that the line does not paint over the markers.
  for (std::int32_t i = 1; i <= steps + 1; ++i) {
    if (MarkerOn(style, i)) DrawMarker(canvas, x + step * (i - 1), y, style, color);
  }
}

void DrawMarker(ChartCanvas& canvas, std::int32_t x, std::int32_t y, const LineStyle& style,
                Color color) {
  // The right and bottom edges are exclusive, so the square is exactly markerSize wide: at x =
  // 100, size 5 covers 98 to 102 and size 4 covers 98 to 101. The outline stays inside, whatever
  // the pen width.
  const std::int32_t left = x - style.markerSize / 2;
  const std::int32_t top = y - style.markerSize / 2;
  canvas.SetPenColor(color);
  canvas.SetFillColor(color);
  canvas.DrawRectangle(left, top, left + style.markerSize, top + style.markerSize);
}

// Puts the caption at index 0 so that word k sits at index k, which DrawChartBackground relies on
// when it looks up colours and lines.
LegendLayout LegendAtFixedOffsets(const LegendWords& words) {
  LegendLayout layout;
  layout.cycles.texts = {words.cyclesCaption};
  layout.cycles.offsets = {0};
  for (std::size_t k = 1; k <= CycleNames.size(); ++k) {
    layout.cycles.texts.push_back(words.cycles[k]);
    layout.cycles.offsets.push_back(CycleLegendOffsets[k]);
  }
  layout.persons.texts = {words.cycleCaption};
  layout.persons.offsets = {0};
  for (std::size_t k = 1; k <= PersonWords.size(); ++k) {
    layout.persons.texts.push_back(words.persons[k]);
    layout.persons.offsets.push_back(PersonLegendOffsets[k]);
  }
  return layout;
}

// A word's room is the distance to the next word's offset. The last word of each row has no
// neighbour and is left out, which leaves three entries for the cycles row and two for the persons
// row.
std::vector<LegendRoom> LegendRooms() {
  std::vector<LegendRoom> rooms{{kCyclesCaption, CycleLegendOffsets[1]}};
  for (std::size_t k = 1; k < CycleNames.size(); ++k) {
    rooms.push_back({CycleNames[k], CycleLegendOffsets[k + 1] - CycleLegendOffsets[k]});
  }
  rooms.push_back({kCycleCaption, PersonLegendOffsets[1]});
  for (std::size_t k = 1; k < PersonWords.size(); ++k) {
    rooms.push_back({PersonWords[k].name, PersonLegendOffsets[k + 1] - PersonLegendOffsets[k]});
  }
  return rooms;
}

// Call with the day indexes in order from 1: lastX and lastY carry the previous day's point from
// call to call. They are updated for a left-out step too, so the next drawn step starts at its own
// day and does not bridge the gap.
void PlotCyclePoint(ChartCanvas& canvas, std::string_view cycleName, std::int32_t dayIndex,
                    std::int32_t daysSinceBirth, std::int32_t dayOriginX, std::int32_t dayStepX,
                    std::int32_t curveMargin, std::int32_t axisY, Color curveColor,
                    std::int32_t& lastX, std::int32_t& lastY, const LineStyle& style) {
  const std::int32_t x = DayX(dayIndex, dayOriginX, dayStepX);
  const std::int32_t y = CurveY(CycleValue(cycleName, daysSinceBirth), axisY, curveMargin);
  canvas.SetPenColor(curveColor);
  if (dayIndex == 1 || !StepDrawn(style, dayIndex)) {
    canvas.MovePenTo(x, y);
  } else {
    canvas.MovePenTo(lastX, lastY);
    canvas.DrawLineTo(x, y);
  }
  lastX = x;
  lastY = y;
}

std::vector<ChartCurve> CurvesOfChart(ChartMode mode, std::uint32_t cycle, DayNo birthDayYour,
                                      DayNo birthDayTheir, const ChartLook& look) {
  const Palette& colors = look.palette;
  std::vector<ChartCurve> curves;
  for (const CurveOfChart& curve : CurvesOfMode(mode, cycle)) {
    const bool you = curve.person == Person::You;
    // One cycle: each person's colour and line; one person's cycles: each cycle's.
    const std::size_t person = you ? 1 : 2;
    const bool oneCycle = mode == ChartMode::OneCycle;
    // The name must come from CycleNames and not from the legend's words: CycleValue returns 0 for
    // any other name, which would flatten the curve onto the axis.
    curves.push_back({curve.person, CycleNames[curve.cycle], you ? birthDayYour : birthDayTheir,
                      oneCycle ? colors.persons[person] : colors.cycles[curve.cycle],
                      oneCycle ? look.lines.persons[person] : look.lines.cycles[curve.cycle]});
  }
  return curves;
}

std::optional<std::int32_t> DayIndexAt(std::int32_t x, std::int32_t dayCount) {
  const PlotGeometry g;
  // Day i owns x from DayX(i) - step / 2 up to the next day's share.
  const std::int32_t shifted = x - g.DayOriginX + g.DayStepX / 2;
  if (shifted < g.DayStepX) return std::nullopt;
  const std::int32_t index = shifted / g.DayStepX;
  if (index > dayCount) return std::nullopt;
  return index;
}

void DrawCycleCurves(ChartCanvas& canvas, std::int32_t axisY, DayNo firstDay, std::int32_t dayCount,
                     DayNo birthDayYour, DayNo birthDayTheir, ChartMode mode, std::uint32_t cycle,
                     const ChartLook& look) {
  const PlotGeometry g;
  // Reset once per run: every curve starts at day index 1, which only moves the pen.
  std::int32_t lastX = 0;
  std::int32_t lastY = 0;
  canvas.SetPenWidth(kCurvePenWidth);
  for (const ChartCurve& curve : CurvesOfChart(mode, cycle, birthDayYour, birthDayTheir, look)) {
    std::vector<std::array<std::int32_t, 2>> markers;
    for (std::int32_t i = 1; i <= dayCount; ++i) {
      PlotCyclePoint(canvas, curve.cycleName, i, DaysSinceBirth(firstDay, curve.birthDay, i),
                     g.DayOriginX, g.DayStepX, kCurveMargin, axisY, curve.color, lastX, lastY,
                     curve.line);
      // PlotCyclePoint has just stored this day's point in lastX and lastY, even if its step was
      // left out.
      if (MarkerOn(curve.line, i)) markers.push_back({lastX, lastY});
    }
    // Over the whole line, so that no later step of it covers a marker.
    for (const auto& [x, y] : markers) DrawMarker(canvas, x, y, curve.line, curve.color);
  }
}

void CanvasChartStages::DrawChartBackground(std::int32_t chartWidth, std::int32_t chartHeight,
                                            const ChartWindow& window, ChartMode mode) {
  // The qualifier is needed because the member function hides the free one of the same name.
  oscivant::DrawChartBackground(canvas_, chartWidth, chartHeight, window.DayCount,
                                window.MonthStarts, window.TodayIndex, mode, legend_, look_);
}

void CanvasChartStages::DrawCycleCurves(std::int32_t chartWidth, std::int32_t chartHeight,
                                        const ChartWindow& window, DayNo birthDayYour,
                                        DayNo birthDayTheir, ChartMode mode, std::uint32_t cycle) {
  // Only the axis height is taken from the size; the days' x positions do not depend on it.
  const PlotGeometry g = DerivePlotGeometry(chartWidth, chartHeight);
  oscivant::DrawCycleCurves(canvas_, g.AxisY, window.FirstDay, window.DayCount, birthDayYour,
                            birthDayTheir, mode, cycle, look_);
}

}  // namespace oscivant
