// The pixels of the application icon "MAINICON", one square picture per size,
// smallest first, generated at build time from resources/icons/*.png.
#pragma once

#include <array>
#include <cstdint>

namespace oscivant {

struct IconPixels {
  int size;  // width and height
  // size x size premultiplied ARGB32 values, row by row, as QImage keeps
  // them in QImage::Format_ARGB32_Premultiplied.
  const std::uint32_t* argb;
};

inline constexpr std::size_t kMainIconSizeCount = 6;
extern const std::array<IconPixels, kMainIconSizeCount> kMainIconPixels;

}  // namespace oscivant
