/*
 * Copies the pattern in one pass and puts an argument where a numbered place stands; inserted text
 * is not scanned again, so a %1 inside an argument stays literal.
 */
#include "calc/fill_pattern.h"

namespace oscivant {

std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const auto index = static_cast<std::size_t>(next - '1');
    // With two arguments, %3 fails the index test and is copied as it stands.
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
      text.append(*(args.begin() + index));
      ++i;
    } else {
      text.push_back(pattern[i]);
    }
  }
  return text;
}

}  // namespace oscivant
