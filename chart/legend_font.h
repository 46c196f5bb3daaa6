// The font of the chart legend, shared by every canvas that draws text.
#pragma once

#include <QFont>
#include <optional>

#include "chart/chart_drawing.h"

namespace oscivant {

// Blank pixels a legend text keeps before the next text on its line.
inline constexpr int kLegendGap = 3;

// The UI face at the largest pixel size, at most the face's own, at which
// every legend text and kLegendGap blank pixels fit the room its offsets
// leave (LegendRooms). Text antialiasing is off, as on every chart.
QFont LegendFont(const QFont& uiFont);
// The same for the application's default font; needs a QGuiApplication.
QFont LegendFont();

// The hinting the legend's glyphs are drawn with: Qt's own on an unscaled
// screen; where a screen is scaled (a device pixel ratio above 1, which
// makes Qt hint nothing), the one fontconfig gives the face, so that the
// chart's pixels do not depend on the screen.
QFont::HintingPreference LegendHinting(const QFont& font);
// fontconfig's hinting switch and hint style as Qt's preference (unset:
// as fontconfig's defaults, hinting on and full).
QFont::HintingPreference HintingOfStyle(std::optional<bool> hinting, std::optional<int> style);

// Pixels from a text's x to the right edge of its last glyph, as drawn.
int LegendTextExtent(const QFont& font, const QString& text);

// legendFont at pixels, or as it is for 0 (the canvases' text size).
QFont SizedLegendFont(const QFont& legendFont, int pixels);

// The legend of a chart chartWidth pixels wide in the legend font of
// uiFont. English words stand at the fixed offsets. Other words flow left
// to right, each after the one before with the blank English leaves after
// its word there; each line keeps the usual size where it ends kLegendGap
// pixels inside the chart, and is made smaller until it does. Every canvas
// draws the legend this lays out.
LegendLayout LayOutLegend(const QFont& uiFont, const LegendWords& words, int chartWidth);
// The same for the application's default font; needs a QGuiApplication.
LegendLayout LayOutLegend(const LegendWords& words, int chartWidth);

}  // namespace oscivant
