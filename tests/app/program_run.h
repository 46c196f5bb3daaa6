// Running oscivant-chart or another program from a window test, and reading
// what it wrote, for comparing the window's files with the command's.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <ostream>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace oscivant::tests {

inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a program to its end while the window keeps answering the X server
// (xclip asks this process for the clipboard's content); status -1 when it
// did not start, crashed or was still running after timeoutMs.
struct Finished {
  int status = -1;
  QByteArray out;
};
inline Finished RunProgram(const QString& program, const QStringList& arguments,
                           int timeoutMs = 10000) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForStarted(5000)) return {};
  QElapsedTimer timer;
  timer.start();
  while (process.state() != QProcess::NotRunning && timer.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    process.waitForFinished(10);
  }
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished();
    return {};
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput()};
}

// A PDF's bytes without its creation time, which differs from run to run.
inline QByteArray WithoutCreationTime(QByteArray pdf) {
  static const QRegularExpression stamp(QStringLiteral("/CreationDate \\(D:[0-9+\\-Z']*\\)"));
  return QString::fromLatin1(pdf).remove(stamp).toLatin1();
}

}  // namespace oscivant::tests
