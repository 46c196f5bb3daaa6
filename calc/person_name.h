// The name of a person as a list gives it or an option names it: one line
// of UTF-8 text to print in reports, spreadsheets and calendars.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace oscivant {

// Why the text cannot name a person, in a few words ("missing name"), or
// nothing when it can: it must hold something other than blanks, be
// well-formed UTF-8 and hold no control character (C0, DEL, C1, or the
// line and paragraph separators), so it stays one line wherever it goes.
std::optional<std::string> PersonNameProblem(std::string_view name);

}  // namespace oscivant
