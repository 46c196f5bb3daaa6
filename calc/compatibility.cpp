/*
 * Derives the compatibility percentages from the distance between two birth days, and turns a
 * percentage into a bar width or label text.
 */
#include "calc/compatibility.h"

#include <cmath>

#include "calc/cycles.h"
#include "calc/fill_pattern.h"

namespace oscivant {
namespace {

// The absolute cosine lies in 0..1, so the result stays within 0..100, and swapping the two
// persons changes nothing.
std::int32_t Percentage(std::int32_t dayDifference, std::int32_t period) {
  const double x = (kHalfTurn * static_cast<double>(dayDifference)) / static_cast<double>(period);
  return RoundHalfEven(std::fabs(std::cos(x)) * 100.0);
}

}  // namespace

CompatibilityResult PartnerCompatibility(DayNo birthDayYour, DayNo birthDayTheir) {
  const std::int32_t d = birthDayTheir - birthDayYour;
  CompatibilityResult result;
  result.Physical = Percentage(d, CyclePeriods[1]);
  result.Intellectual = Percentage(d, CyclePeriods[2]);
  result.Emotional = Percentage(d, CyclePeriods[3]);
  // Averages the rounded figures and drops the fraction: (99 + 100 + 99) / 3 gives 99.
  result.Average = (result.Physical + result.Intellectual + result.Emotional) / 3;
  return result;
}

std::int32_t CompatibilityBarWidth(std::int32_t percent) {
  // For 85 this is 0.85 * 250 = 212.5, which rounds to the even 212.
  return RoundHalfEven((static_cast<double>(percent) / 100.0) * static_cast<double>(kFullBarWidth));
}

std::string PercentLabelText(std::int32_t percent, std::string_view pattern) {
  return FillPattern(pattern, {std::to_string(percent)});
}

}  // namespace oscivant
