/*
 * Counts the terminal columns of UTF-8 text and pads it with spaces to a given width. Text is
 * decoded one code point at a time, and each value is looked up by binary search in two constant
 * tables of ranges, one for zero columns and one for two; whatever is in neither takes one. The
 * search relies on the order of the tables, which is checked at compile time. Widths are summed
 * per code point, so characters joined into one visible sign still count separately.
 */
#include "output/display_width.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "calc/utf8.h"

namespace oscivant::output {
namespace {

// Both ends belong to the range, so a single code point has first equal to last.
struct Range {
  char32_t first, last;
};

// The general combining blocks and the nonspacing marks of Cyrillic, Hebrew,
// Arabic and Thai, and the zero-width format characters (joiners, marks of
// direction, variation selectors); the marks of other scripts count one.
// Sorted, for the binary search.
constexpr std::array kZeroWidth{
    Range{0x0300, 0x036F},   Range{0x0483, 0x0489}, Range{0x0591, 0x05BD}, Range{0x05BF, 0x05BF},
    Range{0x05C1, 0x05C2},   Range{0x05C4, 0x05C5}, Range{0x05C7, 0x05C7}, Range{0x0610, 0x061A},
    Range{0x064B, 0x065F},   Range{0x0670, 0x0670}, Range{0x06D6, 0x06DC}, Range{0x06DF, 0x06E4},
    Range{0x06E7, 0x06E8},   Range{0x06EA, 0x06ED}, Range{0x0E31, 0x0E31}, Range{0x0E34, 0x0E3A},
    Range{0x0E47, 0x0E4E},   Range{0x1AB0, 0x1AFF}, Range{0x1DC0, 0x1DFF}, Range{0x200B, 0x200F},
    Range{0x202A, 0x202E},   Range{0x2060, 0x2064}, Range{0x20D0, 0x20FF}, Range{0x302A, 0x302D},
    Range{0x3099, 0x309A},   Range{0xFE00, 0xFE0F}, Range{0xFE20, 0xFE2F}, Range{0xFEFF, 0xFEFF},
    Range{0xE0100, 0xE01EF},
};

// East Asian Width W and F as of Unicode 14 (Hangul, the CJK blocks with
// their symbols and punctuation, kana, Yi, full-width forms, emoji), the
// unassigned code points inside a run counted with it. Sorted.
constexpr std::array kDoubleWidth{
    Range{0x1100, 0x115F},   Range{0x231A, 0x231B},   Range{0x2329, 0x232A},
    Range{0x23E9, 0x23EC},   Range{0x23F0, 0x23F0},   Range{0x23F3, 0x23F3},
    Range{0x25FD, 0x25FE},   Range{0x2614, 0x2615},   Range{0x2648, 0x2653},
    Range{0x267F, 0x267F},   Range{0x2693, 0x2693},   Range{0x26A1, 0x26A1},
    Range{0x26AA, 0x26AB},   Range{0x26BD, 0x26BE},   Range{0x26C4, 0x26C5},
    Range{0x26CE, 0x26CE},   Range{0x26D4, 0x26D4},   Range{0x26EA, 0x26EA},
    Range{0x26F2, 0x26F3},   Range{0x26F5, 0x26F5},   Range{0x26FA, 0x26FA},
    Range{0x26FD, 0x26FD},   Range{0x2705, 0x2705},   Range{0x270A, 0x270B},
    Range{0x2728, 0x2728},   Range{0x274C, 0x274C},   Range{0x274E, 0x274E},
    Range{0x2753, 0x2755},   Range{0x2757, 0x2757},   Range{0x2795, 0x2797},
    Range{0x27B0, 0x27B0},   Range{0x27BF, 0x27BF},   Range{0x2B1B, 0x2B1C},
    Range{0x2B50, 0x2B50},   Range{0x2B55, 0x2B55},   Range{0x2E80, 0x3029},
    Range{0x302E, 0x303E},   Range{0x3041, 0x3096},   Range{0x309B, 0x3247},
    Range{0x3250, 0x4DBF},   Range{0x4E00, 0xA4C6},   Range{0xA960, 0xA97C},
    Range{0xAC00, 0xD7A3},   Range{0xF900, 0xFAD9},   Range{0xFE10, 0xFE19},
    Range{0xFE30, 0xFE6B},   Range{0xFF01, 0xFF60},   Range{0xFFE0, 0xFFE6},
    Range{0x16FE0, 0x16FE3}, Range{0x16FF0, 0x1B2FB}, Range{0x1F004, 0x1F004},
    Range{0x1F0CF, 0x1F0CF}, Range{0x1F18E, 0x1F18E}, Range{0x1F191, 0x1F19A},
    Range{0x1F200, 0x1F320}, Range{0x1F32D, 0x1F335}, Range{0x1F337, 0x1F37C},
    Range{0x1F37E, 0x1F393}, Range{0x1F3A0, 0x1F3CA}, Range{0x1F3CF, 0x1F3D3},
    Range{0x1F3E0, 0x1F3F0}, Range{0x1F3F4, 0x1F3F4}, Range{0x1F3F8, 0x1F43E},
    Range{0x1F440, 0x1F440}, Range{0x1F442, 0x1F4FC}, Range{0x1F4FF, 0x1F53D},
    Range{0x1F54B, 0x1F54E}, Range{0x1F550, 0x1F567}, Range{0x1F57A, 0x1F57A},
    Range{0x1F595, 0x1F596}, Range{0x1F5A4, 0x1F5A4}, Range{0x1F5FB, 0x1F64F},
    Range{0x1F680, 0x1F6C5}, Range{0x1F6CC, 0x1F6CC}, Range{0x1F6D0, 0x1F6D2},
    Range{0x1F6D5, 0x1F6DF}, Range{0x1F6EB, 0x1F6EC}, Range{0x1F6F4, 0x1F6FC},
    Range{0x1F7E0, 0x1F7F0}, Range{0x1F90C, 0x1F93A}, Range{0x1F93C, 0x1F945},
    Range{0x1F947, 0x1F9FF}, Range{0x1FA70, 0x1FAF6}, Range{0x20000, 0x3FFFD},
};

// True when no range runs backwards and each starts after the one before it ends. Ranges may
// adjoin but not overlap or share an end point.
template <std::size_t N>
constexpr bool Sorted(const std::array<Range, N>& ranges) {
  for (std::size_t k = 0; k < N; ++k) {
    if (ranges[k].first > ranges[k].last) return false;
    if (k > 0 && ranges[k - 1].last >= ranges[k].first) return false;
  }
  return true;
}
// A range added out of order stops the build here instead of making lookups miss.
static_assert(Sorted(kZeroWidth) && Sorted(kDoubleWidth));

template <std::size_t N>
bool In(const std::array<Range, N>& ranges, char32_t c) {
  // Finds the first range that starts after c, so only the one before it can hold c. For 0x0301
  // that is 0x0300 to 0x036F, a hit; 0x0400 lands on the same range but lies past its end, a miss.
  // If c comes before every range there is no previous one, hence the test against begin().
  const auto at = std::upper_bound(ranges.begin(), ranges.end(), c,
                                   [](char32_t v, const Range& r) { return v < r.first; });
  return at != ranges.begin() && c <= std::prev(at)->last;
}

}  // namespace

int CodePointWidth(char32_t c) {
  // Both tables start at 0x300 or later, so ASCII and Latin letters skip the searches. Control
  // characters, a newline included, therefore count as one.
  if (c < 0x300) return 1;
  if (In(kZeroWidth, c)) return 0;
  return In(kDoubleWidth, c) ? 2 : 1;
}

std::size_t DisplayWidth(std::string_view text) {
  std::size_t width = 0;
  for (std::size_t at = 0; at < text.size();) {
    char32_t c = 0;
    const std::size_t length = Utf8Sequence(text, at, c);
    // A byte that starts no well-formed character takes a column of its own.
    if (length == 0) {
      // The step of one byte also keeps the loop moving, since the length is zero here.
      ++width, ++at;
      continue;
    }
    width += static_cast<std::size_t>(CodePointWidth(c));
    at += length;
  }
  return width;
}

std::string PadToWidth(std::string text, std::size_t width) {
  const std::size_t has = DisplayWidth(text);
  // The comparison guards the unsigned subtraction, which would wrap for text that is already
  // wider. Two Han characters take 4 columns, so a width of 6 adds two spaces.
  if (has < width) text.append(width - has, ' ');
  return text;
}

}  // namespace oscivant::output
