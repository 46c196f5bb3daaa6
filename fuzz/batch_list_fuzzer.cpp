// Arbitrary bytes as a batch list. Input: four bytes of today (year low,
// year high, month, day), then the list's text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/batch.h"
#include "calc/calendar.h"
#include "calc/person_name.h"
#include "fuzz/fuzz_input.h"
#include "output/batch_documents.h"

namespace {

using namespace oscivant;
using namespace oscivant::output;

// Few enough that the pairs of one input stay quick.
constexpr std::size_t kMaxPeopleWritten = 40;

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
  }
}

// One CSV record by the textbook rule, independent of the reader.
std::vector<std::string> SplitCsv(std::string_view line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  Check(!quoted, "every quoted output field is closed");
  return fields;
}

bool IsFigure(const std::string& text) {
  if (text.empty() || text.size() > 3) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return std::stoi(text) <= 100 && (text.size() == 1 || text[0] != '0');
}

std::size_t CountLines(std::string_view text) {
  if (text.empty()) return 0;
  std::size_t lines = 1;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) lines += text[i] == '\n';
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::InputReader input(data, size);
  const CalendarDate today = input.Today();
  const std::string text(input.Rest());

  std::istringstream in(text);
  const BatchList list = ReadBatchList(in, today);
  if (list.error) {
    Check(list.people.empty(), "a refused list keeps nobody");
    Check(list.error->line >= 1 && list.error->line <= CountLines(text), "error line exists");
    Check(!list.error->reason.empty(), "error has a reason");
    Check(list.error->reason.find('\n') == std::string::npos, "reason is one line");
    return 0;
  }

  // Every date lies in the accepted years, before today's month.
  // Before year 100 the earliest accepted year is 0, not a wrapped-around one.
  const auto earliestYear = static_cast<std::uint16_t>(today.year < 100 ? 0 : today.year - 100);
  const DayNo earliest = DayNumber(earliestYear, 1, 1);
  const DayNo monthStart = DayNumber(today.year, today.month, 1);
  for (const BatchPerson& p : list.people) {
    Check(!p.name.empty(), "names are not empty");
    Check(p.name.find('\n') == std::string::npos, "names hold no line end");
    Check(!PersonNameProblem(p.name), "names hold no control character and are UTF-8");
    Check(p.birthDay >= earliest && p.birthDay < monthStart, "birth day in the window's range");
  }

  // The output read back as CSV gives the names and figures of every pair.
  std::vector<BatchPerson> people(
      list.people.begin(), list.people.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                     list.people.size(), kMaxPeopleWritten)));
  std::ostringstream pairs;
  Check(WritePairRows(pairs, people), "pairs written");
  std::istringstream rows(pairs.str());
  std::string row;
  std::getline(rows, row);
  Check(row == PairHeader(), "header first");
  for (std::size_t i = 0; i < people.size(); ++i) {
    for (std::size_t j = i + 1; j < people.size(); ++j) {
      // A quoted name may hold a '\r' but never a '\n', so a row is a line.
      Check(static_cast<bool>(std::getline(rows, row)), "one row per pair");
      const std::vector<std::string> f = SplitCsv(row);
      Check(f.size() == 6, "six fields a row");
      Check(f[0] == people[i].name && f[1] == people[j].name, "pairs in list order");
      for (std::size_t k = 2; k < 6; ++k) Check(IsFigure(f[k]), "figures 0..100");
      if (people[i].birthDay == people[j].birthDay) Check(f[5] == "100", "same day gives 100");
    }
  }
  Check(!std::getline(rows, row), "nothing after the last pair");

  std::ostringstream matrix;
  Check(WriteAverageMatrix(matrix, people), "matrix written");
  std::istringstream lines(matrix.str());
  std::getline(lines, row);
  std::vector<std::string> header = SplitCsv(row);
  Check(header.size() == people.size() + 1 && header[0].empty(), "header row of names");
  std::vector<std::vector<std::string>> cells;
  while (std::getline(lines, row)) cells.push_back(SplitCsv(row));
  Check(cells.size() == people.size(), "one matrix row per person");
  for (std::size_t i = 0; i < people.size(); ++i) {
    Check(header[i + 1] == people[i].name && cells[i][0] == people[i].name, "names label both");
    Check(cells[i].size() == people.size() + 1, "N figures a row");
    Check(cells[i][i + 1] == "100", "diagonal of 100");
    for (std::size_t j = 0; j < i; ++j) Check(cells[i][j + 1] == cells[j][i + 1], "symmetric");
  }
  return 0;
}
