// A list of people, one "name,dd/mm/yyyy" a line, and the compatibility of
// every pair of them, written as CSV while it is computed.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calendar.h"

namespace oscivant {

struct BatchPerson {
  std::string name;
  DayNo birthDay = 0;
};

// What one line of a list holds. A line is skipped when it is empty, only
// blanks and tabs, or starts with '#'.
struct BatchLine {
  enum class Kind { Skipped, Header, Person, Refused } kind = Kind::Skipped;
  BatchPerson person;  // Person
  std::string reason;  // Refused: why, in one line
};

// line is one line without its '\n'; a '\r' before it is dropped, as CSV
// files end lines with CRLF. The name may be quoted as in CSV ("Doe, Jane"
// with "" for a quote inside); the rest of the line after the comma is the
// date, read and validated exactly as the window reads a typed date, on the
// given day. The name must pass PersonNameProblem. An extra field, a quoted
// date and blanks before the ten characters of the date are refused with
// reasons of their own. With mayBeHeader, a line whose date field holds no
// digit ("name,birth date") is a Header.
BatchLine ReadBatchLine(std::string_view line, CalendarDate today, bool mayBeHeader = false);

struct BatchError {
  std::size_t line = 0;  // 1-based, counting every line of the input
  std::string reason;
};

struct BatchList {
  std::vector<BatchPerson> people;  // in input order; empty after an error
  std::optional<BatchError> error;  // the first line that was refused
};

// Reads to the end of in, or to the first refused line. A UTF-8 byte order
// mark before the first line is ignored, and so is a header as the first
// line that is not skipped.
BatchList ReadBatchList(std::istream& in, CalendarDate today);

// The text as one CSV field: quoted, with quotes doubled, when it holds a
// comma, a quote or a line break; as it is otherwise.
std::string CsvField(std::string_view text);

// "you,them" and the four figures' names in display order, in lower case.
std::string PairHeader();

// The header, then one row per unordered pair in list order: the first
// person with the second, third, ..., then the second with the third, ...
// Rows are written as they are computed; nothing is kept but a small
// buffer. Returns whether the stream took everything.
bool WritePairRows(std::ostream& out, const std::vector<BatchPerson>& people);

// An N x N table of the average figure: a header row of the names after an
// empty corner cell, then per person its name and its average with each
// person, itself included.
bool WriteAverageMatrix(std::ostream& out, const std::vector<BatchPerson>& people);

}  // namespace oscivant
