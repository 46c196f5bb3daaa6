#include "cli/critical_command.h"

#include <iostream>
#include <vector>

#include "calc/birth_date.h"
#include "calc/calculate.h"
#include "calc/critical_days.h"
#include "cli/exit_status.h"
#include "i18n/translation.h"
#include "output/critical_documents.h"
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

Json CriticalJsonInput(const CriticalRequest& request, const output::CriticalRun& run) {
  return Json{
      {WordsOf(Person::You).key, request.you},
      {WordsOf(Person::Them).key, request.them ? Json(*request.them) : Json()},
      {"today", IsoDateText(run.today)},
      {"from", IsoDateText(CalendarDateOf(run.list.firstDay))},
      {"days", static_cast<std::int64_t>(run.list.lastDay) - run.list.firstDay + 1},
      {"you_name", run.labels.you ? Json(*run.labels.you) : Json()},
      {"them_name", run.labels.them ? Json(*run.labels.them) : Json()},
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
    if (request.from)
      return UsageError(Tr("oscivant-chart message", "--from and --days run past 9999-12-31"));
    // Translators: %1 is the first of the month, as YYYY-MM-DD.
    return UsageError(FillPattern(Tr("oscivant-chart message",
                                     "the three months from %1 run past 9999-12-31; give "
                                     "--from and --days"),
                                  {IsoDateText(first)}));
  }
  CriticalRun run = RunCritical(request, today);
  if (run.refused) return RefusedDate(*run.refused);
  run.labels = {options.youName, options.themName};
  // A calendar must hold an event, and an empty file would stand for a
  // range that had none only to some readers: nothing is written.
  if (options.icsPath && run.list.days.empty()) {
    // Translators: %1 and %2 are the range's first and last day, as
    // YYYY-MM-DD.
    return Fail(kExitNoCriticalDay,
                FillPattern(Tr("oscivant-chart message",
                               "--ics: no critical day from %1 to %2; a calendar needs one, so "
                               "nothing was written"),
                            {IsoDateText(CalendarDateOf(run.list.firstDay)),
                             IsoDateText(CalendarDateOf(run.list.lastDay))}));
  }

  std::vector<OutputData> outputs;
  if (options.icsPath) outputs.push_back({*options.icsPath, CriticalIcs(run)});
  std::optional<std::string> machineReport;
  if (options.json)
    machineReport = CriticalJson(run, CriticalJsonInput(request, run));
  else if (options.csv)
    machineReport = CriticalCsv(run);
  if (options.outputPath && *options.outputPath != kStandardOutput) {
    // The list goes to its file with the calendar, each whole or not at all.
    outputs.push_back({*options.outputPath, machineReport ? *machineReport : CriticalText(run)});
    if (const auto error = WriteOutputFiles(outputs)) return WriteFailed(*error);
    return kExitDone;
  }
  if (const auto error =
          WriteOutputsAndReport(std::move(outputs), machineReport, CriticalText(run), std::cerr))
    return WriteFailed(*error);
  return kExitDone;
}

}  // namespace oscivant::cli
