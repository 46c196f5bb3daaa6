// The legend font: the desktop's UI face, made smaller only as far as the
// legend needs, so that on the real QImage every text keeps a gap before the
// next one whatever the face and size of the desktop's font.
#include "chart/legend_font.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QString>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/chart_window.h"
#include "chart/chart_drawing.h"
#include "chart/qimage_canvas.h"
#include "chart/svg_canvas.h"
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

// Words of another language, as a translation might give them: short enough
// for the usual size, and far too long for the chart's width.
LegendWords GermanWords() {
  LegendWords words;
  words.cyclesCaption = "Zyklen: ";
  words.cycleCaption = "Zyklus: ";
  words.cycles = {{"Körperlich", "Geistig", "Seelisch"}};
  words.persons = {{"Du", "Partner"}};
  return words;
}
LegendWords LongWords() {
  LegendWords words;
  words.cyclesCaption = "Die Zyklen dieses Diagramms der Biorhythmen: ";
  words.cycleCaption = "Der Zyklus dieses Diagramms der Biorhythmen: ";
  words.cycles = {{"Der körperliche Zyklus von dreiundzwanzig Tagen",
                   "Der geistige Zyklus von dreiunddreißig Tagen",
                   "Der seelische Zyklus von achtundzwanzig Tagen"}};
  words.persons = {{"Du selbst mit deinem Geburtstag und deinen drei Zyklen",
                    "Dein Partner mit seinem Geburtstag und seinen drei Zyklen"}};
  return words;
}

int Extent(const QFont& font, const std::string& text) {
  return LegendTextExtent(font, QString::fromStdString(text).trimmed());
}

// Where line's words stand by the rule, worked out here from the English
// legend in font: each word after the one before with the blank English
// leaves after its own word.
std::vector<std::int32_t> Flowed(const LegendLine& english, const LegendLine& line,
                                 const QFont& englishFont, const QFont& font) {
  std::vector<std::int32_t> offsets{0};
  for (std::size_t i = 0; i + 1 < line.texts.size(); ++i) {
    const int blank =
        english.offsets[i + 1] - english.offsets[i] - Extent(englishFont, english.texts[i]);
    offsets.push_back(offsets[i] + Extent(font, line.texts[i]) + blank);
  }
  return offsets;
}

TEST(LayOutLegend, EnglishKeepsTheFixedOffsetsAndOtherWordsFlowWithItsBlanks) {
  constexpr int kWidth = 800;
  const int limit = kWidth - 25 - kLegendGap;  // the plot's left, and a gap before the edge
  for (const char* family : kFaces) {
    for (const int pixels : {13, 17}) {
      SCOPED_TRACE(QStringLiteral("%1 %2 px").arg(family).arg(pixels).toStdString());
      const QFont ui = Face(family, pixels);
      const QFont usual = LegendFont(ui);
      EXPECT_EQ(LayOutLegend(ui, LegendWords{}, kWidth), LegendAtFixedOffsets());

      const LegendLayout english = LegendAtFixedOffsets();
      for (const auto& [words, shrinks] :
           {std::pair{GermanWords(), false}, std::pair{LongWords(), true}}) {
        const LegendLayout layout = LayOutLegend(ui, words, kWidth);
        const LegendLayout given = LegendAtFixedOffsets(words);
        for (const auto& [englishLine, line, texts] :
             {std::tuple{english.cycles, layout.cycles, given.cycles.texts},
              std::tuple{english.persons, layout.persons, given.persons.texts}}) {
          SCOPED_TRACE(texts.front());
          EXPECT_EQ(line.texts, texts);
          const bool shrunk = line.fontPixels != 0;
          EXPECT_EQ(shrunk, shrinks);
          const QFont font = SizedLegendFont(usual, line.fontPixels);
          EXPECT_EQ(line.offsets, Flowed(englishLine, line, usual, font));
          EXPECT_LE(line.offsets.back() + Extent(font, texts.back()), limit);
          if (shrunk) {
            EXPECT_LT(line.fontPixels, usual.pixelSize());
            // Only as small as it must be: a pixel larger runs past the limit.
            const QFont larger = SizedLegendFont(usual, line.fontPixels + 1);
            LegendLine wider = line;
            wider.offsets = Flowed(englishLine, line, usual, larger);
            EXPECT_GT(wider.offsets.back() + Extent(larger, texts.back()), limit);
          }
        }
      }
    }
  }
}

