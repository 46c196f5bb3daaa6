// What a chart and a completed run show, in words, for people who cannot see
// the window: screen readers get these as descriptions.
#pragma once

#include <string>

#include "calc/calculate.h"

namespace oscivant {

// Whose cycles or which cycle, the three months and today's marked date, e.g.
// "Your physical, intellectual and emotional cycles in August, September and
// October 2025; today, 15 August 2025, is marked by a vertical line."
std::string ComposeChartDescription(const CalculationRun& run);

// The title and the four compatibility figures in display order, e.g.
// "Biorhythm chart from ... cycles. Partner compatibility: Physical 99%,
// Intellectual 100%, Emotional 99%, Average 99%."
std::string ComposeResultSummary(const CalculationRun& run);

}  // namespace oscivant
