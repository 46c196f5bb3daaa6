#include "chart/chart_drawing.h"

#include <cassert>

#include "calc/cycles.h"

namespace oscivant {

PlotGeometry DerivePlotGeometry(std::int32_t chartWidth, std::int32_t chartHeight) {
  PlotGeometry g;
  g.PlotRight = chartWidth - 25;
  g.PlotTop = 0;
  g.PlotBottom = chartHeight - 50;
  g.AxisY = (g.PlotBottom - g.PlotTop) / 2;
  g.LegendY = chartHeight - 30;
  return g;
}

std::int32_t CurveY(double value, std::int32_t axisY, std::int32_t curveMargin) {
  return axisY - RoundHalfEven(value * static_cast<double>(axisY - 2 * curveMargin));
}

void ClearChart(ChartCanvas& canvas, std::int32_t width, std::int32_t height) {
  canvas.SetPenColor(kWhite);
  canvas.SetFillColor(kWhite);
  canvas.DrawRectangle(0, 0, width, height);
}

void DrawChartBackground(ChartCanvas& canvas, std::int32_t chartWidth, std::int32_t chartHeight,
                         std::int32_t dayCount, const std::uint16_t (&monthStarts)[3],
                         std::uint16_t todayIndex, ChartMode mode, const LegendLayout& legend) {
  const PlotGeometry g = DerivePlotGeometry(chartWidth, chartHeight);
  ClearChart(canvas, chartWidth, chartHeight);

  canvas.SetPenWidth(1);
  canvas.SetPenColor(kBlack);
  canvas.DrawLine(g.PlotLeft, g.AxisY, g.PlotRight, g.AxisY);

  // The counter is the day of the month; index 1 is always a month start.
  std::int32_t dayOfMonth = 0;
  for (std::int32_t i = 1; i <= dayCount; ++i) {
    const std::int32_t x = DayX(i, g.DayOriginX, g.DayStepX);
    if (i == monthStarts[0] || i == monthStarts[1] || i == monthStarts[2]) {
      dayOfMonth = 1;
      canvas.SetPenWidth(2);
      canvas.DrawLine(x, g.AxisY - 10, x, g.AxisY + 10);
    } else {
      canvas.SetPenWidth(1);
      ++dayOfMonth;
      const std::int32_t half = (dayOfMonth % 10 == 0 && dayOfMonth != 30) ? 6 : 3;
      canvas.DrawLine(x, g.AxisY - half, x, g.AxisY + half);
    }
    if (i == todayIndex) {
      canvas.SetPenWidth(1);
      canvas.SetPenColor(kMagenta);
      canvas.DrawLine(x, g.PlotTop + 10, x, g.PlotBottom - 10);
      canvas.SetPenColor(kBlack);
    }
  }

  canvas.SetFontColor(kBlack);
  const bool persons = mode == ChartMode::OneCycle;
  const LegendLine& line = persons ? legend.persons : legend.cycles;
  if (line.fontPixels != 0) canvas.SetTextSize(line.fontPixels);
  for (std::size_t i = 0; i < line.texts.size(); ++i) {
    if (i > 0) canvas.SetFontColor(persons ? PersonColors[i] : CycleColors[i]);
    canvas.DrawTextAt(g.PlotLeft + line.offsets[i], g.LegendY, line.texts[i]);
  }
  if (line.fontPixels != 0) canvas.SetTextSize(0);
}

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

void PlotCyclePoint(ChartCanvas& canvas, std::string_view cycleName, std::int32_t dayIndex,
                    std::int32_t daysSinceBirth, std::int32_t dayOriginX, std::int32_t dayStepX,
                    std::int32_t curveMargin, std::int32_t axisY, Color curveColor,
                    std::int32_t& lastX, std::int32_t& lastY) {
  const std::int32_t x = DayX(dayIndex, dayOriginX, dayStepX);
  const std::int32_t y = CurveY(CycleValue(cycleName, daysSinceBirth), axisY, curveMargin);
  canvas.SetPenColor(curveColor);
  if (dayIndex == 1) {
    canvas.MovePenTo(x, y);
  } else {
    canvas.MovePenTo(lastX, lastY);
    canvas.DrawLineTo(x, y);
  }
  lastX = x;
  lastY = y;
}

std::vector<ChartCurve> CurvesOfChart(ChartMode mode, std::uint32_t cycle, DayNo birthDayYour,
                                      DayNo birthDayTheir) {
  std::vector<ChartCurve> curves;
  for (const CurveOfChart& curve : CurvesOfMode(mode, cycle)) {
    const bool you = curve.person == Person::You;
    // One cycle: each person's colour; one person's cycles: each cycle's.
    const Color color =
        mode == ChartMode::OneCycle ? PersonColors[you ? 1 : 2] : CycleColors[curve.cycle];
    curves.push_back(
        {curve.person, CycleNames[curve.cycle], you ? birthDayYour : birthDayTheir, color});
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
                     DayNo birthDayYour, DayNo birthDayTheir, ChartMode mode, std::uint32_t cycle) {
  const PlotGeometry g;
  // Reset once per run: every curve starts at day index 1, which only moves the pen.
  std::int32_t lastX = 0;
  std::int32_t lastY = 0;
  canvas.SetPenWidth(2);
  for (const ChartCurve& curve : CurvesOfChart(mode, cycle, birthDayYour, birthDayTheir)) {
    for (std::int32_t i = 1; i <= dayCount; ++i) {
      PlotCyclePoint(canvas, curve.cycleName, i, DaysSinceBirth(firstDay, curve.birthDay, i),
                     g.DayOriginX, g.DayStepX, kCurveMargin, axisY, curve.color, lastX, lastY);
    }
  }
}

void CanvasChartStages::DrawChartBackground(std::int32_t chartWidth, std::int32_t chartHeight,
                                            const ChartWindow& window, ChartMode mode) {
  oscivant::DrawChartBackground(canvas_, chartWidth, chartHeight, window.DayCount,
                                window.MonthStarts, window.TodayIndex, mode, legend_);
}

void CanvasChartStages::DrawCycleCurves(std::int32_t chartWidth, std::int32_t chartHeight,
                                        const ChartWindow& window, DayNo birthDayYour,
                                        DayNo birthDayTheir, ChartMode mode, std::uint32_t cycle) {
  const PlotGeometry g = DerivePlotGeometry(chartWidth, chartHeight);
  oscivant::DrawCycleCurves(canvas_, g.AxisY, window.FirstDay, window.DayCount, birthDayYour,
                            birthDayTheir, mode, cycle);
}

}  // namespace oscivant
