// How messages quote a value: cut when huge, and with every control
// character escaped so that a message stays one line and cannot drive the
// terminal.
#include "output/messages.h"

#include <gtest/gtest.h>

#include <string>

namespace oscivant::tests {
namespace {

using namespace output;

// As the English messages quote a value; other languages put their own marks.
std::string QuoteForMessage(std::string_view value, std::size_t limit = 80) {
  return "'" + ValueForMessage(value, limit) + "'";
}

TEST(ValueForMessage, CutsLongValuesOnACharacter) {
  EXPECT_EQ(QuoteForMessage("short"), "'short'");
  EXPECT_EQ(QuoteForMessage(std::string(80, 'x')), "'" + std::string(80, 'x') + "'");
  EXPECT_EQ(QuoteForMessage(std::string(100000, 'x')), "'" + std::string(80, 'x') + "\u2026'");
  std::string accents;
  for (int i = 0; i < 100; ++i) accents += "\u00e9";
  EXPECT_EQ(QuoteForMessage(accents), "'" + accents.substr(0, 160) + "\u2026'");
  EXPECT_EQ(QuoteForMessage("abcdef", 3), "'abc\u2026'");
  // An escape counts as the one character it stands for, and is never cut.
  EXPECT_EQ(QuoteForMessage("\n\n\n\n", 3), "'\\n\\n\\n\u2026'");
  EXPECT_EQ(QuoteForMessage("ab\x1b", 3), "'ab\\x1b'");
}

TEST(ValueForMessage, ShowsControlCharactersEscaped) {
  const struct {
    const char* name;
    std::string value;
    std::string shown;
  } cases[] = {
      {"newline", "a\nb", "'a\\nb'"},
      {"carriage return and tab", "a\r\tb", "'a\\r\\tb'"},
      {"an escape sequence", "\x1b[31mred", "'\\x1b[31mred'"},
      {"NUL", std::string("a\0b", 3), "'a\\x00b'"},
      {"the last C0 and DEL", "\x1f\x7f", "'\\x1f\\x7f'"},
      // U+009B is a one-character escape sequence on some terminals.
      {"a C1 control as UTF-8",
       "a\xc2\x9b"
       "b",
       "'a\\x9bb'"},
      {"the character after the C1 range", "\xc2\xa0", "'\xc2\xa0'"},
      {"text kept, invalid UTF-8 escaped byte by byte", "caf\xc3\xa9 \xff\xfe",
       "'caf\xc3\xa9 \\xff\\xfe'"},
      {"a lone lead byte at the end", "a\xc2", "'a\\xc2'"},
      {"a sequence cut short before ASCII", "\xe2\x80z", "'\\xe2\\x80z'"},
      {"an overlong slash", "\xc0\xaf", "'\\xc0\\xaf'"},
      {"an encoded surrogate", "\xed\xa0\x80", "'\\xed\\xa0\\x80'"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", "'\\xf4\\x90\\x80\\x80'"},
      {"a lone continuation byte", "\x80", "'\\x80'"},
      // Unicode's own line and paragraph separators end a line too.
      {"line separator", "a\u2028b", "'a\\u2028b'"},
      {"paragraph separator", "a\u2029b", "'a\\u2029b'"},
      {"next line, a C1 control", "a\u0085b", "'a\\x85b'"},
      {"characters beside the separators kept", "\u2027\u202a\U0001F600",
       "'\u2027\u202a\U0001F600'"},
      {"quotes and backslashes kept", "it's a \\", "'it's a \\'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuoteForMessage(c.value), c.shown);
    EXPECT_EQ("'" + EscapeControls(c.value) + "'", c.shown);
  }
}

TEST(MessageLine, OnePrefixOneLine) {
  EXPECT_EQ(MessageLine("cannot write standard output: Broken pipe"),
            "oscivant-chart: cannot write standard output: Broken pipe\n");
}

}  // namespace
}  // namespace oscivant::tests
