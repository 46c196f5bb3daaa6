/*
 * Decodes one UTF-8 sequence: the lead byte fixes the length, the first bits and the second byte's
 * range, and each further byte adds six bits.
 */
#include "calc/utf8.h"

namespace oscivant {

std::size_t Utf8Sequence(std::string_view text, std::size_t i, char32_t& point) {
  const auto b = static_cast<unsigned char>(text[i]);
  std::size_t extra = 0;
  // The second byte's range rules out overlong forms, surrogates and code
  // points above U+10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (b < 0x80) {
    point = b;
    return 1;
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
    return 0;
  }
  // Needs i < text.size(), or the unsigned subtraction would wrap.
  if (text.size() - i - 1 < extra) return 0;
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto c = static_cast<unsigned char>(text[i + k]);
    if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return 0;
    // E2 82 AC gives 0x2, 0x82, then 0x20AC. A later bad byte leaves point half built, so it means
    // nothing when 0 is returned.
    point = (point << 6) | (c & 0x3FU);
  }
  return extra + 1;
}

}  // namespace oscivant
