/*
 * Builds the text pieces of an iCalendar file; a value is escaped before its whole line is folded,
 * since folding must count the backslashes too.
 */
#include "output/ics.h"

#include <cstdio>

namespace oscivant::output {

std::string FoldIcsLine(std::string_view line) {
  constexpr std::size_t kMaxOctets = 75;
  std::string out;
  std::size_t room = kMaxOctets;
  std::size_t i = 0;
  // A line of exactly 75 octets stays whole. More than room octets remain here, so line[cut] is
  // within the line.
  while (line.size() - i > room) {
    std::size_t cut = i + room;
    // Back off to the first byte of a UTF-8 sequence.
    while (cut > i && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    if (cut == i) cut = i + room;  // not UTF-8: cut where it is
    out.append(line.substr(i, cut - i));
    out += "\r\n ";
    i = cut;
    // The leading space counts toward the limit: 160 ASCII octets are split into 75, 74 and 11.
    room = kMaxOctets - 1;
  }
  out.append(line.substr(i));
  out += "\r\n";
  return out;
}

std::string EscapeIcsText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\':
      case ';':
      case ',':
        out += '\\';
        out += c;
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string IcsDate(CalendarDate date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04u%02u%02u", unsigned{date.year}, unsigned{date.month},
                unsigned{date.day});
  return text;
}

}  // namespace oscivant::output
