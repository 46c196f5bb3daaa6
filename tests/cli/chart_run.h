// Runs the built oscivant-chart and keeps what it printed.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QImage>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "calc/clock.h"

namespace oscivant::tests {

struct ChartRun {
  int exitCode = -1;  // -1 when it did not exit normally
  int signal = 0;     // the signal that ended it, if one did
  QByteArray out;
  QByteArray err;
};

// standardInput is written to the program's standard input, which is then closed.
ChartRun RunChart(const QStringList& args,
                  const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                  const QByteArray& standardInput = {});

// Where a raw run's standard output goes.
enum class StandardOutputTo { Captured, Pipe, Closed, DevFull, PipeWithoutReader };

// Runs oscivant-chart with arguments passed as bytes, exactly (QProcess would
// encode QStrings and so could not pass a name that is not UTF-8), and with
// standard output captured in a file or through a pipe (read once it ended,
// so at most the pipe's buffer), closed, on /dev/full or on a pipe nobody reads.
// whileRunning, if given, is called with the process id once it started.
ChartRun RunChartBytes(const std::vector<std::string>& args,
                       StandardOutputTo out = StandardOutputTo::Captured,
                       const std::function<void(pid_t)>& whileRunning = {});

// The chart as the window draws it: CalculateCommand on a QImageCanvas.
// chart is one of the --chart words.
QImage DrawInProcess(const std::string& you, const std::string& them, const std::string& chart,
                     CalendarDate today);

// A scratch folder whose entries are named by bytes, as the program sees
// names (QDir would decode them).
class ScratchFolder {
 public:
  std::string Path(const std::string& name) const;
  // Entries other than "." and "..".
  std::set<std::string> Entries() const;
  QByteArray Read(const std::string& name) const;
  bool Write(const std::string& name, const QByteArray& data) const;

 private:
  QTemporaryDir dir_;
};

// Entries of a directory other than "." and "..".
QStringList DirectoryEntries(const QString& path);

}  // namespace oscivant::tests
