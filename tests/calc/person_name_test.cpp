// Names for lists and options: what may name a person and why the rest may
// not.
#include "calc/person_name.h"

#include <gtest/gtest.h>

#include <string>

namespace oscivant::tests {
namespace {

// An accepted name gives no problem at all (nullopt). Blanks around a name pass, as in "  Ann  ";
// only a name made up of nothing but blanks is refused.
TEST(PersonName, OneLineOfUtf8TextPasses) {
  for (const std::string name :
       {"Ann", "Doe, Jane", "Say \"hi\"", "Zoë", "  Ann  ", "李小龍", "🙂", "a;b\\c"})
    EXPECT_EQ(PersonNameProblem(name), std::nullopt) << name;
}

TEST(PersonName, EachRefusalHasItsOwnReason) {
  // The order of the checks shows here: " \t " holds a tab, yet it is reported as blank and not as
  // a control character. Control characters are judged after decoding, so the two bytes C2 85
  // count as U+0085. The NUL case needs its explicit length 3, or the string would end at "A".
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
  };
  for (const auto& [name, reason] : cases)
    EXPECT_EQ(PersonNameProblem(name), std::optional<std::string>(reason)) << name;
}

}  // namespace
}  // namespace oscivant::tests
