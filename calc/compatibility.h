// How well two persons' cycles agree: three percentages and their average,
// each shown as a number and as a bar.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calendar.h"
#include "calc/cycles.h"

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

// One figure: which it is, its name, its key in the documents (the name in
// lower case), and where a result holds it.
struct CompatibilityEntry {
  CompatibilityItem item;
  std::string_view name;
  std::string_view key;
  std::int32_t CompatibilityResult::*percent;
};

// The four figures in display order; whatever lists them walks this table.
inline constexpr std::array<CompatibilityEntry, 4> CompatibilityItems{{
    {CompatibilityItem::Physical, "Physical", "physical", &CompatibilityResult::Physical},
    {CompatibilityItem::Intellectual, "Intellectual", "intellectual",
     &CompatibilityResult::Intellectual},
    {CompatibilityItem::Emotional, "Emotional", "emotional", &CompatibilityResult::Emotional},
    {CompatibilityItem::Average, "Average", "average", &CompatibilityResult::Average},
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
// A cycle's figure has the cycle's name and key; every key is its name in
// lower case.
static_assert([] {
  for (std::size_t k = 1; k <= CycleNames.size(); ++k)
    if (CompatibilityItems[k - 1].name != CycleNames[k] ||
        CompatibilityItems[k - 1].key != CycleKeys[k])
      return false;
  for (const CompatibilityEntry& e : CompatibilityItems)
    if (!IsLowerCaseOf(e.key, e.name)) return false;
  return true;
}());

// Depends on the difference of the two birth days alone.
CompatibilityResult PartnerCompatibility(DayNo birthDayYour, DayNo birthDayTheir);

// Pixels of a bar for a percentage 0..100, out of kFullBarWidth.
std::int32_t CompatibilityBarWidth(std::int32_t percent);

// "0%", "7%", "100%"; or as pattern writes one, %1 the number ("%1 %").
std::string PercentLabelText(std::int32_t percent, std::string_view pattern = "%1%");

}  // namespace oscivant
