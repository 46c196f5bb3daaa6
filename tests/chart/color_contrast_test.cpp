// Contrast as the accessibility guidelines define it, against figures
// known from them: #767676 is the lightest grey readable on white.
#include "chart/color_contrast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace oscivant::tests {
namespace {

TEST(ContrastRatio, MatchesTheGuidelinesFigures) {
  const struct {
    Color a, b;
    double ratio;
  } rows[] = {
      {kBlack, kWhite, 21.0},
      {kWhite, kBlack, 21.0},
      {{192, 192, 192}, {192, 192, 192}, 1.0},
      {{0x76, 0x76, 0x76}, kWhite, 4.54},
      {{0x77, 0x77, 0x77}, kWhite, 4.48},
      {{0, 0, 128}, kWhite, 16.0},
      {kBlack, {192, 192, 192}, 11.54},
      {{0xef, 0xf0, 0xf1}, {192, 192, 192}, 1.59},
  };
  for (const auto& row : rows) {
    EXPECT_NEAR(ContrastRatio(row.a, row.b), row.ratio, 0.01)
        << int(row.a.r) << " on " << int(row.b.r);
  }
  EXPECT_DOUBLE_EQ(RelativeLuminance(kWhite), 1.0);
  EXPECT_DOUBLE_EQ(RelativeLuminance(kBlack), 0.0);
  // Green weighs most, blue least.
  EXPECT_GT(RelativeLuminance({0, 255, 0}), RelativeLuminance({255, 0, 0}));
  EXPECT_GT(RelativeLuminance({255, 0, 0}), RelativeLuminance({0, 0, 255}));
}

// The channels are linearised from a table; every entry must be the formula's.
TEST(RelativeLuminance, LinearisesEveryChannelValueByTheFormula) {
  for (int v = 0; v < 256; ++v) {
    const double c = v / 255.0;
    const double linear = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    const auto channel = static_cast<std::uint8_t>(v);
    EXPECT_DOUBLE_EQ(RelativeLuminance({channel, 0, 0}), 0.2126 * linear) << v;
    EXPECT_DOUBLE_EQ(RelativeLuminance({0, channel, 0}), 0.7152 * linear) << v;
    EXPECT_DOUBLE_EQ(RelativeLuminance({0, 0, channel}), 0.0722 * linear) << v;
  }
}

TEST(ReadableOr, KeepsTheWantedColourFromFourAndAHalfUp) {
  const Color silver{192, 192, 192};
  EXPECT_EQ(ReadableOr({0x76, 0x76, 0x76}, kWhite, kBlack), (Color{0x76, 0x76, 0x76}));
  EXPECT_EQ(ReadableOr({0x77, 0x77, 0x77}, kWhite, kBlack), kBlack);
  EXPECT_EQ(ReadableOr({0x23, 0x26, 0x29}, silver, kBlack), (Color{0x23, 0x26, 0x29}));
  EXPECT_EQ(ReadableOr({0xef, 0xf0, 0xf1}, silver, kBlack), kBlack);
}

}  // namespace
}  // namespace oscivant::tests
