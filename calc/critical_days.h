// Critical days: the days on which a cycle's curve crosses zero, for one
// person or two, decided in whole numbers only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calendar.h"
#include "calc/cycles.h"
#include "calc/one_based.h"

namespace oscivant {

// Which of the cycles 1..3 are critical; iterate k = 1..3 with Has(k) for
// cycle order.
struct CycleSet {
  std::uint8_t bits = 0;

  constexpr bool Has(std::uint32_t cycle) const { return (bits >> (cycle - 1)) & 1U; }
  constexpr void Add(std::uint32_t cycle) {
    bits = static_cast<std::uint8_t>(bits | (1U << (cycle - 1)));
  }
  constexpr bool Empty() const { return bits == 0; }
  constexpr std::int32_t Count() const {
    return (bits & 1U) + ((bits >> 1) & 1U) + ((bits >> 2) & 1U);
  }
  constexpr CycleSet operator&(CycleSet other) const {
    return {static_cast<std::uint8_t>(bits & other.bits)};
  }

  friend constexpr bool operator==(CycleSet, CycleSet) = default;
};

// By the number of critical cycles of one person on one day.
enum class CriticalKind { Single = 1, Double = 2, Triple = 3 };
inline constexpr OneBasedTable<std::string_view, 3> CriticalKindNames{
    {"single", "double", "triple"}};

// daysSinceBirth t is critical for a period T when t >= 0 and a zero of
// sin(2 pi t / T), some k T / 2, lies in [t, t + 1): (2t mod T) is 0 or T - 1.
constexpr bool IsCriticalDay(std::int32_t daysSinceBirth, std::int32_t period) {
  if (daysSinceBirth < 0) return false;
  const std::int64_t r = (2 * static_cast<std::int64_t>(daysSinceBirth)) % period;
  return r == 0 || r == period - 1;
}

// The critical cycles of a person born on birthDay, on day; empty before
// the birth day.
CycleSet CriticalCyclesOn(DayNo birthDay, DayNo day);

// Single, double or triple; cycles must not be empty.
CriticalKind KindOf(CycleSet cycles);

// One person's critical cycles on one day.
struct CriticalDay {
  DayNo day = 0;
  CalendarDate date;
  Person person = Person::You;
  CycleSet cycles;
  CriticalKind kind = CriticalKind::Single;

  friend bool operator==(const CriticalDay&, const CriticalDay&) = default;
};

// A day on which both persons have the same cycle critical; cycles holds
// every such cycle.
struct SharedCriticalDay {
  DayNo day = 0;
  CalendarDate date;
  CycleSet cycles;

  friend bool operator==(const SharedCriticalDay&, const SharedCriticalDay&) = default;
};

struct CriticalDayList {
  DayNo firstDay = 0;
  DayNo lastDay = 0;
  // In date order; on one day "You" comes before "Them".
  std::vector<CriticalDay> days;
  // In date order; empty without a second person.
  std::vector<SharedCriticalDay> shared;
};

// The critical days of the dayCount days from firstDay (none when dayCount
// is 0), for you and, when given, them.
CriticalDayList ListCriticalDays(DayNo firstDay, std::int32_t dayCount, DayNo birthDayYour,
                                 std::optional<DayNo> birthDayTheir = std::nullopt);

// The first day and the number of days of a critical-day list: from and
// days when from is given, else the chart's three months of today. Nothing
// when the range would run past 9999-12-31, as dates are written with
// four-digit years.
struct DayRange {
  DayNo first = 0;
  std::int32_t count = 0;
};
std::optional<DayRange> CriticalDayRange(CalendarDate today, std::optional<CalendarDate> from,
                                         std::int32_t days);

// Identifiers of the calendar events ("<32 hex digits>@oscivant.org"): a
// one-way hash of the birth day, the day and the critical cycles, so an
// identifier names no one, is the same on every run and whichever role the
// person has. secondOfTwins tells apart the second of two persons born on
// the same day, whose days would otherwise share identifiers.
std::string CriticalDayUid(DayNo birthDay, DayNo day, CycleSet cycles, bool secondOfTwins = false);
// The same for a shared day; the order of the two birth days does not matter.
std::string SharedCriticalDayUid(DayNo birthDayA, DayNo birthDayB, DayNo day, CycleSet cycles);

}  // namespace oscivant
