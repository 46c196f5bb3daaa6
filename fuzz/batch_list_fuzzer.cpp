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
#include "fuzz/document_readers.h"
#include "fuzz/fuzz_input.h"
#include "output/batch_documents.h"

namespace {

using namespace oscivant;
using namespace oscivant::output;

// Few enough that the pairs of one input stay quick.
constexpr std::size_t kMaxPeopleWritten = 40;

// A failed property ends the process, which libFuzzer records as a crash together with the input.
// Code after a Check can therefore rely on its condition, as the dereferences of optionals below
// do.
void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
  }
}

// The digit test and the limit of three characters come before std::stoi, which throws on text
// without a number or one too large for int. "0" and "100" pass; "07" fails for its leading zero
// and "101" for its value.
bool IsFigure(const std::string& text) {
  if (text.empty() || text.size() > 3) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return std::stoi(text) <= 100 && (text.size() == 1 || text[0] != '0');
}

// A final '\n' ends the last line rather than starting another, so "a\nb" and "a\nb\n" both give
// 2. Empty text gives 0, so an error reported for it would fail the line check below.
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
  // The upper bound is exclusive: with today on 17 May 2024, birth days from 1 January 1924 to 30
  // April 2024 pass.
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
  std::string error;
  const auto rows = fuzzing::ReadCsv(pairs.str(), error);
  // Printed before the Check, which aborts with just the property's name and would lose the
  // reader's reason.
  if (!rows) std::fprintf(stderr, "refused: %s\n", error.c_str());
  Check(rows.has_value(), "the pairs read back strictly");
  Check(!rows->empty() && (*rows)[0].size() == 6, "header first");
  // Starts past the header and moves on once per pair: three people use rows 1, 2 and 3 for (0,1),
  // (0,2) and (1,2) and leave r at 4. With fewer than two people the loops check nothing and the
  // header must stand alone.
  std::size_t r = 1;
  for (std::size_t i = 0; i < people.size(); ++i) {
    for (std::size_t j = i + 1; j < people.size(); ++j, ++r) {
      Check(r < rows->size(), "one row per pair");
      const std::vector<std::string>& f = (*rows)[r];
      Check(f.size() == 6, "six fields a row");
      Check(
          f[0] == fuzzing::CsvCellOf(people[i].name) && f[1] == fuzzing::CsvCellOf(people[j].name),
          "pairs in list order");
      for (std::size_t k = 2; k < 6; ++k) Check(IsFigure(f[k]), "figures 0..100");
      if (people[i].birthDay == people[j].birthDay) Check(f[5] == "100", "same day gives 100");
    }
  }
  Check(r == rows->size(), "nothing after the last pair");

  std::ostringstream matrix;
  Check(WriteAverageMatrix(matrix, people), "matrix written");
  const auto cells = fuzzing::ReadCsv(matrix.str(), error);
  Check(cells.has_value(), "the matrix reads back strictly");
  // Person i has row i + 1 and column i + 1, after the names. An empty list still needs a header
  // row, made of one empty cell.
  Check(cells->size() == people.size() + 1, "a header and one matrix row per person");
  const std::vector<std::string>& header = (*cells)[0];
  Check(header.size() == people.size() + 1 && header[0].empty(), "header row of names");
  for (std::size_t i = 0; i < people.size(); ++i) {
    const std::vector<std::string>& row = (*cells)[i + 1];
    const std::string cell = fuzzing::CsvCellOf(people[i].name);
    Check(header[i + 1] == cell && row[0] == cell, "names label both");
    Check(row.size() == people.size() + 1, "N figures a row");
    Check(row[i + 1] == "100", "diagonal of 100");
    // Row j + 1 lies above this one, so its width was checked in an earlier pass and the mirrored
    // index is in bounds.
    for (std::size_t j = 0; j < i; ++j) Check(row[j + 1] == (*cells)[j + 1][i + 1], "symmetric");
  }
  return 0;
}
