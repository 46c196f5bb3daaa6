// Strict readers of the documents we write, independent of the writers: an
// iCalendar reader (RFC 5545 content lines, folding, TEXT escapes, all-day
// events) and a CSV reader (RFC 4180 quoting). They accept only what the
// formats allow and say what they refused, so a fuzzer or a test can hold
// a document to its format and read its contents back.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calendar.h"

namespace oscivant::fuzzing {

// Whether text is well-formed UTF-8 (no overlong form, no surrogate, nothing
// above U+10FFFF, no sequence cut short).
inline bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (b < 0x80) {
      ++i;
      continue;
    }
    if (b >= 0xC2 && b <= 0xDF) {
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

// A DATE value, YYYYMMDD of a real day of the years 1 to 9999.
inline std::optional<CalendarDate> ReadIcsDate(std::string_view text) {
  if (text.size() != 8) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  const std::string iso = std::string(text.substr(0, 4)) + "-" + std::string(text.substr(4, 2)) +
                          "-" + std::string(text.substr(6, 2));
  return ParseIsoDate(iso);
}

// A TEXT value unescaped: \\, \;, \, and \n or \N are the only escapes, and
// a comma or semicolon must be escaped (a TEXT here is one value, not a
// list).
inline std::optional<std::string> UnescapeIcsText(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ',' || c == ';') return std::nullopt;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
      case ';':
      case ',':
        out += text[i];
        break;
      case 'n':
      case 'N':
        out += '\n';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

struct IcsEvent {
  std::string uid;
  std::string stamp;
  CalendarDate start;
  // DTEND's date, or nothing when the event gives its length (DURATION).
  std::optional<CalendarDate> end;
  std::string duration;
  std::string summary;  // unescaped
  std::string description;
};

struct IcsCalendar {
  std::vector<std::pair<std::string, std::string>> properties;  // the calendar's own, in order
  std::vector<IcsEvent> events;
};

struct IcsResult {
  std::optional<IcsCalendar> calendar;
  std::string error;  // why it was refused
};

// Reads a whole iCalendar object: physical lines end with CRLF, are at most
// 75 octets and each is valid UTF-8 on its own (so no fold splits a
// character); a continuation starts with one blank. Content lines are
// NAME[;PARAM=VALUE]:VALUE. One VCALENDAR with VERSION:2.0 and a PRODID,
// holding all-day VEVENTs only, each with one UID, DTSTAMP, DTSTART of
// VALUE=DATE, exactly one of DTEND (VALUE=DATE) and DURATION, SUMMARY and
// DESCRIPTION.
inline IcsResult ReadIcs(std::string_view data) {
  IcsResult result;
  auto fail = [&](std::string why) {
    result.error = std::move(why);
    return result;
  };
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < data.size();) {
    const std::size_t end = data.find("\r\n", at);
    if (end == std::string_view::npos) return fail("a line without CRLF");
    const std::string_view physical = data.substr(at, end - at);
    if (physical.size() > 75) return fail("a line longer than 75 octets");
    if (!IsUtf8(physical)) return fail("a line that is not UTF-8 on its own");
    if (physical.find_first_of("\r\n") != std::string_view::npos) return fail("a bare CR or LF");
    if (!physical.empty() && physical.front() == ' ') {
      if (lines.empty()) return fail("a continuation first");
      lines.back() += physical.substr(1);
    } else {
      if (physical.empty()) return fail("an empty line");
      lines.emplace_back(physical);
    }
    at = end + 2;
  }
  IcsCalendar calendar;
  std::optional<IcsEvent> event;
  std::vector<std::string> seen;  // the properties of the event so far
  int depth = 0;
  bool ended = false;
  for (const std::string& line : lines) {
    if (ended) return fail("something after END:VCALENDAR");
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) return fail("a line without a colon: " + line);
    const std::string head = line.substr(0, colon);
    const std::string value = line.substr(colon + 1);
    const std::string name = head.substr(0, head.find(';'));
    const std::string params = head.size() > name.size() ? head.substr(name.size() + 1) : "";
    if (name.empty() || name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ-") != std::string::npos)
      return fail("a bad property name: " + name);
    if (name == "BEGIN") {
      if (depth == 0 && value == "VCALENDAR") {
        depth = 1;
      } else if (depth == 1 && value == "VEVENT") {
        depth = 2;
        event.emplace();
        seen.clear();
      } else {
        return fail("BEGIN:" + value + " out of place");
      }
      continue;
    }
    if (name == "END") {
      if (depth == 2 && value == "VEVENT") {
        for (const char* needed : {"UID", "DTSTAMP", "DTSTART", "SUMMARY", "DESCRIPTION"}) {
          if (std::find(seen.begin(), seen.end(), needed) == seen.end())
            return fail(std::string("an event without ") + needed);
        }
        const bool dtend = std::find(seen.begin(), seen.end(), "DTEND") != seen.end();
        const bool duration = std::find(seen.begin(), seen.end(), "DURATION") != seen.end();
        if (dtend == duration) return fail("an event without one of DTEND and DURATION");
        calendar.events.push_back(std::move(*event));
        event.reset();
        depth = 1;
      } else if (depth == 1 && value == "VCALENDAR") {
        depth = 0;
        ended = true;
      } else {
        return fail("END:" + value + " out of place");
      }
      continue;
    }
    if (depth == 1) {
      calendar.properties.emplace_back(name, value);
      continue;
    }
    if (depth != 2) return fail("a property outside the calendar");
    if (std::find(seen.begin(), seen.end(), name) != seen.end()) return fail(name + " twice");
    seen.push_back(name);
    if (name == "UID" || name == "DTSTAMP" || name == "TRANSP") {
      if (!params.empty()) return fail(name + " with parameters");
      if (name == "UID") event->uid = value;
      if (name == "DTSTAMP") {
        if (value.size() != 16 || value.substr(8) != "T000000Z" || !ReadIcsDate(value.substr(0, 8)))
          return fail("a bad DTSTAMP: " + value);
        event->stamp = value;
      }
    } else if (name == "DTSTART" || name == "DTEND") {
      if (params != "VALUE=DATE") return fail(name + " is no DATE");
      const auto date = ReadIcsDate(value);
      if (!date) return fail("a bad date: " + value);
      (name == "DTSTART" ? event->start : event->end.emplace()) = *date;
    } else if (name == "DURATION") {
      if (!params.empty() || value != "P1D") return fail("a duration other than P1D: " + value);
      event->duration = value;
    } else if (name == "SUMMARY" || name == "DESCRIPTION") {
      if (!params.empty()) return fail(name + " with parameters");
      const auto text = UnescapeIcsText(value);
      if (!text) return fail("a bad TEXT: " + value);
      (name == "SUMMARY" ? event->summary : event->description) = *text;
    } else {
      return fail("an unexpected property " + name);
    }
  }
  if (!ended) return fail("no END:VCALENDAR");
  bool version = false, prodid = false;
  for (const auto& [name, value] : calendar.properties) {
    if (name == "VERSION") version = value == "2.0";
    if (name == "PRODID") prodid = !value.empty();
  }
  if (!version || !prodid) return fail("no VERSION:2.0 or no PRODID");
  result.calendar = std::move(calendar);
  return result;
}

// What a CSV cell holds for a name: the name, after an apostrophe when it
// starts the way a spreadsheet's formula does.
inline std::string CsvCellOf(const std::string& name) {
  const bool formula =
      !name.empty() && std::string_view("=+-@\t\r").find(name.front()) != std::string_view::npos;
  return formula ? "'" + name : name;
}

// A CSV document by RFC 4180's quoting: a field is either plain (no quote,
// comma or line break) or quoted whole, with quotes doubled inside and
// nothing between its closing quote and the next comma or line end. Records
// end with LF (as we write them; CR LF too); the last one must end. Returns
// the records, or nothing with the reason in error.
inline std::optional<std::vector<std::vector<std::string>>> ReadCsv(std::string_view data,
                                                                    std::string& error) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  std::size_t i = 0;
  while (i < data.size()) {
    if (data[i] == '"') {
      for (++i;; ++i) {
        if (i >= data.size()) {
          error = "an unterminated quoted field";
          return std::nullopt;
        }
        if (data[i] != '"') {
          field += data[i];
        } else if (i + 1 < data.size() && data[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          ++i;
          break;
        }
      }
      if (i < data.size() && data[i] != ',' && data[i] != '\n' &&
          !(data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n')) {
        error = "text after a closing quote";
        return std::nullopt;
      }
    } else {
      while (i < data.size() && data[i] != ',' && data[i] != '\n' && data[i] != '\r') {
        if (data[i] == '"') {
          error = "a quote inside a plain field";
          return std::nullopt;
        }
        field += data[i++];
      }
      if (i < data.size() && data[i] == '\r' && !(i + 1 < data.size() && data[i + 1] == '\n')) {
        error = "a bare CR in a plain field";
        return std::nullopt;
      }
    }
    if (i >= data.size()) {
      error = "the last record does not end";
      return std::nullopt;
    }
    record.push_back(std::move(field));
    field.clear();
    if (data[i] == ',') {
      ++i;
      continue;
    }
    i += data[i] == '\r' ? 2 : 1;
    records.push_back(std::move(record));
    record.clear();
  }
  if (!record.empty()) {
    error = "the last record does not end";
    return std::nullopt;
  }
  return records;
}

}  // namespace oscivant::fuzzing
