#include "chart_run.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include "chart/chart_drawing.h"
#include "chart/qimage_canvas.h"

namespace oscivant::testing {
namespace {

// What the window offers the command, with the radio buttons set by a word.
class WindowLikeView final : public CalculateView {
 public:
  WindowLikeView(std::string you, std::string them, const std::string& chart)
      : you_(std::move(you)), them_(std::move(them)), canvas_(800, 350), stages_(canvas_) {
    your_ = chart == "your";
    their_ = chart == "their";
    cycle_ = chart == "intellectual" ? 2 : chart == "emotional" ? 3 : 1;
  }
  std::string BirthDateText(Person p) const override { return p == Person::You ? you_ : them_; }
  void FocusBirthDate(Person) override {}
  void ShowErrorDialog(std::string_view, std::string_view) override {}
  bool BiorhythmYourChecked() const override { return your_; }
  bool BiorhythmTheirChecked() const override { return their_; }
  std::uint32_t SelectedCycle() const override { return cycle_; }
  std::int32_t ChartWidth() const override { return 800; }
  std::int32_t ChartHeight() const override { return 350; }
  void SetTitle(std::string_view) override {}
  ChartStages& Chart() override { return stages_; }
  void ShowPercentLabel(CompatibilityItem, std::string_view) override {}
  void ShowBar(CompatibilityItem, std::int32_t) override {}

  const QImage& Image() const { return canvas_.Image(); }

 private:
  std::string you_;
  std::string them_;
  bool your_ = false;
  bool their_ = false;
  std::uint32_t cycle_ = 1;
  QImageCanvas canvas_;
  CanvasChartStages stages_;
};

}  // namespace

ChartRun RunChart(const QStringList& args, const QProcessEnvironment& env) {
  QProcess process;
  process.setProgram(QStringLiteral(OSCIVANT_CHART_EXE));
  process.setArguments(args);
  process.setProcessEnvironment(env);
  process.start();
  ChartRun run;
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << "oscivant-chart did not finish normally: " << args.join(' ').toStdString();
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.exitCode = process.exitCode();
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

QImage DrawInProcess(const std::string& you, const std::string& them, const std::string& chart,
                     CalendarDate today) {
  WindowLikeView view(you, them, chart);
  const FixedClock clock(today);
  EXPECT_TRUE(CalculateCommand(view, clock).has_value()) << you << " " << them;
  return view.Image();
}

QStringList DirectoryEntries(const QString& path) {
  return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                              QDir::NoDotAndDotDot);
}

}  // namespace oscivant::testing
