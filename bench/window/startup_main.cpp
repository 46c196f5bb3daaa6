// The real main window, started as the program starts it (application, icon,
// window, event loop), leaving after the first paint.
#include <QApplication>

#include "app/app_icon.h"
#include "app/biorhythm_u1.h"
#include "first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(oscivant::MainIcon());
  TfBiorhythm window;
  return oscivant::bench::ShowUntilFirstPaint(window, argc, argv);
}
