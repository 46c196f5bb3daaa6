#include "output/messages.h"

#include "calc/utf8.h"

namespace oscivant::output {
namespace {

// Appends the escape of the control character code (any byte when always),
// or returns false.
bool AppendEscape(std::string& out, unsigned code, bool always) {
  switch (code) {
    case '\n':
      out += "\\n";
      return true;
    case '\r':
      out += "\\r";
      return true;
    case '\t':
      out += "\\t";
      return true;
    default:
      break;
  }
  if (!always && code >= 0x20 && code != 0x7F && (code < 0x80 || code > 0x9F)) return false;
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[(code >> 4) & 0xF];
  out += kHex[code & 0xF];
  return true;
}

// The escaped form of the character starting at text[i]; sets length to the
// bytes it takes. A byte that starts no well-formed character is shown as
// \xHH on its own, so that a terminal never gets half a character.
std::string Character(std::string_view text, std::size_t i, std::size_t& length) {
  std::string out;
  char32_t point = 0;
  length = Utf8Sequence(text, i, point);
  if (length == 0) {
    length = 1;
    AppendEscape(out, static_cast<unsigned char>(text[i]), true);
    return out;
  }
  // The line and paragraph separators end a line wherever Unicode is read.
  if (point == 0x2028 || point == 0x2029) {
    out += point == 0x2028 ? "\\u2028" : "\\u2029";
    return out;
  }
  if (AppendEscape(out, point, false)) return out;
  out.assign(text.substr(i, length));
  return out;
}

}  // namespace

std::string MessageLine(std::string_view reason) {
  std::string line(kMessagePrefix);
  line += reason;
  line += '\n';
  return line;
}

std::string EscapeControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0, length = 0; i < text.size(); i += length)
    out += Character(text, i, length);
  return out;
}

std::string ValueForMessage(std::string_view value, std::size_t limit) {
  std::string out;
  std::size_t characters = 0;
  for (std::size_t i = 0, length = 0; i < value.size(); i += length) {
    const std::string character = Character(value, i, length);
    if (++characters > limit) return out + "\u2026";
    out += character;
  }
  return out;
}

}  // namespace oscivant::output
