// The documents of a list of people: the compatibility of every pair as CSV
// rows, or an N x N matrix of the average. They are formats, not rules, so
// they live with the other outputs; the list they come from is read by
// calc/batch.h, and the figures are the compatibility rules'.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/batch.h"

namespace oscivant::output {

// The text as one CSV field: quoted, with quotes doubled, when it holds a
// comma, a quote or a line break; as it is otherwise. A text that starts
// with =, +, -, @, a tab or a carriage return, which spreadsheets take for
// a formula, is quoted with an apostrophe before it.
std::string CsvField(std::string_view text);

// "you,them" and the four figures' names in display order, in lower case.
std::string PairHeader();

// A pair's figures as the documents write them, for two birth days
// dayDifference apart: the end of its row (",100,58,85,81\n") and its
// matrix cell (",81"). The figures depend on the difference alone and are
// the same either way round, so a table keeps the texts of every distance
// up to kMaxBirthDayDifference, each made by PartnerCompatibility when it
// is first asked for; a wider difference is made afresh on every call.
class PairFigureTexts {
 public:
  PairFigureTexts();
  ~PairFigureTexts();
  PairFigureTexts(const PairFigureTexts&) = delete;
  PairFigureTexts& operator=(const PairFigureTexts&) = delete;

  std::string_view RowEnd(std::int32_t dayDifference);
  std::string_view Cell(std::int32_t dayDifference);

  // What a view of each kind may be read beyond its end from its start.
  static constexpr std::size_t kRowEndRoom = 24;
  static constexpr std::size_t kCellRoom = 8;

  // The tables come from calloc, for its untouched zero pages.
  struct FreeMemory {
    void operator()(void* memory) const;
  };

 private:
  // A text and its length in one slot, so that a row copies the slot whole
  // and moves on by the length; a length of 0 marks a text not made yet.
  struct RowSlot {
    char text[23];
    std::uint8_t size;
  };
  struct CellSlot {
    char text[7];
    std::uint8_t size;
  };
  static_assert(sizeof(RowSlot) == kRowEndRoom && sizeof(CellSlot) == kCellRoom);
  static void Make(RowSlot& slot, std::int32_t dayDifference);
  static void Make(CellSlot& slot, std::int32_t dayDifference);

  std::unique_ptr<RowSlot[], FreeMemory> rows_;
  std::unique_ptr<CellSlot[], FreeMemory> cells_;
  RowSlot wideRow_{};
  CellSlot wideCell_{};
};

// The header, then one row per unordered pair in list order: the first
// person with the second, third, ..., then the second with the third, ...
// Rows are written as they are made, in blocks; nothing else is kept but
// the names' fields and the table of figures. Returns whether the stream
// took everything.
bool WritePairRows(std::ostream& out, const std::vector<BatchPerson>& people);

// An N x N table of the average figure: a header row of the names after an
// empty corner cell, then per person its name and its average with each
// person, itself included.
bool WriteAverageMatrix(std::ostream& out, const std::vector<BatchPerson>& people);

}  // namespace oscivant::output
