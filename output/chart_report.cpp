/*
 * Writes a finished run as text or JSON. The text uses the title and captions as the chart showed
 * them, in the program's language. The JSON is for machines: it takes plain numbers and dates from
 * the run, and from the results what the drawing settled, such as bar widths, curves and palette.
 */
#include "output/chart_report.h"

#include <utility>

#include "calc/calendar.h"
#include "i18n/translation.h"
#include "oscivant/version.h"
#include "output/json_document.h"
#include "output/report_words.h"

namespace oscivant::output {
namespace {

std::string IsoDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  return IsoDateText({year, month, day});
}

}  // namespace

std::string TextReport(const ChartResults& results) {
  std::string out = results.title + "\n";
  // The caption brings its own percent sign, so the pattern adds none: Physical and 99% give
  // "Physical: 99%".
  for (const CompatibilityEntry& e : CompatibilityItems) {
    // Translators: a line of the text report; %1 is the figure's name
    // (Physical, ...), %2 its percentage ("%1%" of context percentage).
    out += FillPattern(Tr("chart text report", "%1: %2"),
                       {FigureWord(e.item), results.Caption(e.item)}) +
           "\n";
  }
  return out;
}

std::string JsonReport(const CalculationRun& run, const ChartResults& results,
                       std::string_view chartWord, const PersonLabels& labels) {
  // A name not given becomes null, while one given as empty text stays "", so a reader can tell
  // them apart.
  auto name = [](const std::optional<std::string>& given) {
    return given ? Json(*given) : Json(nullptr);
  };
  Json input{
      {WordsOf(Person::You).key, run.TextYour},
      {WordsOf(Person::Them).key, run.TextTheir},
      {"chart", chartWord},
      {"today", IsoDate(run.TodayYear, run.TodayMonth, run.TodayDay)},
      {"you_name", name(labels.you)},
      {"them_name", name(labels.them)},
      {"palette", results.look.palette.name},
      {"patterns", results.look.Patterns()},
  };

  const ChartWindow& w = run.Window;
  Json monthStarts = Json::array();
  for (std::uint16_t start : w.MonthStarts) monthStarts.push_back(start);
  // The window covers whole months, so its last date needs the month's length: for October 2025,
  // DaysOfMonth gives 31 and "last" is 2025-10-31.
  Json window{
      {"first", IsoDate(w.FirstYear, w.FirstMonth, 1)},
      {"last", IsoDate(w.LastYear, w.LastMonth, DaysOfMonth(w.LastMonth, w.LastYear))},
      {"day_count", w.DayCount},
      {"month_starts", std::move(monthStarts)},
      {"today_index", w.TodayIndex},
  };

  Json compatibility = Json::object(), barWidths = Json::object();
  // e.percent is a pointer to a member of run.Compatibility, so one table entry selects the
  // percentage, the bar width and the key both objects share.
  for (const CompatibilityEntry& e : CompatibilityItems) {
    compatibility[std::string(e.key)] = run.Compatibility.*e.percent;
    barWidths[std::string(e.key)] = results.BarWidth(e.item);
  }

  Json curves = Json::array();
  for (const CurveRecord& curve : results.curves) {
    // Made anew for each curve, since both arrays are moved from below; without points a curve
    // still gives [].
    Json values = Json::array(), points = Json::array();
    for (double v : curve.values) values.push_back(v);
    for (const auto& [x, y] : curve.points) points.push_back(Json::array({x, y}));
    curves.push_back(Json{
        {"person", WordsOf(curve.person).key},
        {"cycle", curve.cycle},
        {"values", std::move(values)},
        {"points", std::move(points)},
    });
  }

  const Json root{
      {"version", OSCIVANT_VERSION},
      {"input", std::move(input)},
      // The machines' document keeps the English title in every language.
      {"title", ComposeChartTitle(run.Window, run.Mode, run.Cycle)},
      {"window", std::move(window)},
      {"compatibility", std::move(compatibility)},
      {"bar_widths", std::move(barWidths)},
      {"curves", std::move(curves)},
  };
  return JsonDocument(root);
}

}  // namespace oscivant::output
