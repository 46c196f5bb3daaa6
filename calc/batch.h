// A list of people, one "name,dd/mm/yyyy" a line. Reading it is the
// birth-date rule applied to each line, so it lives with the rules; the CSV
// made from it is in output/batch_documents.h.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calendar.h"
#include "calc/person_name.h"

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
// files end lines with CRLF, and any other '\r' refuses the line (a file
// with CR alone as its line end). The name may be quoted as in CSV ("Doe, Jane"
// with "" for a quote inside); the rest of the line after the comma is the
// date, read and validated exactly as the window reads a typed date, on the
// given day. The name must pass PersonNameProblem. An extra field, a quoted
// date and blanks before the ten characters of the date are refused with
// reasons of their own. With mayBeHeader, a line whose date field holds no
// digit ("name,birth date") is a Header.
BatchLine ReadBatchLine(std::string_view line, CalendarDate today, bool mayBeHeader = false,
                        const RefusalWords& words = {});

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
BatchList ReadBatchList(std::istream& in, CalendarDate today, const RefusalWords& words = {});

}  // namespace oscivant
