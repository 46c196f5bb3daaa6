/*
 * Decides whether a text can serve as a name and picks the refusal words when it cannot. Empty and
 * blank texts are refused first; then a single decoding pass both checks the UTF-8 and remembers
 * the first control character. Bad encoding outranks a control character, since decoding stops at
 * the first malformed byte.
 */
#include "calc/person_name.h"

#include <cstdint>
#include <cstdio>

#include "calc/fill_pattern.h"

namespace oscivant {
namespace {

// The code points of well-formed UTF-8 (no stray continuation bytes, no
// overlong forms, no surrogates, nothing above U+10FFFF); false otherwise.
template <class Visit>
bool ForEachCodePoint(std::string_view text, const Visit& visit) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    std::uint32_t point = 0;
    if (b < 0x80) {
      visit(std::uint32_t{b});
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      extra = 1;
      point = b & 0x1FU;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2;
      point = b & 0x0FU;
      // After E0, a second byte below A0 would give a point under U+0800, which fits in two bytes;
      // after ED, one above 9F would give U+D800 to U+DFFF.
      if (b == 0xE0) low = 0xA0;
      if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3;
      point = b & 0x07U;
      // F0 followed by less than 90 would stay under U+10000, and F4 followed by more than 8F
      // would pass U+10FFFF.
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // The subtraction cannot wrap because i < text.size(); a sequence cut off by the end of the
    // text is malformed.
    if (text.size() - i - 1 < extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return false;
      // Each continuation byte adds six bits: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
      point = (point << 6) | (c & 0x3FU);
    }
    visit(point);
    i += extra + 1;
  }
  return true;
}

bool IsControl(std::uint32_t point) {
  return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029;
}

}  // namespace

std::optional<std::string> PersonNameProblem(std::string_view name, const RefusalWords& words) {
  if (name.empty()) return std::string(words.missingName);
  if (name.find_first_not_of(" \t") == std::string_view::npos) return std::string(words.onlyBlanks);
  std::optional<std::uint32_t> control;
  const bool utf8 = ForEachCodePoint(name, [&](std::uint32_t point) {
    if (!control && IsControl(point)) control = point;
  });
  if (!utf8) return std::string(words.notUtf8);
  // An empty optional does not equal 0, so this holds only when a NUL was found, not when no
  // control character was.
  if (control == 0) return std::string(words.nulInName);
  if (control) {
    char point[16];
    std::snprintf(point, sizeof point, "U+%04X", static_cast<unsigned>(*control));
    return FillPattern(words.controlInName, {point});
  }
  return std::nullopt;
}

}  // namespace oscivant
