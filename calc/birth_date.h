// Text-to-number conversion and the validation of a typed birth date.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/calendar.h"
#include "calc/clock.h"

namespace oscivant {

// Leading blanks and tabs, one sign, one base prefix ("$", "x", "X", "0x",
// "0X" hex, "%" binary, "&" octal), then digits of that base only. The
// value keeps the low 32 bits; nullopt when the text does not convert.
std::optional<std::int32_t> TextToInteger(std::string_view text);

// Day, month and year of a "dd/mm/yyyy" text, each the low 16 bits of its
// converted field (a field that does not convert reads as 0).
struct BirthDateFields {
  std::uint16_t day = 0;
  std::uint16_t month = 0;
  std::uint16_t year = 0;
};
BirthDateFields ReadBirthDateFields(std::string_view text);

// True when the text is a real date of the 100 years before today's year
// or of today's year before today's month. Today comes from the clock, read
// afresh on every call that gets that far.
bool IsValidBirthDate(std::string_view text, const Clock& clock);

// What a refused birth date is told with, wherever it was typed.
inline constexpr std::string_view kDateErrorText = "Birthdate specified is not valid!";

// The day number of a text that IsValidBirthDate has accepted.
DayNo BirthDayNumber(std::string_view text);

// The most days between two birth dates accepted on one day: from 1 January
// a hundred years back to 30 November of today's year, when today is in
// December; a hundred years hold at most 25 leap days (36 525 days), and
// 1 January to 30 November at most 334.
inline constexpr std::int32_t kMaxBirthDayDifference = 36525 + 334;

}  // namespace oscivant
