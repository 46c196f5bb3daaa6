/*
 * Reads the system's local date and provides one shared clock that lives as long as the process.
 */
#include "calc/clock.h"

#include <ctime>

namespace oscivant {

CalendarDate SystemClock::Today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The tm structure counts years from 1900 and months from 0, so 125 and 7 mean August 2025.
  return CalendarDate{static_cast<std::uint16_t>(local.tm_year + 1900),
                      static_cast<std::uint16_t>(local.tm_mon + 1),
                      static_cast<std::uint16_t>(local.tm_mday)};
}

const Clock& DefaultClock() {
  static const SystemClock clock;
  return clock;
}

}  // namespace oscivant
