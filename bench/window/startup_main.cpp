// The real main window, started as the program starts it (application, desktop
// entry name, icon, window, event loop), leaving after the first paint.
#include <QApplication>

#include "app/app_icon.h"
#include "app/biorhythm_u1.h"
#include "first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Lets the desktop match the window to its desktop entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.oscivant.Oscivant"));
  QApplication::setWindowIcon(oscivant::MainIcon());
  TfBiorhythm window;
  return oscivant::bench::ShowUntilFirstPaint(window, argc, argv);
}
