/*
 * Converts typed text to numbers and decides whether it is an acceptable birth date. TextToInteger
 * does the parsing for both the validation and the field reader, so its signs and base prefixes
 * apply inside date fields too. IsValidBirthDate checks the shape, then the converted fields
 * against the clock. BirthDayNumber does no checking, so it must come after a successful
 * validation.
 */
#include "calc/birth_date.h"

#include <limits>
#include <string>

namespace oscivant {
namespace {

constexpr std::size_t kBirthDateLength = 10;

// Knows hexadecimal digits whatever the base; the caller compares the value with its base and
// refuses -1.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::uint16_t Low16(std::int32_t value) { return static_cast<std::uint16_t>(value); }

// Steps that need no date: length, the two slashes, and the eight
// characters without them converting as one number.
bool HasBirthDateShape(std::string_view text) {
  if (text.size() != kBirthDateLength) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool slashPlace = i == 2 || i == 5;
    // Demands a slash at positions 2 and 5 and refuses one anywhere else.
    if ((text[i] == '/') != slashPlace) return false;
  }
  std::string digits;
  digits.append(text.substr(0, 2)).append(text.substr(3, 2)).append(text.substr(6, 4));
  // " 1/05/1990" joins to " 1051990" and converts, while "1 /05/1990" joins to "1 051990" and
  // fails at the inner blank.
  return TextToInteger(digits).has_value();
}

}  // namespace

std::optional<std::int32_t> TextToInteger(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  unsigned base = 10;
  if (pos < text.size()) {
    const char c = text[pos];
    if (c == '$' || c == 'x' || c == 'X') {
      base = 16;
      ++pos;
    } else if (c == '0' && pos + 1 < text.size() &&
               (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
      base = 16;
      pos += 2;
    } else if (c == '%') {
      base = 2;
      ++pos;
    } else if (c == '&') {
      base = 8;
      ++pos;
    }
  }
  // A sign or prefix with no digits after it, such as "-" or "0x", does not convert.
  if (pos >= text.size()) return std::nullopt;

  // Decimal magnitudes stop at the signed 64-bit range, the other bases at
  // the unsigned one.
  constexpr std::uint64_t kMaxSigned = std::numeric_limits<std::int64_t>::max();
  // A negative decimal may be one larger in magnitude, as the signed 64-bit minimum is.
  const std::uint64_t limit = base != 10 ? std::numeric_limits<std::uint64_t>::max()
                                         : (negative ? kMaxSigned + 1 : kMaxSigned);
  std::uint64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    const int digit = DigitValue(text[pos]);
    if (digit < 0 || static_cast<unsigned>(digit) >= base) return std::nullopt;
    // Tested before multiplying, so magnitude cannot wrap. At 922337203685477580 with the positive
    // decimal limit, a next digit of 7 still fits and 8 is refused.
    if (magnitude > (limit - static_cast<unsigned>(digit)) / base) return std::nullopt;
    magnitude = magnitude * base + static_cast<unsigned>(digit);
  }
  // Unsigned subtraction wraps by definition, so even the largest magnitude is negated without
  // signed overflow.
  const std::uint64_t value = negative ? 0 - magnitude : magnitude;
  // Higher bits are discarded, not refused: "4294967297" gives 1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

BirthDateFields ReadBirthDateFields(std::string_view text) {
  auto field = [&](std::size_t from, std::size_t length) {
    // substr throws when its start lies past the end, so a text too short for the field reads as 0
    // instead.
    if (text.size() < from + length) return std::uint16_t{0};
    return Low16(TextToInteger(text.substr(from, length)).value_or(0));
  };
  return BirthDateFields{field(0, 2), field(3, 2), field(6, 4)};
}

bool IsValidBirthDate(std::string_view text, const Clock& clock) {
  // Today is read only for a text of the right shape, once.
  if (!HasBirthDateShape(text)) return false;
  const CalendarDate today = clock.Today();
  const auto day = TextToInteger(text.substr(0, 2));
  const auto month = TextToInteger(text.substr(3, 2));
  const auto year = TextToInteger(text.substr(6, 4));
  // The joined digits may convert where one field does not: "  /05/1990" passes the shape test,
  // but its day is only blanks.
  if (!day || !month || !year) return false;
  // A negative field becomes a large number, -5 turning into 65531, and so fails the range tests
  // below.
  const std::int32_t d = Low16(*day);
  const std::int32_t m = Low16(*month);
  const std::int32_t y = Low16(*year);
  const std::int32_t thisYear = today.year;
  // Both ends are included: in 2023 the years 1923 to 2023 pass.
  if (y < thisYear - 100 || y > thisYear) return false;
  if (m < 1 || m > 12) return false;
  // The whole current month is refused, so in January no date of this year passes.
  if (y == thisYear && m >= today.month) return false;
  // DaysOfMonth needs a month from 1 to 12, which the test above has ensured.
  return d >= 1 && d <= DaysOfMonth(m, y);
}

DayNo BirthDayNumber(std::string_view text) {
  const BirthDateFields f = ReadBirthDateFields(text);
  return DayNumber(f.year, f.month, f.day);
}

}  // namespace oscivant
