// The recorded canvas hands on every call, in order and with its arguments.
#include "chart/recorded_canvas.h"

#include <gtest/gtest.h>

#include "calc/calendar.h"
#include "calc/chart_window.h"
#include "chart/chart_drawing.h"
#include "tests/support/recording_canvas.h"

namespace oscivant::tests {
namespace {

// Drawing goes through the ChartCanvas interface alone, so the same body can feed the plain
// recorder and the canvas under test. Today and both birth dates are fixed, which keeps the runs
// comparable.
void DrawWholeChart(ChartCanvas& canvas, ChartMode mode) {
  const ChartWindow w = ComputeChartWindow(2025, 3, 15);
  DrawChartBackground(canvas, kChartSize.width, kChartSize.height, w.DayCount, w.MonthStarts,
                      w.TodayIndex, mode);
  DrawCycleCurves(canvas, 150, w.FirstDay, w.DayCount, DayNumber(1990, 5, 12),
                  DayNumber(1985, 11, 2), mode, 2);
}

TEST(RecordedCanvas, ReplaysAWholeChartAsDrawnDirectly) {
  for (const ChartMode mode :
       {ChartMode::YourCycles, ChartMode::TheirCycles, ChartMode::OneCycle}) {
    RecordingCanvas direct;
    DrawWholeChart(direct, mode);
    RecordedCanvas recorded;
    DrawWholeChart(recorded, mode);
    RecordingCanvas replayed;
    recorded.ReplayOn(replayed);
    // Two empty lists would also compare equal, so the direct drawing must first prove that it
    // holds a real chart.
    ASSERT_GT(direct.ops.size(), 300u);
    EXPECT_EQ(replayed.ops, direct.ops);
  }
}

TEST(RecordedCanvas, EveryOperationKeepsItsArguments) {
  RecordedCanvas recorded;
  RecordingCanvas direct;
  // The direct canvas gets the same calls and serves as the expectation, so no list of operations
  // has to be kept by hand. Within each call the numbers differ, so swapped arguments would show.
  for (ChartCanvas* canvas :
       {static_cast<ChartCanvas*>(&recorded), static_cast<ChartCanvas*>(&direct)}) {
    canvas->SetPenWidth(3);
    canvas->SetPenColor({1, 2, 3});
    canvas->SetFillColor({4, 5, 6});
    canvas->SetFontColor({7, 8, 9});
    canvas->DrawRectangle(10, 11, 12, 13);
    canvas->DrawLine(14, 15, 16, 17);
    canvas->MovePenTo(18, 19);
    canvas->DrawLineTo(20, 21);
    canvas->DrawTextAt(22, 23, "Zoë");
  }
  RecordingCanvas replayed;
  recorded.ReplayOn(replayed);
  EXPECT_EQ(replayed.ops, direct.ops);
  EXPECT_EQ(replayed.texts, direct.texts);
}

}  // namespace
}  // namespace oscivant::tests
