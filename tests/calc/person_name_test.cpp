// Names for lists and options: what may name a person and why the rest may
// not.
#include "calc/person_name.h"

#include <gtest/gtest.h>

#include <string>

namespace oscivant::tests {
namespace {

TEST(PersonName, OneLineOfUtf8TextPasses) {
  for (const std::string name :
       {"Ann", "Doe, Jane", "Say \"hi\"", "Zoë", "  Ann  ", "李小龍", "🙂", "a;b\\c",
        // Invisible characters beside a visible one: an emoji sequence, a
        // joiner in a script that needs it, a no-break space inside a name.
        "👩\u200d👩", "\u0645\u200c\u06cc", "Ann\u00a0Lee", "\u3000Ann"})
    EXPECT_EQ(PersonNameProblem(name), std::nullopt) << name;
}

TEST(PersonName, EachRefusalHasItsOwnReason) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "missing name"},
      {" ", "name holds only blanks"},
      {" \t ", "name holds only blanks"},
      {std::string("A\0n", 3), "NUL character in the name"},
      {"A\tB", "control character U+0009 in the name"},
      {"Ann\n", "control character U+000A in the name"},
      {"Ann\r", "control character U+000D in the name"},
      {"A\x1b[31m", "control character U+001B in the name"},
      {"A\x7f", "control character U+007F in the name"},
      {"A\xC2\x85", "control character U+0085 in the name"},  // NEL
      {"A\xE2\x80\xA8"
       "B",
       "control character U+2028 in the name"},
      {"D\xC3n", "name is not valid UTF-8"},
      {"D\xED\xA0\x80n", "name is not valid UTF-8"},  // an encoded surrogate
      {"\xC0\xAF", "name is not valid UTF-8"},        // an overlong '/'
      // Nothing a reader would see: the blanks of other scripts, zero-width
      // and format characters, fillers, variation selectors and tags.
      {"\u00a0", "name holds only blanks"},
      {"\u1680\u2000\u200a\u202f\u205f\u3000", "name holds only blanks"},
      {"\u200b\u200c\u200d\u2060\ufeff", "name holds only blanks"},
      {"\u00ad\u034f\u061c\u180e\u200e\u202e\u2066", "name holds only blanks"},
      {"\u115f\u1160\u3164\uffa0", "name holds only blanks"},
      {"\ufe0f\U000E0100\U000E0001\U000E0020", "name holds only blanks"},
  };
  for (const auto& [name, reason] : cases)
    EXPECT_EQ(PersonNameProblem(name), std::optional<std::string>(reason)) << name;
}

}  // namespace
}  // namespace oscivant::tests
