// Runs the built oscivant-chart and keeps what it printed.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>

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

// The chart as the window draws it: CalculateCommand on a QImageCanvas.
// chart is one of the --chart words.
QImage DrawInProcess(const std::string& you, const std::string& them, const std::string& chart,
                     CalendarDate today);

// Entries of a directory other than "." and "..".
QStringList DirectoryEntries(const QString& path);

}  // namespace oscivant::testing
