// One whole Calculate run on the QImage canvas, and the drawing alone.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>

#include "calc/calculate.h"
#include "calc/critical_days.h"
#include "chart/chart_drawing.h"
#include "chart/qimage_canvas.h"
#include "tests/support/picture_view.h"

namespace oscivant {
namespace {

constexpr std::int32_t kWidth = kChartSize.width;
constexpr std::int32_t kHeight = kChartSize.height;

void BM_CalculateRun(benchmark::State& state) {
  tests::PictureView view("14/03/1985", "02/11/1990", static_cast<ChartMode>(state.range(0)), 2);
  const FixedClock clock({2023, 1, 15});
  for (auto _ : state) {
    auto run = CalculateCommand(view, clock);
    benchmark::DoNotOptimize(run);
    benchmark::DoNotOptimize(view.Image().constBits());
  }
}
BENCHMARK(BM_CalculateRun)
    ->Arg(static_cast<int>(ChartMode::YourCycles))
    ->Arg(static_cast<int>(ChartMode::OneCycle));

// A January-March window on a real canvas, for the drawing stages alone.
struct ChartScene {
  QImageCanvas canvas{kWidth, kHeight};
  CanvasChartStages stages{canvas};
  ChartWindow window = ComputeChartWindow(2023, 1, 15);
  DayNo you = DayNumber(1985, 3, 14);
  DayNo them = DayNumber(1990, 11, 2);
};

// Background and curves, no validation or title; the argument is 1 for the
// colour-blind palette with patterns (samples in the legend, dashes, markers).
void BM_DrawChart(benchmark::State& state) {
  ChartScene c;
  if (state.range(0) == 1) c.stages.SetLook(LookOf(kColourBlindPalette, true));
  for (auto _ : state) {
    c.stages.DrawChartBackground(kWidth, kHeight, c.window, ChartMode::YourCycles);
    c.stages.DrawCycleCurves(kWidth, kHeight, c.window, c.you, c.them, ChartMode::YourCycles, 0);
    benchmark::DoNotOptimize(c.canvas.Image().constBits());
  }
}
BENCHMARK(BM_DrawChart)->Arg(0)->Arg(1);

void BM_DrawBackground(benchmark::State& state) {
  ChartScene c;
  for (auto _ : state) {
    c.stages.DrawChartBackground(kWidth, kHeight, c.window, ChartMode::YourCycles);
    benchmark::DoNotOptimize(c.canvas.Image().constBits());
  }
}
BENCHMARK(BM_DrawBackground);

void BM_DrawCurves(benchmark::State& state) {
  ChartScene c;
  for (auto _ : state) {
    c.stages.DrawCycleCurves(kWidth, kHeight, c.window, c.you, c.them, ChartMode::YourCycles, 0);
    benchmark::DoNotOptimize(c.canvas.Image().constBits());
  }
}
BENCHMARK(BM_DrawCurves);

// ClearChart with the pen a finished chart leaves: 2 pixels, a curve colour.
void BM_ClearChart(benchmark::State& state) {
  QImageCanvas canvas(kWidth, kHeight);
  canvas.SetPenWidth(2);
  for (auto _ : state) {
    ClearChart(canvas, kWidth, kHeight);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}
BENCHMARK(BM_ClearChart);

// The legend's four texts.
void BM_DrawLegendText(benchmark::State& state) {
  QImageCanvas canvas(kWidth, kHeight);
  for (auto _ : state) {
    canvas.SetFontColor(kBlack);
    canvas.DrawTextAt(25, 320, "Cycles: ");
    canvas.DrawTextAt(70, 320, "Physical");
    canvas.DrawTextAt(121, 320, "Intellectual");
    canvas.DrawTextAt(188, 320, "Emotional");
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}
BENCHMARK(BM_DrawLegendText);

// The longest range the command accepts, for two persons.
void BM_CriticalDays(benchmark::State& state) {
  const DayNo from = DayNumber(2023, 1, 1);
  const DayNo you = DayNumber(1985, 3, 14);
  const DayNo them = DayNumber(1990, 11, 2);
  for (auto _ : state) {
    CriticalDayList list = ListCriticalDays(from, 3660, you, them);
    benchmark::DoNotOptimize(list.days.data());
    benchmark::DoNotOptimize(list.shared.data());
  }
}
BENCHMARK(BM_CriticalDays);

}  // namespace
}  // namespace oscivant

int main(int argc, char** argv) {
  // Text needs a GUI application; no window is ever shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
