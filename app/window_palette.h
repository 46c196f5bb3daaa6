// The window's colours under any desktop palette. The layout fixes the
// background to silver and assumes a light desktop; under a dark one the
// desktop's light text would vanish on silver and the edit boxes, the memo
// and the radio buttons would turn dark. So the window keeps the light look
// and takes the desktop's colours only where they stay readable on it.
#pragma once

#include <QColor>
#include <QPalette>

namespace oscivant {

// Navy, the memo's text colour.
inline constexpr QRgb kMemoText = 0x000080;

// A light desktop palette (dark text on a lighter window) with the
// background, its window text where readable on it (else black), white
// bases, base text where readable on white (else black) and button text
// where readable on its buttons (else black). A dark one is replaced by the
// light palette Qt derives from the background colour.
// Every role is set, so a later change of the desktop's palette leaves the
// window as it is.
QPalette WindowPalette(const QPalette& desktop, const QColor& background);

// Light: dark text on a lighter window.
bool IsLightPalette(const QPalette& palette);

// Navy on the light 3-D edge colour (Midlight) of the palette Qt derives
// from the window's background, whatever the desktop's palette.
QPalette MemoPalette(const QPalette& window);

}  // namespace oscivant
