// Runs one producer into a pipe read by `wc -c`, the way compare_floor.py
// measures a batch document against handing the same bytes to a reader,
// and prints "WALL_NANOSECONDS PRODUCER_PEAK_RSS_KIB PRODUCER_STATUS BYTES".
//
// Both processes are forked by this small program (C library only), so
// the producer's peak RSS is its own, optionally pinned: the producer to
// one set of CPUs, the reader to another. The time runs from the first
// fork to the end of the second wait; BYTES is what wc counted.
//
//   oscivant-bench-pipe PRODUCER_CPUS|- READER_CPUS|- PROGRAM [ARGUMENT...]
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "process_timing.h"

namespace {

void Pin(const char* cpus) {
  cpu_set_t set;
  if (std::strcmp(cpus, "-") != 0 && ParseCpus(cpus, &set)) sched_setaffinity(0, sizeof set, &set);
}

}  // namespace

int main(int argc, char** argv) {
  cpu_set_t check;
  if (argc < 4 || (std::strcmp(argv[1], "-") != 0 && !ParseCpus(argv[1], &check)) ||
      (std::strcmp(argv[2], "-") != 0 && !ParseCpus(argv[2], &check))) {
    std::fprintf(stderr, "usage: %s PRODUCER_CPUS|- READER_CPUS|- PROGRAM [ARGUMENT...]\n",
                 argv[0]);
    return 2;
  }
  int data[2];
  int count[2];
  if (pipe2(data, O_CLOEXEC) != 0 || pipe2(count, O_CLOEXEC) != 0) return 2;
  const int devnull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (devnull < 0) return 2;

  const long long start = Nanoseconds();
  const pid_t producer = fork();
  if (producer < 0) return 2;
  if (producer == 0) {
    Pin(argv[1]);
    dup2(data[1], STDOUT_FILENO);
    dup2(devnull, STDERR_FILENO);
    execv(argv[3], argv + 3);
    _exit(127);
  }
  const pid_t reader = fork();
  if (reader < 0) return 2;
  if (reader == 0) {
    Pin(argv[2]);
    dup2(data[0], STDIN_FILENO);
    dup2(count[1], STDOUT_FILENO);
    execlp("wc", "wc", "-c", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(data[0]);
  close(data[1]);
  close(count[1]);

  int status = 0;
  rusage usage{};
  if (wait4(producer, &status, 0, &usage) != producer) return 2;
  int readerStatus = 0;
  if (waitpid(reader, &readerStatus, 0) != reader) return 2;
  const long long elapsed = Nanoseconds() - start;

  char counted[32] = {};
  const ssize_t n = read(count[0], counted, sizeof counted - 1);
  const long long bytes = n > 0 ? std::atoll(counted) : -1;
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::printf("%lld %ld %d %lld\n", elapsed, usage.ru_maxrss, code, bytes);
  return 0;
}
