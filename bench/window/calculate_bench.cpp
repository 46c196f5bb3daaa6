// One Calculate click on the real main window, offscreen: the pipeline alone,
// and the pipeline plus the repaint that puts the new chart on the window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/biorhythm_u1.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/window_seams.h"

namespace {

class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

// A shown window holding two accepted birth dates, its chart already drawn
// once so that every measured click redraws a chart of the same size.
struct ShownWindow {
  // A refused date must not open a modal box that nobody closes.
  oscivant::tests::RecordingDialogs dialogs;
  TfBiorhythm window{oscivant::DefaultClock(), dialogs};
  QPushButton* calculate = nullptr;
  QLabel* chart = nullptr;
  PaintCounter chart_paints;

  explicit ShownWindow(benchmark::State& state) {
    calculate = window.findChild<QPushButton*>(QStringLiteral("btCalculate"));
    chart = window.findChild<QLabel*>(QStringLiteral("imCharts"));
    auto* you = window.findChild<QLineEdit*>(QStringLiteral("edBirthDateYour"));
    auto* them = window.findChild<QLineEdit*>(QStringLiteral("edBirthDateTheir"));
    if (!calculate || !chart || !you || !them) {
      state.SkipWithError("the window lacks btCalculate, imCharts or the edit boxes");
      return;
    }
    you->setText(QStringLiteral("15/05/1990"));
    them->setText(QStringLiteral("02/11/1988"));
    chart->installEventFilter(&chart_paints);
    window.show();
    calculate->click();
    if (!WaitForChartPaint()) state.SkipWithError("the chart was never painted");
    if (!dialogs.shown.empty()) state.SkipWithError("the dates were refused");
  }

  bool ok() const { return calculate && chart; }

  // Delivers posted events until the chart label has been painted again;
  // the window's backing store is flushed within the same delivery.
  bool WaitForChartPaint() {
    const int before = chart_paints.paints;
    for (int round = 0; round < 1000; ++round) {
      QCoreApplication::processEvents();
      if (chart_paints.paints != before) return true;
    }
    return false;
  }
};

void BM_CalculateClickToRepaint(benchmark::State& state) {
  ShownWindow shown(state);
  if (!shown.ok()) return;
  for (auto _ : state) {
    shown.calculate->click();
    if (!shown.WaitForChartPaint()) {
      state.SkipWithError("a click did not repaint the chart");
      break;
    }
  }
}
BENCHMARK(BM_CalculateClickToRepaint)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The handler alone: validation, window, chart drawing on the 800 x 350
// image, compatibility and the label texts, without the repaint.
void BM_CalculateClickOnly(benchmark::State& state) {
  ShownWindow shown(state);
  if (!shown.ok()) return;
  for (auto _ : state) {
    shown.calculate->click();
  }
  QCoreApplication::processEvents();
}
BENCHMARK(BM_CalculateClickOnly)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The repaint alone: the chart label asked to repaint with no new content.
void BM_ChartRepaintOnly(benchmark::State& state) {
  ShownWindow shown(state);
  if (!shown.ok()) return;
  for (auto _ : state) {
    shown.chart->update();
    if (!shown.WaitForChartPaint()) {
      state.SkipWithError("update() did not repaint the chart");
      break;
    }
  }
}
BENCHMARK(BM_ChartRepaintOnly)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Measured without a display server, like the tests, on a screen the
  // window fits.
  oscivant::tests::UseOffscreenDesktopScreen();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
