// The Calculate command's two drawing stages; the chart library implements
// them on a canvas.
#pragma once

#include <cstdint>

#include "calc/calendar.h"
#include "calc/chart_window.h"

namespace oscivant {

class ChartStages {
 public:
  virtual ~ChartStages() = default;
  virtual void DrawChartBackground(std::int32_t chartWidth, std::int32_t chartHeight,
                                   const ChartWindow& window, ChartMode mode) = 0;
  // cycle (1..3) is read only in OneCycle mode.
  virtual void DrawCycleCurves(std::int32_t chartWidth, std::int32_t chartHeight,
                               const ChartWindow& window, DayNo birthDayYour, DayNo birthDayTheir,
                               ChartMode mode, std::uint32_t cycle) = 0;
};

}  // namespace oscivant
