#include "cli/critical_command.h"

#include <iostream>
#include <vector>

#include "calc/birth_date.h"
#include "calc/calculate.h"
#include "calc/critical_days.h"
#include "chart/qt_text.h"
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
  // The command refused a range past the last four-digit year before.
  const DayRange range =
      CriticalDayRange(run.today, request.from, request.days).value_or(DayRange{});
  run.list = ListCriticalDays(range.first, range.count, run.birthDayYour, run.birthDayTheir);
  return run;
}

QJsonObject CriticalJsonInput(const CriticalRequest& request, const output::CriticalRun& run) {
  return QJsonObject{
      {ToQString(WordsOf(Person::You).key), ToQString(request.you)},
      {ToQString(WordsOf(Person::Them).key),
       request.them ? QJsonValue(ToQString(*request.them)) : QJsonValue()},
      {"today", ToQString(IsoDateText(run.today))},
      {"from", ToQString(IsoDateText(CalendarDateOf(run.list.firstDay)))},
      {"days", static_cast<qint64>(run.list.lastDay) - run.list.firstDay + 1},
      {"you_name", run.labels.you ? QJsonValue(ToQString(*run.labels.you)) : QJsonValue()},
      {"them_name", run.labels.them ? QJsonValue(ToQString(*run.labels.them)) : QJsonValue()},
  };
}

int RunCriticalCommand(const Options& options, const Clock& clock) {
  CriticalRequest request{options.you, std::nullopt, options.from, options.days.value_or(0)};
  if (options.themGiven) request.them = options.them;
  // Today is read once, for the range and for the dates. A range past
  // 9999-12-31 is a usage error, before any date is looked at, whether
  // --from and --days give it or the chart's months of --today imply it.
  const FixedClock today(clock.Today());
  if (!CriticalDayRange(today.Today(), request.from, request.days)) {
    const CalendarDate first{today.Today().year, today.Today().month, 1};
    return UsageError(request.from ? "--from and --days run past 9999-12-31"
                                   : "the three months from " + IsoDateText(first) +
                                         " run past 9999-12-31; give --from and --days");
  }
  CriticalRun run = RunCritical(request, today);
  if (run.refused) return RefusedDate(*run.refused, kDateErrorText);
  run.labels = {options.youName, options.themName};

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
    return WriteFailed(*error);
  return kExitDone;
}

}  // namespace oscivant::cli
