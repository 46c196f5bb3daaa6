#include "chart/legend_font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRect>
#include <QString>
#include <algorithm>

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

int LegendTextExtent(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  // Ink may stand out past the advance by a pixel, and the other way round.
  return std::max(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).right() + 1);
}

QFont LegendFont(const QFont& uiFont) {
  QFont font = uiFont;
  font.setStyleStrategy(QFont::NoAntialias);
  int pixels = std::max(QFontInfo(font).pixelSize(), kSmallestLegendPixels);
  font.setPixelSize(pixels);
  while (pixels > kSmallestLegendPixels && !LegendFits(font)) font.setPixelSize(--pixels);
  return font;
}

QFont LegendFont() { return LegendFont(QGuiApplication::font()); }

}  // namespace oscivant
