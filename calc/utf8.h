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

// Whether the whole text is well-formed UTF-8.
bool IsUtf8(std::string_view text);

}  // namespace oscivant
