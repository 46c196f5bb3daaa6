#include "chart/legend_font.h"

#include <fontconfig/fontconfig.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRect>
#include <QString>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "chart/chart_drawing.h"
#include "chart/qt_text.h"

namespace oscivant {
namespace {

// Below this the legend would be unreadable anyway; a face that still does
// not fit gets this size.
constexpr int kSmallestLegendPixels = 6;

bool LegendFits(const QFont& font) {
  for (const LegendRoom& r : LegendRooms()) {
    const QString text = ToQString(r.text).trimmed();
    if (LegendTextExtent(font, text) + kLegendGap > r.room) return false;
  }
  return true;
}

}  // namespace

QFont::HintingPreference HintingOfStyle(std::optional<bool> hinting, std::optional<int> style) {
  if (hinting == false) return QFont::PreferNoHinting;
  switch (style.value_or(FC_HINT_FULL)) {
    case FC_HINT_NONE:
      return QFont::PreferNoHinting;
    case FC_HINT_SLIGHT:
      return QFont::PreferVerticalHinting;
    default:
      // Medium has no preference of its own; full is the nearest.
      return QFont::PreferFullHinting;
  }
}

QFont::HintingPreference LegendHinting(const QFont& font) {
  // Qt drops all hinting once any screen is scaled, which changes the
  // glyphs' pixels; the chart keeps the ones of an unscaled screen, the
  // hinting fontconfig gives the face. Unscaled, Qt's own choice stays.
  if (qGuiApp == nullptr || qGuiApp->devicePixelRatio() == 1.0) {
    return font.hintingPreference();
  }
  FcPattern* pattern = FcPatternCreate();
  const QByteArray family = QFontInfo(font).family().toUtf8();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
  FcPatternAddDouble(pattern, FC_PIXEL_SIZE, QFontInfo(font).pixelSize());
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::optional<bool> hinting;
  std::optional<int> style;
  if (match) {
    FcBool on = FcTrue;
    if (FcPatternGetBool(match, FC_HINTING, 0, &on) == FcResultMatch) hinting = on == FcTrue;
    int value = 0;
    if (FcPatternGetInteger(match, FC_HINT_STYLE, 0, &value) == FcResultMatch) style = value;
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return HintingOfStyle(hinting, style);
}

int LegendTextExtent(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  // Ink may stand out past the advance by a pixel, and the other way round.
  return std::max(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).right() + 1);
}

QFont LegendFont(const QFont& uiFont) {
  QFont font = uiFont;
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(LegendHinting(font));
  int pixels = std::max(QFontInfo(font).pixelSize(), kSmallestLegendPixels);
  font.setPixelSize(pixels);
  while (pixels > kSmallestLegendPixels && !LegendFits(font)) font.setPixelSize(--pixels);
  return font;
}

QFont LegendFont() { return LegendFont(QGuiApplication::font()); }

QFont SizedLegendFont(const QFont& legendFont, int pixels) {
  if (pixels <= 0 || pixels == legendFont.pixelSize()) return legendFont;
  QFont font = legendFont;
  font.setPixelSize(pixels);
  return font;
}

namespace {

int Extent(const QFont& font, const std::string& text) {
  return LegendTextExtent(font, ToQString(text).trimmed());
}

// english's line in its own font gives the blank after each word; texts
// follow with those blanks in the largest size up to the usual that ends
// within limit.
LegendLine FlowLine(const LegendLine& english, const std::vector<std::string>& texts,
                    const QFont& legendFont, int limit) {
  std::vector<int> blanks;
  for (std::size_t i = 0; i + 1 < english.texts.size(); ++i) {
    blanks.push_back(std::max(kLegendGap, english.offsets[i + 1] - english.offsets[i] -
                                              Extent(legendFont, english.texts[i])));
  }
  LegendLine line;
  line.texts = texts;
  for (int pixels = legendFont.pixelSize();; --pixels) {
    const QFont font = SizedLegendFont(legendFont, pixels);
    line.offsets = {0};
    for (std::size_t i = 0; i + 1 < texts.size(); ++i)
      line.offsets.push_back(line.offsets[i] + Extent(font, texts[i]) + blanks[i]);
    const int end = line.offsets.back() + Extent(font, texts.back());
    if (end <= limit || pixels <= kSmallestLegendPixels) {
      line.fontPixels = pixels == legendFont.pixelSize() ? 0 : pixels;
      return line;
    }
  }
}

}  // namespace

LegendLayout LayOutLegend(const QFont& uiFont, const LegendWords& words, int chartWidth) {
  // English keeps its fixed offsets and measures no font.
  if (words == LegendWords{}) return LegendAtFixedOffsets();
  const QFont font = LegendFont(uiFont);
  const LegendLayout english = LegendAtFixedOffsets();
  const LegendLayout given = LegendAtFixedOffsets(words);
  const int limit = chartWidth - kLegendGap - DerivePlotGeometry(chartWidth, 0).PlotLeft;
  return {FlowLine(english.cycles, given.cycles.texts, font, limit),
          FlowLine(english.persons, given.persons.texts, font, limit)};
}

LegendLayout LayOutLegend(const LegendWords& words, int chartWidth) {
  return LayOutLegend(QGuiApplication::font(), words, chartWidth);
}

}  // namespace oscivant
