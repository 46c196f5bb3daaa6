// Whole charts made by the Calculate command, compared with stored pictures.
// The legend line is left out: its font differs from machine to machine.
// OSCIVANT_UPDATE_REFERENCES=1 rewrites the stored pictures instead.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <string>

#include "calc/calculate.h"
#include "chart/chart_drawing.h"
#include "chart/qimage_canvas.h"
#include "tests/support/picture_view.h"

namespace oscivant::tests {
namespace {

constexpr std::int32_t kWidth = kChartSize.width;
constexpr std::int32_t kHeight = kChartSize.height;
// Rows from here down hold the legend's text.
constexpr int kLegendTop = 315;

// The name serves both as the picture's file name and as the last part of the test's name. It must
// therefore be unique and hold only letters, digits and underscores.
struct PictureCase {
  const char* name;
  ChartMode mode;
  std::uint32_t cycle;
};

class ReferencePicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(ReferencePicture, MatchesOutsideTheLegend) {
  const PictureCase& c = GetParam();
  PictureView view("14/03/1985", "02/11/1990", c.mode, c.cycle);
  // The chart depends on today's date, so a fixed clock stands in for the real one; otherwise the
  // stored pictures would stop matching the next day.
  ASSERT_TRUE(CalculateCommand(view, FixedClock({2023, 1, 15})).has_value());
  // Both pictures are brought to the same pixel format, so that the comparison sees colours and
  // not differences in how a PNG was stored.
  const QImage actual = view.Image().convertToFormat(QImage::Format_RGB32);

  const QString file = QStringLiteral(OSCIVANT_CHART_REFERENCE_DIR "/%1.png").arg(c.name);
  // Update mode ends in a skip, not a pass: comparing the picture with the file just written from
  // it would prove nothing.
  if (qEnvironmentVariableIntValue("OSCIVANT_UPDATE_REFERENCES") == 1) {
    ASSERT_TRUE(actual.save(file)) << file.toStdString();
    GTEST_SKIP() << "wrote " << file.toStdString();
  }

  const QImage expected = QImage(file).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(expected.isNull()) << "missing " << file.toStdString();
  // The loop below reads both pictures at the same coordinates, so unequal sizes have to stop the
  // test here.
  ASSERT_EQ(expected.size(), actual.size());
  // Counting every differing pixel in rows 0 to 314 tells a stray dot from a shifted chart in the
  // failure message.
  int differing = 0;
  for (int y = 0; y < kLegendTop; ++y)
    for (int x = 0; x < kWidth; ++x) differing += expected.pixel(x, y) != actual.pixel(x, y);
  if (differing != 0) {
    QDir().mkpath(QStringLiteral(OSCIVANT_CHART_ACTUAL_DIR));
    const QString out = QStringLiteral(OSCIVANT_CHART_ACTUAL_DIR "/%1.png").arg(c.name);
    actual.save(out);
    ADD_FAILURE() << differing << " pixels above the legend differ from " << file.toStdString()
                  << "; the drawn chart is in " << out.toStdString();
  }
}

// Today 15 January 2023; you born 14 March 1985, them 2 November 1990.
INSTANTIATE_TEST_SUITE_P(
    Modes, ReferencePicture,
    ::testing::Values(PictureCase{"your_cycles", ChartMode::YourCycles, 0},
                      PictureCase{"their_cycles", ChartMode::TheirCycles, 0},
                      PictureCase{"one_cycle_physical", ChartMode::OneCycle, 1},
                      PictureCase{"one_cycle_intellectual", ChartMode::OneCycle, 2},
                      PictureCase{"one_cycle_emotional", ChartMode::OneCycle, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace oscivant::tests
