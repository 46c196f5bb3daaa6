// The real main window as the program starts it, with the day fixed at
// 15 August 2025, for the test that reads it through AT-SPI.
#include <QApplication>

#include "app/biorhythm_u1.h"
#include "app/start_up.h"
#include "calc/clock.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  oscivant::InitialiseApplication();
  const oscivant::FixedClock clock({2025, 8, 15});
  TfBiorhythm window(clock);
  window.show();
  return QApplication::exec();
}
