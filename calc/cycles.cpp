/*
 * Provides rounding to whole numbers and the sine value of a cycle looked up by name.
 */
#include "calc/cycles.h"

#include <cassert>
#include <cmath>
#include <limits>

namespace oscivant {

std::int32_t RoundHalfEven(double value) {
  assert(std::isfinite(value));
  double whole = std::floor(value);
  const double fraction = value - whole;
  // An exact half goes up only from an odd whole: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  // The cast is defined only for a whole number the result type can hold.
  assert(whole >= std::numeric_limits<std::int32_t>::min() &&
         whole <= std::numeric_limits<std::int32_t>::max());
  return static_cast<std::int32_t>(whole);
}

double CycleValue(std::string_view name, std::int32_t days) {
  for (std::size_t k = 1; k <= CycleNames.size(); ++k) {
    if (name == CycleNames[k]) {
      return std::sin((static_cast<double>(days) * kCycleTurn) /
                      static_cast<double>(CyclePeriods[k]));
    }
  }
  // An unknown name yields 0, the same as any cycle on day 0.
  return 0.0;
}

}  // namespace oscivant
