#include "cli/critical_command.h"

#include <iostream>
#include <vector>

#include "calc/birth_date.h"
#include "calc/calculate.h"
#include "calc/chart_window.h"
#include "output/output_file.h"

namespace oscivant::cli {

using namespace oscivant::output;

output::CriticalRun RunCritical(const CriticalRequest& request, const Clock& clock) {
  output::CriticalRun run;
  // One reading of the clock for both dates and the range.
  run.today = clock.Today();
  const FixedClock today(run.today);
  if (!IsValidBirthDate(request.you, today)) {
    run.refused = Person::You;
    return run;
  }
  if (request.them && !IsValidBirthDate(*request.them, today)) {
    run.refused = Person::Them;
    return run;
  }
  run.birthDayYour = BirthDayNumber(request.you);
  if (request.them) run.birthDayTheir = BirthDayNumber(*request.them);

  DayNo first = 0;
  std::int32_t count = 0;
  if (request.from) {
    first = DayNumber(request.from->year, request.from->month, request.from->day);
    count = request.days;
  } else {
    const ChartWindow window = ComputeChartWindow(run.today.year, run.today.month, run.today.day);
    first = window.FirstDay;
    count = window.DayCount;
  }
  run.list = ListCriticalDays(first, count, run.birthDayYour, run.birthDayTheir);
  return run;
}

QJsonObject CriticalJsonInput(const CriticalRequest& request, const output::CriticalRun& run) {
  return QJsonObject{
      {"you", QString::fromStdString(request.you)},
      {"them", request.them ? QJsonValue(QString::fromStdString(*request.them)) : QJsonValue()},
      {"today", QString::fromStdString(IsoDateText(run.today))},
      {"from", QString::fromStdString(IsoDateText(CalendarDateOf(run.list.firstDay)))},
      {"days", static_cast<qint64>(run.list.lastDay) - run.list.firstDay + 1},
  };
}

int RunCriticalCommand(const Options& options, const Clock& clock) {
  CriticalRequest request{options.you, std::nullopt, options.from, options.days.value_or(0)};
  if (options.themGiven) request.them = options.them;
  const CriticalRun run = RunCritical(request, clock);
  if (run.refused) return RefusedDate(*run.refused, kDateErrorText);

  std::vector<OutputData> outputs;
  if (options.icsPath)
    outputs.push_back({*options.icsPath, QByteArray::fromStdString(CriticalIcs(run))});
  std::optional<QByteArray> machineReport;
  if (options.json)
    machineReport = CriticalJson(run, CriticalJsonInput(request, run));
  else if (options.csv)
    machineReport = QByteArray::fromStdString(CriticalCsv(run));
  if (const auto error =
          WriteOutputsAndReport(std::move(outputs), machineReport, CriticalText(run), std::cerr))
    return Fail(kExitWriteFailed, *error);
  return kExitDone;
}

}  // namespace oscivant::cli
