// The pieces of an iCalendar file (RFC 5545) that the critical-day calendar
// is made of: content lines ended by CRLF and folded, escaped TEXT values
// and DATE values.
#pragma once

#include <string>
#include <string_view>

#include "calc/calendar.h"

namespace oscivant::output {

// A content line with its CRLF, folded so that no line exceeds 75 octets
// (a continuation starts with a space); never splits a UTF-8 sequence.
std::string FoldIcsLine(std::string_view line);

// Backslash, semicolon, comma and newline escaped for an iCalendar TEXT.
std::string EscapeIcsText(std::string_view text);

// 20250304, as iCalendar writes a DATE.
std::string IcsDate(CalendarDate date);

}  // namespace oscivant::output
