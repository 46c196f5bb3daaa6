// The offscreen platform, as the GUI tests run on it, with a screen the size
// of a common desktop (1600 x 1000) instead of its own 800 x 600, on which
// the window would not fit and its client area would scroll.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace oscivant::tests {

// Call before the QApplication: an unset platform, or a bare "offscreen",
// becomes the offscreen platform with that screen.
inline void UseOffscreenDesktopScreen() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && platform != "offscreen") return;
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + OSCIVANT_OFFSCREEN_SCREENS);
}

}  // namespace oscivant::tests
