#include "calc/cycles.h"

#include <cmath>

namespace oscivant {
namespace {

std::int32_t Percentage(std::int32_t dayDifference, std::int32_t period) {
  const double x = (kHalfTurn * static_cast<double>(dayDifference)) / static_cast<double>(period);
  return RoundHalfEven(std::fabs(std::cos(x)) * 100.0);
}

}  // namespace

std::int32_t RoundHalfEven(double value) {
  double whole = std::floor(value);
  const double fraction = value - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return static_cast<std::int32_t>(whole);
}

double CycleValue(std::string_view name, std::int32_t days) {
  for (std::size_t k = 1; k <= CycleNames.size(); ++k) {
    if (name == CycleNames[k]) {
      return std::sin((static_cast<double>(days) * kCycleTurn) /
                      static_cast<double>(CyclePeriods[k]));
    }
  }
  return 0.0;
}

CompatibilityResult PartnerCompatibility(DayNo birthDayYour, DayNo birthDayTheir) {
  const std::int32_t d = birthDayTheir - birthDayYour;
  CompatibilityResult result;
  result.Physical = Percentage(d, CyclePeriods[1]);
  result.Intellectual = Percentage(d, CyclePeriods[2]);
  result.Emotional = Percentage(d, CyclePeriods[3]);
  result.Average = (result.Physical + result.Intellectual + result.Emotional) / 3;
  return result;
}

std::int32_t CompatibilityBarWidth(std::int32_t percent) {
  return RoundHalfEven((static_cast<double>(percent) / 100.0) * static_cast<double>(kFullBarWidth));
}

std::string PercentLabelText(std::int32_t percent) { return std::to_string(percent) + "%"; }

}  // namespace oscivant
