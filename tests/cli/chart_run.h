// Runs the built oscivant-chart and keeps what it printed.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "calc/clock.h"

namespace oscivant::testing {

struct ChartRun {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

ChartRun RunChart(const QStringList& args,
                  const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());

// Where a raw run's standard output goes.
enum class StandardOutputTo { Captured, Closed, DevFull };

// Runs oscivant-chart with arguments passed as bytes, exactly (QProcess would
// encode QStrings and so could not pass a name that is not UTF-8), and with
// standard output captured, closed, or on /dev/full.
ChartRun RunChartBytes(const std::vector<std::string>& args,
                       StandardOutputTo out = StandardOutputTo::Captured);

// The chart as the window draws it: CalculateCommand on a QImageCanvas.
// chart is one of the --chart words.
QImage DrawInProcess(const std::string& you, const std::string& them, const std::string& chart,
                     CalendarDate today);

// Entries of a directory other than "." and "..".
QStringList DirectoryEntries(const QString& path);

}  // namespace oscivant::testing
