#include "calc/batch.h"

#include "calc/birth_date.h"
#include "calc/calculate.h"
#include "calc/clock.h"
#include "calc/person_name.h"

namespace oscivant {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

BatchLine Refuse(std::string reason) {
  BatchLine result;
  result.kind = BatchLine::Kind::Refused;
  result.reason = std::move(reason);
  return result;
}

}  // namespace

BatchLine ReadBatchLine(std::string_view line, CalendarDate today, bool mayBeHeader,
                        const RefusalWords& words) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // A file with the old Mac line ends reads as one line; say so rather
  // than fault a field of it.
  if (line.find('\r') != std::string_view::npos)
    return Refuse(std::string(words.loneCarriageReturn));
  if (line.empty() || line.front() == '#' || IsBlank(line)) return {};

  std::string name;
  std::string_view rest;
  if (line.front() == '"') {
    std::size_t i = 1;
    for (;; ++i) {
      if (i >= line.size()) return Refuse(std::string(words.unterminatedQuote));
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
    if (rest.empty() || rest.front() != ',') return Refuse(std::string(words.commaAfterQuote));
  } else {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) return Refuse(std::string(words.noComma));
    name = line.substr(0, comma);
    rest = line.substr(comma);
  }
  const std::string_view dateText = rest.substr(1);
  // "name,birth date": a heading names the columns, and a date has digits.
  if (mayBeHeader && dateText.find_first_of("0123456789") == std::string_view::npos) {
    BatchLine header;
    header.kind = BatchLine::Kind::Header;
    return header;
  }
  if (auto problem = PersonNameProblem(name, words)) return Refuse(std::move(*problem));

  // Mistakes a spreadsheet or a hand makes, named rather than reported as a
  // bad date. A blank is part of the date only within its ten characters,
  // as in " 1/05/1990".
  if (dateText.find(',') != std::string_view::npos) return Refuse(std::string(words.extraField));
  if (dateText.starts_with('"')) return Refuse(std::string(words.quotedDate));
  if ((dateText.starts_with(' ') || dateText.starts_with('\t')) && dateText.size() > 10)
    return Refuse(std::string(words.blankBeforeDate));
  if (!IsValidBirthDate(dateText, FixedClock(today))) return Refuse(std::string(words.refusedDate));

  BatchLine result;
  result.kind = BatchLine::Kind::Person;
  result.person = {std::move(name), BirthDayNumber(dateText)};
  return result;
}

BatchList ReadBatchList(std::istream& in, CalendarDate today, const RefusalWords& words) {
  BatchList list;
  std::string line;
  bool firstEntry = true;
  for (std::size_t number = 1; std::getline(in, line); ++number) {
    std::string_view text = line;
    if (number == 1 && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    BatchLine read = ReadBatchLine(text, today, firstEntry, words);
    if (read.kind == BatchLine::Kind::Refused) {
      // People already read are dropped, so a caller gets either a full list or an error, not part
      // of a list.
      list.people.clear();
      list.error = BatchError{number, std::move(read.reason)};
      return list;
    }
    // Comments and blank lines leave the header still possible; the first header or person ends
    // that, and a later line without digits in its date is refused.
    if (read.kind != BatchLine::Kind::Skipped) firstEntry = false;
    if (read.kind == BatchLine::Kind::Person) list.people.push_back(std::move(read.person));
  }
  return list;
}

}  // namespace oscivant
