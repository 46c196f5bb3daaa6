// oscivant-chart: the window's chart and compatibility, without a window.
// Parses the line and hands it to its command.
#include <signal.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "calc/clock.h"
#include "cli/batch_command.h"
#include "cli/chart_command.h"
#include "cli/critical_command.h"
#include "cli/exit_status.h"
#include "cli/options.h"
#include "i18n/translation.h"
#include "oscivant/version.h"
#include "output/messages.h"
#include "output/output_file.h"

namespace {

using namespace oscivant;
using namespace oscivant::cli;

int Print(const std::string& text) {
  const auto error = output::WriteOutputFile(output::kStandardOutput, text);
  return error ? WriteFailed(*error) : kExitDone;
}

int Run(int argc, char** argv) {
  StartTranslation(ChooseLanguage(UiLanguagesFromEnvironment(), MessagesLocaleFromEnvironment()),
                   ProgramLocaleFolder());

  const ParseResult parsed = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
  const Options& options = parsed.options;
  if (options.help) return Print(UsageText());
  if (options.version) return Print(std::string("oscivant-chart ") + OSCIVANT_VERSION + "\n");
  if (parsed.error) return UsageError(*parsed.error);
  if (const auto twice = output::SameOutputTwice(OutputNames(options))) return UsageError(*twice);

  const SystemClock systemClock;
  const FixedClock fixedClock(options.today.value_or(CalendarDate{}));
  const Clock& clock = options.today ? static_cast<const Clock&>(fixedClock) : systemClock;
  switch (parsed.command) {
    case Command::Batch:
      return RunBatchCommand(options, clock.Today());
    case Command::Critical:
      return RunCriticalCommand(options, clock);
    case Command::Chart:
      break;
  }
  return RunChartCommand(options, clock);
}

}  // namespace

int main(int argc, char** argv) {
  output::OccupyClosedStandardStreams();
  // A reader that goes away fails a write, so that the writer can clean up
  // first (it has removed its temporary files by the end of the run); the
  // program then ends by SIGPIPE after all, as a filter ends under `| head`.
  std::signal(SIGPIPE, SIG_IGN);
  const int status = Run(argc, argv);
  if (status == kEndByClosedPipe) {
    std::signal(SIGPIPE, SIG_DFL);
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
    std::raise(SIGPIPE);
  }
  return status == kEndByClosedPipe ? kExitWriteFailed : status;
}
