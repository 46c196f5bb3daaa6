// Runs one command the way compare_cli.py measures it, and prints
// "WALL_NANOSECONDS PEAK_RSS_KIB EXIT_STATUS".
//
// The kernel's peak RSS of a child counts the memory of the process it was
// forked from until its exec, so a child forked straight from the Python
// script would report the interpreter's megabytes. This small program,
// which uses the C library only, is the parent instead; it forks and execs
// the command, standard output and error on /dev/null, optionally pinned to
// CPUs, and times it from the fork to the end of its wait.
//
//   oscivant-bench-run CPUS|- PROGRAM [ARGUMENT...]      (CPUS e.g. 12 or 12,13)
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

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s CPUS|- PROGRAM [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  cpu_set_t cpus;
  const bool pin = std::strcmp(argv[1], "-") != 0;
  if (pin && !ParseCpus(argv[1], &cpus)) {
    std::fprintf(stderr, "%s: bad CPU list '%s'\n", argv[0], argv[1]);
    return 2;
  }
  const int devnull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (devnull < 0) return 2;
  const long long start = Nanoseconds();
  const pid_t child = fork();
  if (child < 0) return 2;
  if (child == 0) {
    if (pin) sched_setaffinity(0, sizeof cpus, &cpus);
    dup2(devnull, STDOUT_FILENO);
    dup2(devnull, STDERR_FILENO);
    execv(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return 2;
  const long long elapsed = Nanoseconds() - start;
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::printf("%lld %ld %d\n", elapsed, usage.ru_maxrss, code);
  return 0;
}
