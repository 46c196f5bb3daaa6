// The strict iCalendar reader of the documents' fuzzer, on the calendars of
// its seed corpus, for a check against Debian's iCalendar library: for each
// seed writes SEED.ics and SEED.events, one line per event as the reader
// reads it (start|end or duration|UID|summary|description, the texts with
// backslash and newline escaped), or SEED.refused with the reason.
//   oscivant_ics_reader OUTPUT_FOLDER SEED...
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/critical_input.h"
#include "fuzz/document_readers.h"

namespace {

using namespace oscivant;

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: oscivant_ics_reader OUTPUT_FOLDER SEED...\n";
    return 2;
  }
  const std::string folder = argv[1];
  for (int k = 2; k < argc; ++k) {
    const std::string seed = argv[k];
    std::ifstream in(seed, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const output::CriticalRun run =
        fuzzing::CriticalRunOf(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    const std::string ics = output::CriticalIcs(run);
    const std::string base = folder + "/" + seed.substr(seed.rfind('/') + 1);
    std::ofstream(base + ".ics", std::ios::binary) << ics;
    const fuzzing::IcsResult read = fuzzing::ReadIcs(ics);
    if (!read.calendar) {
      std::ofstream(base + ".refused") << read.error << "\n";
      continue;
    }
    std::ofstream events(base + ".events", std::ios::binary);
    for (const fuzzing::IcsEvent& e : read.calendar->events) {
      events << IsoDateText(e.start) << "|" << (e.end ? IsoDateText(*e.end) : e.duration) << "|"
             << e.uid << "|" << Escaped(e.summary) << "|" << Escaped(e.description) << "\n";
    }
  }
  return 0;
}
