// How many terminal columns a UTF-8 text takes, for the text lists that
// line their columns up: a character of East Asian Width Wide or Fullwidth
// (Han, kana, Hangul, full-width forms, emoji) takes two, a combining mark
// or a zero-width format character none, every other character one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace oscivant::output {

// The columns of one code point.
int CodePointWidth(char32_t c);

// The columns of text; a byte that starts no well-formed UTF-8 sequence
// counts as one column, as a terminal shows a replacement for it.
std::size_t DisplayWidth(std::string_view text);

// text followed by spaces up to width columns (nothing added if wider).
std::string PadToWidth(std::string text, std::size_t width);

}  // namespace oscivant::output
