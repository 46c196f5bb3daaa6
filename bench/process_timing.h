// What the two small process runners (bench/cli/run_once.cpp,
// bench/batch/pipe_run.cpp) share: a CPU list read as sched_setaffinity
// takes it, and the monotonic clock. C library only.
#pragma once

#include <sched.h>
#include <time.h>

#include <cstdlib>

// "12" or "12,13" into set; false for anything else.
inline bool ParseCpus(const char* text, cpu_set_t* set) {
  CPU_ZERO(set);
  while (*text != '\0') {
    char* end = nullptr;
    const long cpu = std::strtol(text, &end, 10);
    if (end == text || cpu < 0 || cpu >= CPU_SETSIZE) return false;
    CPU_SET(static_cast<int>(cpu), set);
    if (*end != ',' && *end != '\0') return false;
    text = *end == ',' ? end + 1 : end;
  }
  return true;
}

inline long long Nanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}
