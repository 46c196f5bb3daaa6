// Reading UTF-8 a character at a time, for every place that checks, escapes
// or measures text.
#pragma once

#include <cstddef>
#include <string_view>

namespace oscivant {

// The length of the well-formed UTF-8 sequence at text[i] (no overlong form,
// no surrogate, nothing above U+10FFFF, not cut short), or 0; its code point
// in point.
std::size_t Utf8Sequence(std::string_view text, std::size_t i, char32_t& point);

// Calls visit with each code point of text in turn; false, after visiting
// those before it, at the first byte that starts no well-formed sequence.
template <class Visit>
bool ForEachCodePoint(std::string_view text, const Visit& visit) {
  char32_t point = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8Sequence(text, i, point);
    if (length == 0) return false;
    visit(point);
    i += length;
  }
  return true;
}

// Whether the whole text is well-formed UTF-8.
inline bool IsUtf8(std::string_view text) {
  return ForEachCodePoint(text, [](char32_t) {});
}

}  // namespace oscivant