// The drawn legend of long words, on the raster canvas and in the SVG: each
// word's ink inside its place, at the shrunk size.
TEST(LayOutLegend, CanvasesDrawTheShrunkLegendInItsPlaces) {
  const ApplicationFont desktop(Face("DejaVu Sans", 15));
  const ChartWindow window = ComputeChartWindow(2025, 8, 15);
  const LegendLayout layout = LayOutLegend(LongWords(), 800);
  for (const ChartMode mode : {ChartMode::YourCycles, ChartMode::OneCycle}) {
    const bool persons = mode == ChartMode::OneCycle;
    const LegendLine& line = persons ? layout.persons : layout.cycles;
    ASSERT_GT(line.fontPixels, 0);
    QImageCanvas canvas(800, 350);
    DrawChartBackground(canvas, 800, 350, window.DayCount, window.MonthStarts, window.TodayIndex,
                        mode, layout);
    const QImage chart = canvas.Image();
    for (std::size_t i = 0; i < line.texts.size(); ++i) {
      SCOPED_TRACE(line.texts[i]);
      const Color c = i == 0 ? kBlack : persons ? PersonColors[i] : CycleColors[i];
      const QRgb rgb = qRgb(c.r, c.g, c.b);
      int first = chart.width(), last = -1;
      for (int y = 320; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x)
          if ((chart.pixel(x, y) & 0xffffff) == (rgb & 0xffffff)) {
            first = std::min(first, x);
            last = std::max(last, x);
          }
      const int x = 25 + line.offsets[i];
      const int end = i + 1 < line.texts.size() ? 25 + line.offsets[i + 1] : 800;
      EXPECT_GE(first, x);
      EXPECT_LE(last, end - 1 - kLegendGap);
    }

    SvgCanvas svg(800, 350);
    DrawChartBackground(svg, 800, 350, window.DayCount, window.MonthStarts, window.TodayIndex, mode,
                        layout);
    const QString document = QString::fromUtf8(svg.Document());
    EXPECT_EQ(document.count(QStringLiteral("font-size=\"%1\"").arg(line.fontPixels)),
              qsizetype(line.texts.size()));
    EXPECT_TRUE(document.contains(QStringLiteral("x=\"%1\"").arg(25 + line.offsets.back())));
  }
}

// fontconfig's answer for a face as Qt's preference, for a scaled screen
// where Qt would otherwise hint nothing. FC_HINT_* are 0 none, 1 slight,
// 2 medium, 3 full.
TEST(LegendHinting, FollowsFontconfigsHintingAndStyle) {
  const struct {
    std::optional<bool> hinting;
    std::optional<int> style;
    QFont::HintingPreference expected;
  } cases[] = {
      {true, 1, QFont::PreferVerticalHinting},  // Debian's default, hintslight
      {true, 0, QFont::PreferNoHinting},
      {true, 2, QFont::PreferFullHinting},  // medium: the nearest Qt has
      {true, 3, QFont::PreferFullHinting},
      {false, 3, QFont::PreferNoHinting},                      // hinting off wins over a style
      {std::nullopt, std::nullopt, QFont::PreferFullHinting},  // fontconfig's own default
      {std::nullopt, 1, QFont::PreferVerticalHinting},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hinting " << (c.hinting ? int(*c.hinting) : -1)
                                    << ", style " << c.style.value_or(-1));
    EXPECT_EQ(HintingOfStyle(c.hinting, c.style), c.expected);
  }
}

// Unscaled (these tests run at 1x), Qt's own choice stays: the 1x pixels
// are exactly as they were.
TEST(LegendHinting, IsQtsOwnOnAnUnscaledScreen) {
  ASSERT_EQ(qGuiApp->devicePixelRatio(), 1.0);
  EXPECT_EQ(LegendFont().hintingPreference(), QFont::PreferDefaultHinting);
}

}  // namespace
}  // namespace oscivant::tests
