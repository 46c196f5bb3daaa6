// The name of a person as a list gives it or an option names it: one line
// of UTF-8 text to print in reports, spreadsheets and calendars.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/birth_date.h"

namespace oscivant {

// The words a refusal of a name or of a line of a list gives, English by
// default; the layer that shows them passes them in the user's language.
struct RefusalWords {
  std::string_view missingName = "missing name";
  std::string_view onlyBlanks = "name holds only blanks";
  std::string_view notUtf8 = "name is not valid UTF-8";
  std::string_view nulInName = "NUL character in the name";
  std::string_view controlInName = "control character %1 in the name";  // %1: U+001B
  std::string_view unterminatedQuote = "unterminated quoted name";
  std::string_view commaAfterQuote = "expected ',' after the quoted name";
  std::string_view noComma = "expected name,dd/mm/yyyy";
  std::string_view extraField = "extra field after the birth date; a line is name,dd/mm/yyyy";
  std::string_view quotedDate = "quoted birth date; remove the quotes";
  std::string_view blankBeforeDate = "blank before the birth date";
  std::string_view loneCarriageReturn =
      "carriage return without a line feed; lines of a list end with LF or CR LF";
  // The window's dialog says kDateErrorText; a command line or a list line
  // gets a sentence of its own, naming the form expected.
  std::string_view badDate = kDateErrorText;
  std::string_view refusedDate = "not a valid birth date (expected dd/mm/yyyy)";
  bool operator==(const RefusalWords&) const = default;
};

// Why the text cannot name a person, in a few words ("missing name"), or
// nothing when it can: it must hold something other than blanks (of any
// script, zero-width and other invisible characters included), be
// well-formed UTF-8 and hold no control character (C0, DEL, C1, or the
// line and paragraph separators), so it stays one line wherever it goes.
std::optional<std::string> PersonNameProblem(std::string_view name, const RefusalWords& words = {});

}  // namespace oscivant
