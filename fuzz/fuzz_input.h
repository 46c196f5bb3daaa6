// How the fuzzers of the rules turn their raw input into a today and texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/calendar.h"

namespace oscivant::fuzzing {

// Reads the input front to back; a missing byte reads as 0.
class InputReader {
 public:
  InputReader(const std::uint8_t* data, std::size_t size)
      : text_(reinterpret_cast<const char*>(data), size) {}

  std::uint8_t Byte() {
    if (text_.empty()) return 0;
    const auto b = static_cast<std::uint8_t>(text_.front());
    text_.remove_prefix(1);
    return b;
  }

  // A date the system clock can give: years 1..9999 (the year after the
  // window's last month still fits the 16-bit fields), a real month and day.
  CalendarDate Today() {
    const unsigned low = Byte();
    const unsigned high = Byte();
    const auto year = static_cast<std::uint16_t>(1 + ((high << 8) | low) % 9999);
    const auto month = static_cast<std::uint16_t>(1 + Byte() % 12);
    const auto days = static_cast<unsigned>(DaysOfMonth(month, year));
    const auto day = static_cast<std::uint16_t>(1 + Byte() % days);
    return {year, month, day};
  }

  // Up to the next '\n' (dropped), or the rest.
  std::string_view Line() {
    const std::size_t end = text_.find('\n');
    const std::string_view line = text_.substr(0, end);
    text_.remove_prefix(end == std::string_view::npos ? text_.size() : end + 1);
    return line;
  }

  std::string_view Rest() {
    const std::string_view rest = text_;
    text_ = {};
    return rest;
  }

 private:
  std::string_view text_;
};

}  // namespace oscivant::fuzzing
