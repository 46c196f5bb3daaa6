/*
 * Linearises the channels, weighs them into a luminance and divides the lighter by the darker, so
 * the order of the two colours does not matter.
 */
#include "chart/color_contrast.h"

#include <algorithm>
#include <cmath>

namespace oscivant {
namespace {

// One sRGB channel, linearised.
double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(Color c) {
  // The weights add up to 1, which puts white at 1.
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double ContrastRatio(Color a, Color b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color ReadableOr(Color wanted, Color background, Color fallback) {
  // On white, kRed reaches about 4.0 and yields the fallback, while kGreen reaches about 5.1 and
  // is kept.
  return ContrastRatio(wanted, background) >= kReadableContrast ? wanted : fallback;
}

}  // namespace oscivant
