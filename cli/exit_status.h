// How a run of oscivant-chart ends: the exit statuses --help lists, and the
// one line on standard error each failure writes. main.cpp turns the status
// into the process's end.
#pragma once

#include <string_view>

#include "calc/cycles.h"
#include "output/write_failure.h"

namespace oscivant::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;      // a birth date, a --batch line or a --today was refused
inline constexpr int kExitUsage = 2;        // the command line (or its --batch list) is unusable
inline constexpr int kExitWriteFailed = 3;  // an output could not be written
// --critical --ics over a range without a critical day: a calendar must hold
// an event, so none is written.
inline constexpr int kExitNoCriticalDay = 4;
// No exit status: the reader of standard output went away, and main ends
// the program quietly by SIGPIPE, as a filter ends under `| head`.
inline constexpr int kEndByClosedPipe = -1;

// reason on standard error, as one line with the program's prefix; returns
// status.
int Fail(int status, std::string_view reason);

// Fail with kExitUsage, pointing at --help.
int UsageError(std::string_view reason);

// A refused birth date, named by its option, in the command line's own
// sentence (not the window's dialog text).
int RefusedDate(Person who);

// A failed write: kExitWriteFailed with its message, or kEndByClosedPipe
// (and no message) when the reader of a pipe went away.
int WriteFailed(const output::WriteFailure& failure);

}  // namespace oscivant::cli
