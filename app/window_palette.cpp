/*
 * Builds the window's palette from the desktop's, then the memo's palette from the window's.
 * Whether the desktop counts as light is judged by comparing the luminance of its active window
 * and text colours. A light palette is kept with its text colours checked one by one against what
 * lies behind them; otherwise a new palette is derived from the background alone. Both results are
 * pinned before they are returned.
 */
#include "app/window_palette.h"

#include "chart/color_contrast.h"
#include "chart/qt_color.h"

namespace oscivant {
namespace {

bool Readable(const QColor& text, const QColor& background) {
  return ContrastRatio(ToColor(text), ToColor(background)) >= kReadableContrast;
}

QColor ReadableOrBlack(const QColor& text, const QColor& background) {
  return ToQColor(ReadableOr(ToColor(text), ToColor(background), kBlack));
}

// Marks every role as set, so nothing is inherited from the desktop later.
QPalette Pinned(QPalette palette) {
  for (int g = 0; g < QPalette::NColorGroups; ++g) {
    const auto group = static_cast<QPalette::ColorGroup>(g);
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto role = static_cast<QPalette::ColorRole>(r);
      // Writing a brush back unchanged still sets its bit in the palette's resolve mask; Qt
      // inherits only roles whose bit is clear.
      palette.setBrush(group, role, palette.brush(group, role));
    }
  }
  return palette;
}

// The disabled group is left out, so its text colours stay the desktop's.
constexpr QPalette::ColorGroup kEnabledGroups[] = {QPalette::Active, QPalette::Inactive};

}  // namespace

QPalette WindowPalette(const QPalette& desktop, const QColor& background) {
  // Light: dark text on a lighter window.
  const bool lightDesktop =
      RelativeLuminance(ToColor(desktop.color(QPalette::Active, QPalette::Window))) >
      RelativeLuminance(ToColor(desktop.color(QPalette::Active, QPalette::WindowText)));
  // Equal luminances also land here, since the comparison is strict.
  if (!lightDesktop) {
    // The light scheme of a silver face: black text, white bases, the
    // classic 3-D shades.
    return Pinned(QPalette(background));
  }
  QPalette palette = desktop;
  palette.setColor(QPalette::All, QPalette::Window, background);
  palette.setColor(QPalette::All, QPalette::Base, Qt::white);
  for (const QPalette::ColorGroup group : kEnabledGroups) {
    palette.setColor(group, QPalette::WindowText,
                     ReadableOrBlack(desktop.color(group, QPalette::WindowText), background));
    palette.setColor(group, QPalette::Text,
                     ReadableOrBlack(desktop.color(group, QPalette::Text), Qt::white));
    // Measured against the desktop's own button colour, which this palette keeps, rather than
    // against the background.
    palette.setColor(group, QPalette::ButtonText,
                     ReadableOrBlack(desktop.color(group, QPalette::ButtonText),
                                     desktop.color(group, QPalette::Button)));
  }
  return Pinned(palette);
}

QPalette MemoPalette(const QPalette& window) {
  const QColor navy = QColor::fromRgb(kMemoText);
  QColor edge = window.color(QPalette::Active, QPalette::Midlight);
  if (!Readable(navy, edge)) {
    // A desktop's edge colour may be too dark for navy; one derived from the window colour
    // replaces it.
    edge = QPalette(window.color(QPalette::Active, QPalette::Window)).color(QPalette::Midlight);
  }
  QPalette palette = window;
  palette.setColor(QPalette::All, QPalette::Base, edge);
  palette.setColor(QPalette::All, QPalette::Text, navy);
  return palette;
}

}  // namespace oscivant
