#include "output/chart_report.h"

#include <QJsonArray>
#include <QJsonObject>

#include "calc/calendar.h"
#include "oscivant/version.h"
#include "output/json_text.h"

namespace oscivant::output {
namespace {

QString IsoDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  return QString::fromStdString(IsoDateText({year, month, day}));
}

QString Lower(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())).toLower();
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
      {"you", QString::fromStdString(run.TextYour)},
      {"them", QString::fromStdString(run.TextTheir)},
      {"chart", QString::fromLatin1(chartWord.data(), static_cast<qsizetype>(chartWord.size()))},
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
    compatibility.insert(Lower(e.name), run.Compatibility.*e.percent);
    barWidths.insert(Lower(e.name), results.BarWidth(e.item));
  }

  QJsonArray curves;
  for (const CurveRecord& curve : results.curves) {
    QJsonArray values, points;
    for (double v : curve.values) values.append(v);
    for (const auto& [x, y] : curve.points) points.append(QJsonArray{x, y});
    curves.append(QJsonObject{
        {"person", curve.person == Person::You ? "you" : "them"},
        {"cycle",
         QString::fromUtf8(curve.cycle.data(), static_cast<qsizetype>(curve.cycle.size()))},
        {"values", values},
        {"points", points},
    });
  }

  const QJsonObject root{
      {"version", QStringLiteral(OSCIVANT_VERSION)},
      {"input", input},
      {"title", QString::fromStdString(results.title)},
      {"window", window},
      {"compatibility", compatibility},
      {"bar_widths", barWidths},
      {"curves", curves},
  };
  return IndentedJson(root);
}

}  // namespace oscivant::output
