#include "output/messages.h"

namespace oscivant::output {
namespace {

// Appends the escape of the control character code, or returns false.
bool AppendEscape(std::string& out, unsigned code) {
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
  if (code >= 0x20 && code != 0x7F && (code < 0x80 || code > 0x9F)) return false;
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[(code >> 4) & 0xF];
  out += kHex[code & 0xF];
  return true;
}

// The escaped form of the character starting at text[i]; sets length to the
// bytes it takes.
std::string Character(std::string_view text, std::size_t i, std::size_t& length) {
  const auto b = static_cast<unsigned char>(text[i]);
  std::string out;
  // U+0080..U+009F are C2 80..C2 9F in UTF-8.
  if (b == 0xC2 && i + 1 < text.size()) {
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if (next >= 0x80 && next <= 0x9F) {
      length = 2;
      AppendEscape(out, next);
      return out;
    }
  }
  length = 1;
  if (b < 0x80 && AppendEscape(out, b)) return out;
  // The rest of a UTF-8 sequence goes with its first byte.
  while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
    ++length;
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

std::string QuoteForMessage(std::string_view value, std::size_t limit) {
  std::string out = "'";
  std::size_t characters = 0;
  for (std::size_t i = 0, length = 0; i < value.size(); i += length) {
    const std::string character = Character(value, i, length);
    if (++characters > limit) return out + "\u2026'";
    out += character;
  }
  return out + "'";
}

}  // namespace oscivant::output
