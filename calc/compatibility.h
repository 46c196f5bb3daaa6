// How well two persons' cycles agree: three percentages and their average,
// each shown as a number and as a bar.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calendar.h"

namespace oscivant {

inline constexpr std::int32_t kFullBarWidth = 250;

enum class CompatibilityItem { Physical, Intellectual, Emotional, Average };

struct CompatibilityResult {
  std::int32_t Physical = 0;
  std::int32_t Intellectual = 0;
  std::int32_t Emotional = 0;
  std::int32_t Average = 0;

  friend bool operator==(const CompatibilityResult&, const CompatibilityResult&) = default;
};

// One figure: which it is, its name, and where a result holds it.
struct CompatibilityEntry {
  CompatibilityItem item;
  std::string_view name;
  std::int32_t CompatibilityResult::*percent;
};

// The four figures in display order; whatever lists them walks this table.
inline constexpr std::array<CompatibilityEntry, 4> CompatibilityItems{{
    {CompatibilityItem::Physical, "Physical", &CompatibilityResult::Physical},
    {CompatibilityItem::Intellectual, "Intellectual", &CompatibilityResult::Intellectual},
    {CompatibilityItem::Emotional, "Emotional", &CompatibilityResult::Emotional},
    {CompatibilityItem::Average, "Average", &CompatibilityResult::Average},
}};

// Position of an item in CompatibilityItems, for views that keep one slot per figure.
constexpr std::size_t SlotOf(CompatibilityItem item) { return static_cast<std::size_t>(item); }

constexpr const CompatibilityEntry& EntryOf(CompatibilityItem item) {
  return CompatibilityItems[SlotOf(item)];
}

static_assert([] {
  for (std::size_t i = 0; i < CompatibilityItems.size(); ++i)
    if (SlotOf(CompatibilityItems[i].item) != i) return false;
  return true;
}());

// Depends on the difference of the two birth days alone.
CompatibilityResult PartnerCompatibility(DayNo birthDayYour, DayNo birthDayTheir);

// Pixels of a bar for a percentage 0..100, out of kFullBarWidth.
std::int32_t CompatibilityBarWidth(std::int32_t percent);

// "0%", "7%", "100%".
std::string PercentLabelText(std::int32_t percent);

}  // namespace oscivant
