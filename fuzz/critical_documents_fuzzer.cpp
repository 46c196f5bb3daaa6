// The critical-day documents of random ranges, birth dates and names, read
// back by strict readers of their formats: the iCalendar file unfolds and
// parses to the same events (lines of at most 75 octets, no character split
// by a fold, no year outside 1 to 9999), the CSV reads back by RFC 4180 to
// the same cells, and every date of the CSV, JSON and text is a real
// four-digit one. Input: as fuzz/critical_input.h reads it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calendar.h"
#include "fuzz/critical_input.h"
#include "fuzz/document_readers.h"
#include "output/batch_documents.h"
#include "output/critical_documents.h"
#include "output/ics.h"
#include "output/report_words.h"

namespace {

using namespace oscivant;
using namespace oscivant::fuzzing;
using namespace oscivant::output;

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
  }
}

bool IsIsoDate(const std::string& text) { return ParseIsoDate(text).has_value(); }

void CheckCalendar(const CriticalRun& run) {
  const IcsResult read = ReadIcs(CriticalIcs(run));
  if (!read.calendar) std::fprintf(stderr, "refused: %s\n", read.error.c_str());
  Check(read.calendar.has_value(), "the calendar reads back strictly");
  for (const auto& [name, value] : read.calendar->properties)
    Check(name != "METHOD", "a plain calendar, no METHOD");
  // Persons' days first, then the shared ones, each in date order.
  const std::vector<IcsEvent>& events = read.calendar->events;
  Check(events.size() == run.list.days.size() + run.list.shared.size(), "one event per entry");
  std::set<std::string> uids;
  for (std::size_t k = 0; k < events.size(); ++k) {
    const IcsEvent& e = events[k];
    const bool person = k < run.list.days.size();
    const DayNo day = person ? run.list.days[k].day : run.list.shared[k - run.list.days.size()].day;
    Check(e.start == CalendarDateOf(day), "the event's day");
    if (day < DayNumber(9999, 12, 31)) {
      Check(e.end == CalendarDateOf(day + 1), "an event ends the next day");
    } else {
      Check(!e.end && e.duration == "P1D", "the last day lasts a day");
    }
    Check(e.stamp.substr(0, 8) == IcsDate(run.today), "stamped today");
    Check(uids.insert(e.uid).second, "UIDs unique");
    const std::string who =
        person ? ShownName(run.labels, run.list.days[k].person) + ": " : std::string("Shared: ");
    Check(e.summary.rfind(who, 0) == 0, "the summary names the person");
    Check(e.summary.find('\n') == std::string::npos, "a summary of one line");
  }
}

void CheckCsv(const CriticalRun& run) {
  std::string error;
  const auto records = ReadCsv(CriticalCsv(run), error);
  if (!records) std::fprintf(stderr, "refused: %s\n", error.c_str());
  Check(records.has_value(), "the CSV reads back strictly");
  Check(!records->empty() &&
            (*records)[0] == std::vector<std::string>{"date", "person", "cycles", "kind"},
        "the header");
  // A shared day's row follows the persons' rows of its day.
  std::vector<std::vector<std::string>> expected{{"date", "person", "cycles", "kind"}};
  auto shared = run.list.shared.begin();
  const auto addShared = [&](DayNo until) {
    for (; shared != run.list.shared.end() && shared->day < until; ++shared)
      expected.push_back({IsoDateText(shared->date), std::string(kSharedPersonWord),
                          CycleList(shared->cycles, "+"), ""});
  };
  for (const CriticalDay& d : run.list.days) {
    addShared(d.day);
    expected.push_back(
        {IsoDateText(d.date), CsvCellOf(run.labels.Of(d.person)), CycleList(d.cycles, "+"), ""});
  }
  addShared(run.list.lastDay + 1);
  Check(records->size() == expected.size(), "a row per entry");
  for (std::size_t r = 1; r < records->size(); ++r) {
    std::vector<std::string> row = (*records)[r];
    Check(row.size() == 4, "four cells a row");
    Check(IsIsoDate(row[0]), "a real four-digit date");
    const std::string kind = row[3];
    Check(kind == "single" || kind == "double" || kind == "triple", "a kind");
    row[3].clear();
    Check(row == expected[r], "the cells of the entry");
  }
}

void CheckJsonAndText(const CriticalRun& run) {
  const nlohmann::json json = nlohmann::json::parse(CriticalJson(run, nlohmann::json::object()));
  Check(IsIsoDate(json["from"]) && IsIsoDate(json["to"]), "the range's dates");
  for (const auto& d : json["critical_days"]) Check(IsIsoDate(d["date"]), "a day's date");
  for (const auto& s : json["shared"]) Check(IsIsoDate(s["date"]), "a shared day's date");
  std::istringstream text(CriticalText(run));
  std::string line;
  std::getline(text, line);
  Check(line == "Critical days from " + IsoDateText(CalendarDateOf(run.list.firstDay)) + " to " +
                    IsoDateText(CalendarDateOf(run.list.lastDay)) + ":",
        "the text's heading");
  while (std::getline(text, line)) {
    if (line == "none" || line == "Shared critical days:") continue;
    Check(line.size() > 10 && IsIsoDate(line.substr(0, 10)), "a line starts with its date");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CriticalRun run = CriticalRunOf(data, size);
  CheckCalendar(run);
  CheckCsv(run);
  CheckJsonAndText(run);
  return 0;
}
