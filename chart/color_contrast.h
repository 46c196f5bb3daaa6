// Contrast between two colours as the Web Content Accessibility Guidelines
// measure it, to keep text readable on a background it was not chosen for.
#pragma once

#include "chart/color.h"

namespace oscivant {

// Contrast at least this is readable for normal-sized text.
inline constexpr double kReadableContrast = 4.5;

// Relative luminance, 0 (black) to 1 (white).
double RelativeLuminance(Color c);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(Color a, Color b);
// The text colour wanted where it is readable on the background, else the
// fallback.
Color ReadableOr(Color wanted, Color background, Color fallback);

}  // namespace oscivant
