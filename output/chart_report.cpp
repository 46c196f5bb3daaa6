#include "output/chart_report.h"

#include <QJsonArray>
#include <QJsonObject>

#include "calc/calendar.h"
#include "chart/qt_text.h"
#include "oscivant/version.h"
#include "output/json_text.h"

namespace oscivant::output {
namespace {

QString IsoDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  return ToQString(IsoDateText({year, month, day}));
}

}  // namespace

std::string TextReport(const ChartResults& results) {
  std::string out = results.title + "\n";
  for (const CompatibilityEntry& e : CompatibilityItems)
    out += std::string(e.name) + ": " + results.Caption(e.item) + "\n";
  return out;
}

QByteArray JsonReport(const CalculationRun& run, const ChartResults& results,
                      std::string_view chartWord, const PersonLabels& labels) {
  auto name = [](const std::optional<std::string>& given) {
    return given ? QJsonValue(QString::fromStdString(*given)) : QJsonValue();
  };
  const QJsonObject input{
      {ToQString(WordsOf(Person::You).key), ToQString(run.TextYour)},
      {ToQString(WordsOf(Person::Them).key), ToQString(run.TextTheir)},
      {"chart", ToQString(chartWord)},
      {"today", IsoDate(run.TodayYear, run.TodayMonth, run.TodayDay)},
      {"you_name", name(labels.you)},
      {"them_name", name(labels.them)},
  };

  const ChartWindow& w = run.Window;
  QJsonArray monthStarts;
  for (std::uint16_t start : w.MonthStarts) monthStarts.append(start);
  const QJsonObject window{
      {"first", IsoDate(w.FirstYear, w.FirstMonth, 1)},
      {"last", IsoDate(w.LastYear, w.LastMonth, DaysOfMonth(w.LastMonth, w.LastYear))},
      {"day_count", w.DayCount},
      {"month_starts", monthStarts},
      {"today_index", w.TodayIndex},
  };

  QJsonObject compatibility, barWidths;
  for (const CompatibilityEntry& e : CompatibilityItems) {
    compatibility.insert(ToQString(e.key), run.Compatibility.*e.percent);
    barWidths.insert(ToQString(e.key), results.BarWidth(e.item));
  }

  QJsonArray curves;
  for (const CurveRecord& curve : results.curves) {
    QJsonArray values, points;
    for (double v : curve.values) values.append(v);
    for (const auto& [x, y] : curve.points) points.append(QJsonArray{x, y});
    curves.append(QJsonObject{
        {"person", ToQString(WordsOf(curve.person).key)},
        {"cycle", ToQString(curve.cycle)},
        {"values", values},
        {"points", points},
    });
  }

  const QJsonObject root{
      {"version", QStringLiteral(OSCIVANT_VERSION)},
      {"input", input},
      {"title", ToQString(results.title)},
      {"window", window},
      {"compatibility", compatibility},
      {"bar_widths", barWidths},
      {"curves", curves},
  };
  return IndentedJson(root);
}

}  // namespace oscivant::output
