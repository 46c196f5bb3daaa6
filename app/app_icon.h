// The application icon "MAINICON": one picture in six sizes.
#pragma once

#include <QIcon>

namespace oscivant {

QIcon MainIcon();

// The icon's pixels are compiled into the program. Once the windowing system
// has been given the icon (X11 takes all six sizes when the window is first
// shown), this releases their memory; a size drawn later is read again from
// the program file.
void ReleaseMainIconPixels();

}  // namespace oscivant
