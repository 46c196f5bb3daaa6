// The legend font: the desktop's UI face, made smaller only as far as the
// legend needs, so that on the real QImage every text keeps a gap before the
// next one whatever the face and size of the desktop's font.
#include "chart/legend_font.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QString>

#include "calc/chart_window.h"
#include "chart/chart_drawing.h"
#include "chart/qimage_canvas.h"
#include "tests/support/legend_ink.h"

namespace oscivant::tests {
namespace {

// The application font for one scope, as a desktop would set it.
class ApplicationFont {
 public:
  explicit ApplicationFont(const QFont& font) : saved_(QGuiApplication::font()) {
    QGuiApplication::setFont(font);
  }
  ~ApplicationFont() { QGuiApplication::setFont(saved_); }
  ApplicationFont(const ApplicationFont&) = delete;
  ApplicationFont& operator=(const ApplicationFont&) = delete;

 private:
  QFont saved_;
};

QFont Face(const char* family, int pixels) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  return font;
}

bool FitsEveryRoom(const QFont& font) {
  for (const LegendRoom& r : LegendRooms()) {
    const QString text = QString::fromUtf8(r.text.data(), qsizetype(r.text.size())).trimmed();
    if (LegendTextExtent(font, text) + kLegendGap > r.room) return false;
  }
  return true;
}

const char* const kFaces[] = {"DejaVu Sans", "Noto Sans", "Cantarell", "Liberation Sans"};
// Qt's own default (9 pt), the GTK default (10 and 11 pt), the window's 17
// pixels and a large desktop font.
const int kUiPixels[] = {12, 13, 15, 17, 24};

TEST(LegendFont, KeepsTheFaceAndShrinksOnlyAsFarAsTheRoomsNeed) {
  for (const char* family : kFaces) {
    for (const int pixels : kUiPixels) {
      SCOPED_TRACE(QStringLiteral("%1 %2 px").arg(family).arg(pixels).toStdString());
      const QFont ui = Face(family, pixels);
      ASSERT_EQ(QFontInfo(ui).family(), family) << "the face is not installed";
      const QFont legend = LegendFont(ui);
      EXPECT_EQ(QFontInfo(legend).family(), family);
      EXPECT_LE(legend.pixelSize(), pixels);
      EXPECT_GE(legend.pixelSize(), 10) << "legible in every face tried";
      EXPECT_EQ(legend.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
      EXPECT_TRUE(FitsEveryRoom(legend));
      if (legend.pixelSize() < pixels) {
        QFont larger = legend;
        larger.setPixelSize(legend.pixelSize() + 1);
        EXPECT_FALSE(FitsEveryRoom(larger)) << "shrunk further than needed";
      }
    }
  }
}

TEST(LegendFont, ASizeThatFitsIsKept) {
  EXPECT_EQ(LegendFont(Face("Liberation Sans", 11)).pixelSize(), 11);
  EXPECT_EQ(LegendFont(Face("Noto Sans", 12)).pixelSize(), 12);
  QFont points(QStringLiteral("DejaVu Sans"));
  points.setPointSize(7);
  EXPECT_EQ(LegendFont(points).pixelSize(), QFontInfo(points).pixelSize());
}

// What the canvas draws with the application font set to each face.
TEST(LegendFont, TheDrawnLegendStandsAtItsOffsetsWithAGap) {
  const ChartWindow window = ComputeChartWindow(2025, 8, 15);
  for (const char* family : kFaces) {
    for (const int pixels : kUiPixels) {
      for (const ChartMode mode : {ChartMode::YourCycles, ChartMode::OneCycle}) {
        SCOPED_TRACE(QStringLiteral("%1 %2 px, mode %3")
                         .arg(family)
                         .arg(pixels)
                         .arg(int(mode))
                         .toStdString());
        const ApplicationFont desktop(Face(family, pixels));
        QImageCanvas canvas(800, 350);
        DrawChartBackground(canvas, 800, 350, window.DayCount, window.MonthStarts,
                            window.TodayIndex, mode);
        EXPECT_TRUE(LegendStandsApart(canvas.Image(), mode));
      }
    }
  }
}

// The pixel check itself: the legend drawn at the window's 17 pixels,
// unshrunk, runs its texts together, and the check says so.
TEST(LegendFont, TheCheckSeesTextsThatTouch) {
  for (const ChartMode mode : {ChartMode::YourCycles, ChartMode::OneCycle}) {
    QImage chart(800, 350, QImage::Format_RGB32);
    chart.fill(Qt::white);
    QPainter painter(&chart);
    QFont font = Face("DejaVu Sans", 17);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    for (const auto& text : ExpectedLegend(mode)) {
      painter.setPen(QColor::fromRgb(text.color));
      painter.drawText(QRect(text.x, 320, 800, 30), Qt::AlignLeft | Qt::AlignTop,
                       QString::fromLatin1(text.text));
    }
    painter.end();
    EXPECT_FALSE(LegendStandsApart(chart, mode)) << int(mode);
  }
}

}  // namespace
}  // namespace oscivant::tests
