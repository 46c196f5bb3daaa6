// A second, deliberately different statement of the birth-date rules, used
// as an oracle by the exhaustive tests and the fuzzers. It shares no code
// with calc/: the number conversion goes through std::from_chars and the
// calendar through std::chrono, so a slip in one is not repeated in the other.
#pragma once

#include <charconv>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace oscivant::tests {

// Leading blanks/tabs, an optional sign, an optional base prefix, then one or
// more digits of the base and nothing else. Decimal magnitudes are limited
// to the signed 64-bit range (one more after "-"), other bases to the
// unsigned one.
inline std::optional<std::int32_t> ConvertText(std::string_view text) {
  const auto firstNonBlank = text.find_first_not_of(" \t");
  if (firstNonBlank == std::string_view::npos) return std::nullopt;
  std::string_view rest = text.substr(firstNonBlank);

  bool negative = false;
  if (rest.front() == '+' || rest.front() == '-') {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }

  int base = 10;
  if (rest.starts_with("0x") || rest.starts_with("0X")) {
    base = 16;
    rest.remove_prefix(2);
  } else if (!rest.empty()) {
    switch (rest.front()) {
      case '$':
      case 'x':
      case 'X':
        base = 16;
        rest.remove_prefix(1);
        break;
      case '%':
        base = 2;
        rest.remove_prefix(1);
        break;
      case '&':
        base = 8;
        rest.remove_prefix(1);
        break;
      default:
        break;
    }
  }
  if (rest.empty()) return std::nullopt;
  // from_chars on an unsigned type takes digits of the base only: no sign,
  // no blank, no prefix.
  std::uint64_t magnitude = 0;
  const auto [end, error] =
      std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, base);
  if (error != std::errc{} || end != rest.data() + rest.size()) return std::nullopt;
  constexpr std::uint64_t kSignedMax = 0x7FFF'FFFF'FFFF'FFFFu;
  if (base == 10 && magnitude > kSignedMax + (negative ? 1u : 0u)) return std::nullopt;
  const std::uint64_t wrapped = negative ? ~magnitude + 1 : magnitude;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped & 0xFFFFFFFFu));
}

struct Fields {
  unsigned day;
  unsigned month;
  unsigned year;
};

// The day, month and year of an acceptable text, or nothing when the text is
// to be refused on that today.
inline std::optional<Fields> AcceptedBirthDate(std::string_view text, int todayYear,
                                               unsigned todayMonth) {
  if (text.size() != 10) return std::nullopt;
  if (text.find('/') != 2 || text.rfind('/') != 5 || text.find('/', 3) != 5) return std::nullopt;

  const std::string_view day = text.substr(0, 2);
  const std::string_view month = text.substr(3, 2);
  const std::string_view year = text.substr(6);
  std::string joined;
  joined.append(day).append(month).append(year);
  if (!ConvertText(joined)) return std::nullopt;

  const auto d = ConvertText(day);
  const auto m = ConvertText(month);
  const auto y = ConvertText(year);
  if (!d || !m || !y) return std::nullopt;
  const Fields f{static_cast<std::uint16_t>(*d), static_cast<std::uint16_t>(*m),
                 static_cast<std::uint16_t>(*y)};

  const int birthYear = static_cast<int>(f.year);
  if (birthYear > todayYear || todayYear - birthYear > 100) return std::nullopt;
  if (birthYear == todayYear && f.month >= todayMonth) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{birthYear}, std::chrono::month{f.month},
                                         std::chrono::day{f.day}};
  // chrono::day and month hold 8 bits; a field above 255 must not wrap into
  // a valid date.
  if (f.day > 31 || f.month > 12 || !date.ok()) return std::nullopt;
  return f;
}

}  // namespace oscivant::tests
