// One whole Calculate run on the QImage canvas, and the drawing alone.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>

#include "calc/calculate.h"
#include "chart/chart_drawing.h"
#include "chart/qimage_canvas.h"

namespace oscivant {
namespace {

constexpr std::int32_t kWidth = 800;
constexpr std::int32_t kHeight = 350;

class FixedClock final : public Clock {
 public:
  CalendarDate Today() const override { return {2023, 1, 15}; }
};

// Answers like the window would, drawing on a real QImage canvas.
class BenchView final : public CalculateView {
 public:
  explicit BenchView(ChartMode mode) : mode_(mode) {}
  std::string BirthDateText(Person person) const override {
    return person == Person::You ? "14/03/1985" : "02/11/1990";
  }
  void FocusBirthDate(Person) override {}
  void ShowErrorDialog(std::string_view, std::string_view) override {}
  bool BiorhythmYourChecked() const override { return mode_ == ChartMode::YourCycles; }
  bool BiorhythmTheirChecked() const override { return mode_ == ChartMode::TheirCycles; }
  std::uint32_t SelectedCycle() const override { return 2; }
  std::int32_t ChartWidth() const override { return kWidth; }
  std::int32_t ChartHeight() const override { return kHeight; }
  void SetTitle(std::string_view title) override { title_ = title; }
  ChartStages& Chart() override { return stages_; }
  void ShowPercentLabel(CompatibilityItem, std::string_view caption) override { label_ = caption; }
  void ShowBar(CompatibilityItem, std::int32_t width) override { bar_ = width; }

  const QImage& Image() const { return canvas_.Image(); }

 private:
  ChartMode mode_;
  QImageCanvas canvas_{kWidth, kHeight};
  CanvasChartStages stages_{canvas_};
  std::string title_;
  std::string label_;
  std::int32_t bar_ = 0;
};

void BM_CalculateRun(benchmark::State& state) {
  BenchView view(static_cast<ChartMode>(state.range(0)));
  const FixedClock clock;
  for (auto _ : state) {
    auto run = CalculateCommand(view, clock);
    benchmark::DoNotOptimize(run);
    benchmark::DoNotOptimize(view.Image().constBits());
  }
}
BENCHMARK(BM_CalculateRun)
    ->Arg(static_cast<int>(ChartMode::YourCycles))
    ->Arg(static_cast<int>(ChartMode::OneCycle));

// Background and curves of a January-March window, no validation or title.
void BM_DrawChart(benchmark::State& state) {
  QImageCanvas canvas(kWidth, kHeight);
  CanvasChartStages stages(canvas);
  const ChartWindow window = ComputeChartWindow(2023, 1, 15);
  const DayNo you = DayNumber(1985, 3, 14);
  const DayNo them = DayNumber(1990, 11, 2);
  for (auto _ : state) {
    stages.DrawChartBackground(kWidth, kHeight, window, ChartMode::YourCycles);
    stages.DrawCycleCurves(kWidth, kHeight, window, you, them, ChartMode::YourCycles, 0);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}
BENCHMARK(BM_DrawChart);

void BM_DrawBackground(benchmark::State& state) {
  QImageCanvas canvas(kWidth, kHeight);
  CanvasChartStages stages(canvas);
  const ChartWindow window = ComputeChartWindow(2023, 1, 15);
  for (auto _ : state) {
    stages.DrawChartBackground(kWidth, kHeight, window, ChartMode::YourCycles);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}
BENCHMARK(BM_DrawBackground);

void BM_DrawCurves(benchmark::State& state) {
  QImageCanvas canvas(kWidth, kHeight);
  CanvasChartStages stages(canvas);
  const ChartWindow window = ComputeChartWindow(2023, 1, 15);
  const DayNo you = DayNumber(1985, 3, 14);
  const DayNo them = DayNumber(1990, 11, 2);
  for (auto _ : state) {
    stages.DrawCycleCurves(kWidth, kHeight, window, you, them, ChartMode::YourCycles, 0);
    benchmark::DoNotOptimize(canvas.Image().constBits());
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
