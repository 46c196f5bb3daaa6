#include "calc/person_name.h"

#include <cstdint>
#include <cstdio>

#include "calc/fill_pattern.h"

namespace oscivant {
namespace {

// The code points of well-formed UTF-8 (no stray continuation bytes, no
// overlong forms, no surrogates, nothing above U+10FFFF); false otherwise.
template <class Visit>
bool ForEachCodePoint(std::string_view text, const Visit& visit) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    std::uint32_t point = 0;
    if (b < 0x80) {
      visit(std::uint32_t{b});
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      extra = 1;
      point = b & 0x1FU;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2;
      point = b & 0x0FU;
      if (b == 0xE0) low = 0xA0;
      if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3;
      point = b & 0x07U;
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (text.size() - i - 1 < extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return false;
      point = (point << 6) | (c & 0x3FU);
    }
    visit(point);
    i += extra + 1;
  }
  return true;
}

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
  if (name.find_first_not_of(" \t") == std::string_view::npos) return std::string(words.onlyBlanks);
  std::optional<std::uint32_t> control;
  bool visible = false;
  const bool utf8 = ForEachCodePoint(name, [&](std::uint32_t point) {
    if (!control && IsControl(point)) control = point;
    if (!IsInvisible(point)) visible = true;
  });
  if (!utf8) return std::string(words.notUtf8);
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
