#include "chart_run.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include "chart/chart_drawing.h"
#include "chart/qimage_canvas.h"
#include "tests/support/picture_view.h"

namespace oscivant::testing {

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
  // The radio buttons as the --chart word sets them.
  const ChartMode mode = chart == "your"    ? ChartMode::YourCycles
                         : chart == "their" ? ChartMode::TheirCycles
                                            : ChartMode::OneCycle;
  const std::uint32_t cycle = chart == "intellectual" ? 2 : chart == "emotional" ? 3 : 1;
  testing_support::PictureView view(you, them, mode, cycle);
  const FixedClock clock(today);
  EXPECT_TRUE(CalculateCommand(view, clock).has_value()) << you << " " << them;
  return view.Image();
}

QStringList DirectoryEntries(const QString& path) {
  return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                              QDir::NoDotAndDotDot);
}

}  // namespace oscivant::testing
