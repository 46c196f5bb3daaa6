/*
 * Starts the built oscivant-chart as a separate process and gathers its exit code, ending signal
 * and output for the tests to check. RunChart goes through QProcess and can feed standard input;
 * RunChartBytes spawns the program directly, so that arguments stay exact bytes and standard
 * output can go to unusual places. Both wait up to 60 seconds, and on a timeout they record a test
 * failure, kill the program and return a run whose exit code is still -1. DrawInProcess draws a
 * chart inside the test process instead, without the program. The remaining functions write, read
 * and list files in folders.
 */
#include "chart_run.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <thread>

#include "chart/chart_drawing.h"
#include "chart/qimage_canvas.h"
#include "tests/support/picture_view.h"

namespace oscivant::tests {

ChartRun RunChart(const QStringList& args, const QProcessEnvironment& env,
                  const QByteArray& standardInput) {
  QProcess process;
  process.setProgram(QStringLiteral(OSCIVANT_CHART_EXE));
  process.setArguments(args);
  process.setProcessEnvironment(env);
  process.start();
  process.write(standardInput);
  // Closing the channel gives the program its end of input; without it, a program reading standard
  // input would wait until the timeout.
  process.closeWriteChannel();
  ChartRun run;
  // The wait also fails when the program could not be started, so that case ends here as well.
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

ChartRun RunChartBytes(const std::vector<std::string>& args, StandardOutputTo out,
                       const std::function<void(pid_t)>& whileRunning) {
  ChartRun run;
  // Files, not pipes, take the output: nothing to drain while it runs.
  QTemporaryDir dir;
  const std::string outPath = QFile::encodeName(dir.filePath("stdout")).toStdString();
  const std::string errPath = QFile::encodeName(dir.filePath("stderr")).toStdString();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child performs these actions in the order they are added. Standard input comes from
  // /dev/null, so the program cannot wait on the terminal of the test run.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (out == StandardOutputTo::Captured) {
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT, 0600);
  } else if (out == StandardOutputTo::DevFull) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
  } else if (out == StandardOutputTo::Closed) {
    posix_spawn_file_actions_addclose(&actions, 1);
  }
  int pipeEnds[2] = {-1, -1};
  if (out == StandardOutputTo::Pipe || out == StandardOutputTo::PipeWithoutReader) {
    // Close-on-exec keeps both original ends out of the program; only the copy made by dup2 as
    // descriptor 1 survives. An inherited read end would make the program a reader of its own
    // pipe, and PipeWithoutReader would not be what it says.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "pipe: " << std::strerror(errno);
      return run;
    }
    // The pipe is read only after the program ended, so its output must fit the buffer or the
    // program would block. This asks for 1 << 20, or 1048576 bytes.
    fcntl(pipeEnds[0], F_SETPIPE_SZ, 1 << 20);
    if (out == StandardOutputTo::PipeWithoutReader) {
      // Closed before the program starts, so even its first write finds no reader.
      close(pipeEnds[0]);
      pipeEnds[0] = -1;
    }
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  }
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT, 0600);

  std::vector<char*> argv{const_cast<char*>(OSCIVANT_CHART_EXE)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn returns the error number itself, which is why the message below uses the result
  // and not errno.
  const int spawned =
      posix_spawn(&pid, OSCIVANT_CHART_EXE, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The read loop at the end stops only when no write end is open, so keeping this one would make
  // it wait forever.
  if (pipeEnds[1] >= 0) close(pipeEnds[1]);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start oscivant-chart: " << std::strerror(spawned);
    return run;
  }

  // Called before the first waitpid: even if the program has already ended, its process id is not
  // reused yet, so a signal sent here cannot reach another process. The 60 seconds start after the
  // call returns.
  if (whileRunning) whileRunning(pid);
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "oscivant-chart did not finish";
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // At most one of the two holds, so a run ended by a signal keeps exit code -1.
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  QFile outFile(dir.filePath("stdout")), errFile(dir.filePath("stderr"));
  if (outFile.open(QIODevice::ReadOnly)) run.out = outFile.readAll();
  if (errFile.open(QIODevice::ReadOnly)) run.err = errFile.readAll();
  if (pipeEnds[0] >= 0) {
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) run.out.append(buffer, n);
    close(pipeEnds[0]);
  }
  return run;
}

QImage DrawInProcess(const std::string& you, const std::string& them, const std::string& chart,
                     CalendarDate today) {
  // The radio buttons as the --chart word sets them.
  const ChartMode mode = chart == "your"    ? ChartMode::YourCycles
                         : chart == "their" ? ChartMode::TheirCycles
                                            : ChartMode::OneCycle;
  // Any word but these two gives 1, including your and their.
  const std::uint32_t cycle = chart == "intellectual" ? 2 : chart == "emotional" ? 3 : 1;
  PictureView view(you, them, mode, cycle);
  const FixedClock clock(today);
  EXPECT_TRUE(CalculateCommand(view, clock).has_value()) << you << " " << them;
  return view.Image();
}

std::string ScratchFolder::Path(const std::string& name) const {
  return QFile::encodeName(dir_.path()).toStdString() + "/" + name;
}

std::set<std::string> ScratchFolder::Entries() const {
  std::set<std::string> names;
  DIR* d = opendir(QFile::encodeName(dir_.path()).constData());
  // If the folder cannot be opened, the loop does not run and the set stays empty.
  while (const dirent* e = d ? readdir(d) : nullptr) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.insert(name);
  }
  if (d) closedir(d);
  return names;
}

QByteArray ScratchFolder::Read(const std::string& name) const {
  QFile file(QFile::decodeName(QByteArray::fromStdString(Path(name))));
  // The marker text lets a comparison tell a file that cannot be opened from an empty one.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool ScratchFolder::Write(const std::string& name, const QByteArray& data) const {
  QFile file(QFile::decodeName(QByteArray::fromStdString(Path(name))));
  return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QStringList DirectoryEntries(const QString& path) {
  // Hidden and system entries are listed too, so a leftover whose name starts with a dot is also
  // seen.
  return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                              QDir::NoDotAndDotDot);
}

}  // namespace oscivant::tests
