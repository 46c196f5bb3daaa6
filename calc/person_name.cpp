/*
 * Decides whether a text can stand as a person's name and, when it cannot, picks the words of the
 * refusal. One pass over the code points notes the first control character and whether anything
 * visible occurs. The checks then run in a fixed order, so a name with several faults gets the
 * reason tested first.
 */
#include "calc/person_name.h"

#include <cstdint>
#include <cstdio>

#include "calc/fill_pattern.h"
#include "calc/utf8.h"

namespace oscivant {
namespace {

bool IsControl(std::uint32_t point) {
  return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029;
}

// What shows as nothing: Unicode's White_Space and its default-ignorable
// characters (format characters, joiners, variation selectors, fillers).
bool IsInvisible(std::uint32_t point) {
  struct Range {
    std::uint32_t first, last;
  };
  static constexpr Range kInvisible[] = {
      {0x0009, 0x000D},   {0x0020, 0x0020},   {0x0085, 0x0085},   {0x00A0, 0x00A0},
      {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},   {0x115F, 0x1160},
      {0x1680, 0x1680},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F},
      {0x2028, 0x202F},   {0x205F, 0x206F},   {0x3000, 0x3000},   {0x3164, 0x3164},
      {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8},
      {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
  };
  for (const Range& r : kInvisible)
    if (point >= r.first && point <= r.last) return true;
  return false;
}

}  // namespace

std::optional<std::string> PersonNameProblem(std::string_view name, const RefusalWords& words) {
  if (name.empty()) return std::string(words.missingName);
  // Tab is also a control character; tested here, a name of spaces and tabs alone is called blank
  // rather than refused for U+0009.
  if (name.find_first_not_of(" \t") == std::string_view::npos) return std::string(words.onlyBlanks);
  std::optional<std::uint32_t> control;
  bool visible = false;
  // The visitor also runs for the code points before a malformed byte, so its findings count only
  // once utf8 has proved true.
  const bool utf8 = ForEachCodePoint(name, [&](std::uint32_t point) {
    if (!control && IsControl(point)) control = point;
    if (!IsInvisible(point)) visible = true;
  });
  if (!utf8) return std::string(words.notUtf8);
  // An empty optional never equals 0, so this holds only when U+0000 itself was found.
  if (control == 0) return std::string(words.nulInName);
  if (control) {
    char point[16];
    std::snprintf(point, sizeof point, "U+%04X", static_cast<unsigned>(*control));
    return FillPattern(words.controlInName, {point});
  }
  // Blanks of other scripts, zero-width characters and the like show an
  // empty name as surely as spaces do.
  if (!visible) return std::string(words.onlyBlanks);
  return std::nullopt;
}

}  // namespace oscivant
