// Where the legend's texts stand on a drawn chart, read from the pixels:
// each text has its own colour on its line, so its ink is easy to find.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <vector>

#include "calc/chart_window.h"

namespace oscivant::tests {

struct LegendText {
  const char* text;
  int x;  // where the drawing puts its text box
  QRgb color;
};

inline std::vector<LegendText> ExpectedLegend(ChartMode mode) {
  if (mode == ChartMode::OneCycle) {
    return {{"Cycle: ", 25, qRgb(0, 0, 0)},
            {"You", 65, qRgb(0, 0, 255)},
            {"Them", 93, qRgb(0, 128, 0)}};
  }
  return {{"Cycles: ", 25, qRgb(0, 0, 0)},
          {"Physical", 70, qRgb(0, 128, 0)},
          {"Intellectual", 121, qRgb(0, 0, 255)},
          {"Emotional", 188, qRgb(255, 0, 0)}};
}

// Every legend text has ink, none of it left of its x, and at least `gap`
// blank columns before the x of the next text (the last one: before the
// chart's edge). Only the legend is drawn from row legendY down.
inline ::testing::AssertionResult LegendStandsApart(const QImage& chart, ChartMode mode,
                                                    int legendY = 320, int gap = 3) {
  const std::vector<LegendText> legend = ExpectedLegend(mode);
  for (std::size_t i = 0; i < legend.size(); ++i) {
    int first = chart.width();
    int last = -1;
    for (int y = legendY; y < chart.height(); ++y) {
      for (int x = 0; x < chart.width(); ++x) {
        if ((chart.pixel(x, y) & 0xffffff) != (legend[i].color & 0xffffff)) continue;
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
    const int end = i + 1 < legend.size() ? legend[i + 1].x : chart.width();
    if (last < 0) return ::testing::AssertionFailure() << '"' << legend[i].text << "\" has no ink";
    if (first < legend[i].x || last > end - 1 - gap) {
      return ::testing::AssertionFailure() << '"' << legend[i].text << "\" covers columns " << first
                                           << " to " << last << "; its room is " << legend[i].x
                                           << " to " << end - 1 - gap << " with a gap of " << gap;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace oscivant::tests
