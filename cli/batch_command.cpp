/*
 * Turns a list of people into a document about their pairs, in two stages that RunBatchCommand
 * joins. ReadBatch takes in the whole list, from a file or standard input, and either fills people
 * or reports the problem and gives an exit status. Only then does WriteBatchDocument run, as the
 * callback that fills the output stream.
 */
#include "cli/batch_command.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "calc/batch.h"
#include "i18n/translation.h"
#include "output/batch_documents.h"
#include "output/messages.h"
#include "output/output_file.h"
#include "output/report_words.h"

namespace oscivant::cli {

using namespace oscivant::output;

namespace {

// Returns the status as well as printing, so that a caller can report and leave in one statement.
int Unreadable(std::ostream& err, const std::string& list, int error) {
  // Translators: %1 is the file's name, in the language's quotes, %2 the
  // system's reason.
  err << MessageLine(FillPattern(Tr("oscivant-chart message", "cannot read '%1': %2"),
                                 {ValueForMessage(list), std::strerror(error)}));
  return kExitUsage;
}

}  // namespace

std::optional<int> ReadBatch(const BatchRequest& request, std::istream& in, std::ostream& err,
                             std::vector<BatchPerson>& people) {
  BatchList list;
  if (request.list == "-") {
    list = ReadBatchList(in, request.today, output::ShownRefusalWords());
    // Reaching the end of the input does not set bad(), only a read error does. It is checked
    // before list.error, because a list cut short could be refused for a misleading reason.
    if (in.bad()) return Unreadable(err, request.list, EIO);
  } else {
    std::error_code ec;
    // With ec a missing path yields false instead of an exception, and the open below then reports
    // it. Directories are caught here because on Linux opening one for reading can succeed and
    // fail only at the first read.
    if (std::filesystem::is_directory(request.list, ec)) {
      return Unreadable(err, request.list, EISDIR);
    }
    std::ifstream file(request.list, std::ios::binary);
    // errno is read at once, before another call can overwrite it.
    if (!file) return Unreadable(err, request.list, errno);
    list = ReadBatchList(file, request.today, output::ShownRefusalWords());
    if (file.bad()) return Unreadable(err, request.list, EIO);
  }
  // Gives a line such as "people.csv:12: reason", with control characters in the file's name
  // escaped.
  if (list.error) {
    err << EscapeControls(request.list) << ':' << list.error->line << ": " << list.error->reason
        << '\n';
    return kExitRefused;
  }
  // people is assigned only on success; after a failure it holds what the caller had in it.
  people = std::move(list.people);
  return std::nullopt;
}

bool WriteBatchDocument(const BatchRequest& request, const std::vector<BatchPerson>& people,
                        std::ostream& out) {
  return request.matrix ? WriteAverageMatrix(out, people) : WritePairRows(out, people);
}

int RunBatchCommand(const Options& options, CalendarDate today) {
  // batchPath is dereferenced unchecked, so the command may be run only when that option is set.
  const BatchRequest request{*options.batchPath, options.matrix, today};
  std::vector<BatchPerson> people;
  if (const auto status = ReadBatch(request, std::cin, std::cerr, people)) return *status;
  // Standard output gets the rows in large blocks as they are made; a file is
  // streamed into a temporary beside it, which a killed run leaves as it was.
  if (const auto error = WriteOutputStream(
          options.outputPath.value_or(std::string(kStandardOutput)),
          [&](std::ostream& out) { return WriteBatchDocument(request, people, out); }))
    return WriteFailed(*error);
  return kExitDone;
}

}  // namespace oscivant::cli
