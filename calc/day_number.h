// Calendar dates as whole day counts; only differences are ever used.
#pragma once

#include <cstdint>

namespace oscivant {

using DayNo = std::int32_t;

// Proleptic Gregorian day count with 1 January 1970 as day 0. Valid for
// every year the 16-bit date fields can hold.
DayNo DayNumber(std::uint16_t year, std::uint16_t month, std::uint16_t day);

}  // namespace oscivant
