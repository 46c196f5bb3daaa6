#include "output/chart_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "calc/calendar.h"
#include "oscivant/version.h"

namespace oscivant::output {
namespace {

QString IsoDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  return QString::fromStdString(IsoDateText({year, month, day}));
}

QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::string TextReport(const ChartResults& results) {
  std::string out = results.title + "\n";
  for (const CompatibilityEntry& e : CompatibilityItems)
    out += std::string(e.name) + ": " + results.Caption(e.item) + "\n";
  return out;
}

QByteArray JsonReport(const CalculationRun& run, const ChartResults& results,
                      std::string_view chartWord) {
  const QJsonObject input{
      {Latin1(WordsOf(Person::You).key), QString::fromStdString(run.TextYour)},
      {Latin1(WordsOf(Person::Them).key), QString::fromStdString(run.TextTheir)},
      {"chart", Latin1(chartWord)},
      {"today", IsoDate(run.TodayYear, run.TodayMonth, run.TodayDay)},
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
    compatibility.insert(Latin1(e.key), run.Compatibility.*e.percent);
    barWidths.insert(Latin1(e.key), results.BarWidth(e.item));
  }

  QJsonArray curves;
  for (const CurveRecord& curve : results.curves) {
    QJsonArray values, points;
    for (double v : curve.values) values.append(v);
    for (const auto& [x, y] : curve.points) points.append(QJsonArray{x, y});
    curves.append(QJsonObject{
        {"person", Latin1(WordsOf(curve.person).key)},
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
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

}  // namespace oscivant::output
