// The font of the chart legend, shared by every canvas that draws text.
#pragma once

#include <QFont>

namespace oscivant {

// Blank pixels a legend text keeps before the next text on its line.
inline constexpr int kLegendGap = 3;

// The UI face at the largest pixel size, at most the face's own, at which
// every legend text and kLegendGap blank pixels fit the room its offsets
// leave (LegendRooms). Text antialiasing is off, as on every chart.
QFont LegendFont(const QFont& uiFont);
// The same for the application's default font; needs a QGuiApplication.
QFont LegendFont();

// Pixels from a text's x to the right edge of its last glyph, as drawn.
int LegendTextExtent(const QFont& font, const QString& text);

}  // namespace oscivant
