// The words of oscivant-chart's messages: one prefix, and values shown so
// that whatever they hold, a message stays one readable line. The quotes
// around a value are the catalogue's, in each language's own marks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace oscivant::output {

// Starts every line the program writes to standard error.
inline constexpr std::string_view kMessagePrefix = "oscivant-chart: ";

// reason with the prefix and a newline.
std::string MessageLine(std::string_view reason);

// The text with every control character shown as an escape: \n, \r and \t
// by name, the others of C0, DEL and the C1 controls (as UTF-8) as \xHH,
// the line and paragraph separators U+2028 and U+2029 as \u2028 and
// \u2029, and each byte of invalid UTF-8 as \xHH, so that a newline cannot
// split a message and an escape sequence cannot reach the terminal.
std::string EscapeControls(std::string_view text);

// value escaped as above and cut after limit characters with an ellipsis,
// so that a huge argument gives a readable line. Characters are counted in
// UTF-8 and never cut inside one or inside an escape.
std::string ValueForMessage(std::string_view value, std::size_t limit = 80);

}  // namespace oscivant::output
