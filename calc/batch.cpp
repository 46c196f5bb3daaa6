#include "calc/batch.h"

#include "calc/birth_date.h"
#include "calc/calculate.h"
#include "calc/clock.h"

namespace oscivant {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      extra = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2;
      if (b == 0xE0) low = 0xA0;
      if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3;
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (text.size() - i - 1 < extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return false;
    }
    i += extra + 1;
  }
  return true;
}

BatchLine Refuse(std::string reason) {
  BatchLine result;
  result.kind = BatchLine::Kind::Refused;
  result.reason = std::move(reason);
  return result;
}

}  // namespace

BatchLine ReadBatchLine(std::string_view line, CalendarDate today) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line.front() == '#' || IsBlank(line)) return {};

  std::string name;
  std::string_view rest;
  if (line.front() == '"') {
    std::size_t i = 1;
    for (;; ++i) {
      if (i >= line.size()) return Refuse("unterminated quoted name");
      if (line[i] != '"') {
        name += line[i];
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        name += '"';
        ++i;
      } else {
        break;
      }
    }
    rest = line.substr(i + 1);
    if (rest.empty() || rest.front() != ',') return Refuse("expected ',' after the quoted name");
  } else {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) return Refuse("expected name,dd/mm/yyyy");
    name = line.substr(0, comma);
    rest = line.substr(comma);
  }
  if (name.empty()) return Refuse("missing name");
  if (!IsValidUtf8(name)) return Refuse("name is not valid UTF-8");

  const std::string_view dateText = rest.substr(1);
  if (!IsValidBirthDate(dateText, FixedClock(today))) return Refuse(std::string(kDateErrorText));

  BatchLine result;
  result.kind = BatchLine::Kind::Person;
  result.person = {std::move(name), BirthDayNumber(dateText)};
  return result;
}

BatchList ReadBatchList(std::istream& in, CalendarDate today) {
  BatchList list;
  std::string line;
  for (std::size_t number = 1; std::getline(in, line); ++number) {
    std::string_view text = line;
    if (number == 1 && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    BatchLine read = ReadBatchLine(text, today);
    if (read.kind == BatchLine::Kind::Refused) {
      list.people.clear();
      list.error = BatchError{number, std::move(read.reason)};
      return list;
    }
    if (read.kind == BatchLine::Kind::Person) list.people.push_back(std::move(read.person));
  }
  return list;
}

}  // namespace oscivant
