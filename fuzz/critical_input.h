// How the documents' fuzzers and their check against Debian's iCalendar
// library turn raw bytes into a run of the critical days: today, a range,
// one or two birth dates before today's month and the names the documents
// call the persons. Input: four bytes of today, four of the range's first
// day, two of its length, two and three of the birth dates' distance back,
// then two lines of names (a line that is no usable name leaves You or
// Them).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "calc/critical_days.h"
#include "calc/person_name.h"
#include "fuzz/fuzz_input.h"
#include "output/critical_documents.h"

namespace oscivant::fuzzing {

inline output::CriticalRun CriticalRunOf(const std::uint8_t* data, std::size_t size) {
  InputReader input(data, size);
  output::CriticalRun run;
  run.today = input.Today();
  const CalendarDate from = input.Today();
  const unsigned lengthLow = input.Byte();
  const unsigned lengthHigh = input.Byte();
  // Up to 200 days, within the years 1 to 9999.
  const DayNo first = DayNumber(from.year, from.month, from.day);
  const DayNo last = std::min<DayNo>(
      first + static_cast<DayNo>(((lengthHigh << 8) | lengthLow) % 200), DayNumber(9999, 12, 31));
  // Born up to about 100 years before the first of today's month.
  const DayNo monthStart = DayNumber(run.today.year, run.today.month, 1);
  const DayNo earliest = DayNumber(1, 1, 1);
  const auto bornBack = [&](unsigned back) {
    return std::max<DayNo>(earliest, monthStart - 1 - static_cast<DayNo>(back % 36500));
  };
  // Two bytes, low first, read in that order.
  const auto twoBytes = [&] {
    const unsigned low = input.Byte();
    return low | (unsigned{input.Byte()} << 8);
  };
  const unsigned you = twoBytes();
  run.birthDayYour = bornBack(you);
  const unsigned themFlag = input.Byte();
  const unsigned them = twoBytes();
  if (themFlag % 2 == 1) run.birthDayTheir = bornBack(them);
  run.list = ListCriticalDays(first, last - first + 1, run.birthDayYour, run.birthDayTheir);
  const std::string youName(input.Line());
  const std::string themName(input.Line());
  if (!PersonNameProblem(youName)) run.labels.you = youName;
  if (run.birthDayTheir && !PersonNameProblem(themName)) run.labels.them = themName;
  return run;
}

}  // namespace oscivant::fuzzing
