// The chart's words in the program's language: the title, the legend and
// the chart in words for screen readers, a day of it read out. calc/ and the drawing take them as
// data; under English they are those tables' own words.
#pragma once

#include "calc/chart_day.h"
#include "calc/chart_description.h"
#include "calc/chart_window.h"
#include "chart/chart_drawing.h"

namespace oscivant::output {

TitleWords ChartTitleWords();
LegendWords ChartLegendWords();
DescriptionWords ChartDescriptionWords();
DayReadingWords ChartDayWords();

}  // namespace oscivant::output
