/*
 * Writes a failure's line to standard error and returns the status for it; nothing here ends the
 * process, so callers must pass the value on.
 */
#include "cli/exit_status.h"

#include <iostream>
#include <string>

#include "calc/calendar.h"
#include "i18n/translation.h"
#include "output/messages.h"
#include "output/report_words.h"

namespace oscivant::cli {

int Fail(int status, std::string_view reason) {
  std::cerr << output::MessageLine(reason);
  return status;
}

int UsageError(std::string_view reason) {
  std::cerr << output::MessageLine(reason)
            << Tr("oscivant-chart message", "Run 'oscivant-chart --help' to see the options.")
            << "\n";
  return kExitUsage;
}

int WriteFailed(const output::WriteFailure& failure) {
  // Tested before Fail, so a closed pipe prints nothing; the negative value cannot collide with
  // the real statuses, 0 to 4.
  if (failure.ReaderGone()) return kEndByClosedPipe;
  return Fail(kExitWriteFailed, failure.message);
}

int RefusedDate(Person who) {
  return Fail(kExitRefused, std::string(WordsOf(who).option) + ": " +
                                std::string(output::ShownRefusalWords().refusedDate));
}

}  // namespace oscivant::cli
