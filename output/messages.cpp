#include "output/messages.h"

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

// The length of the well-formed UTF-8 sequence at text[i] (no overlong
// form, no surrogate, nothing above U+10FFFF), or 0; its code point in point.
std::size_t Utf8Sequence(std::string_view text, std::size_t i, unsigned& point) {
  const auto b = static_cast<unsigned char>(text[i]);
  std::size_t extra = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (b < 0x80) {
    point = b;
    return 1;
  } else if (b >= 0xC2 && b <= 0xDF) {
    extra = 1;
    point = b & 0x1FU;
  } else if (b >= 0xE0 && b <= 0xEF) {
    extra = 2;
    point = b & 0x0FU;
    if (b == 0xE0) low = 0xA0;
    if (b == 0xED) high = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    extra = 3;
    point = b & 0x07U;
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() - i - 1 < extra) return 0;
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto c = static_cast<unsigned char>(text[i + k]);
    if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return 0;
    point = (point << 6) | (c & 0x3FU);
  }
  return extra + 1;
}

// The escaped form of the character starting at text[i]; sets length to the
// bytes it takes. A byte that starts no well-formed character is shown as
// \xHH on its own, so that a terminal never gets half a character.
std::string Character(std::string_view text, std::size_t i, std::size_t& length) {
  std::string out;
  unsigned point = 0;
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
