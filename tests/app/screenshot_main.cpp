// Renders the main window after one Calculate run to a PNG, offscreen unless
// a platform is set (under Xvfb it shows the desktop theme's look):
// oscivant_screenshot <output.png> [your-birth-date their-birth-date]
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <cstdio>

#include "app/biorhythm_u1.h"
#include "calc/clock.h"
#include "ui_biorhythm_u1.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fputs("usage: oscivant_screenshot <output.png> [your-birth-date their-birth-date]\n",
               stderr);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const oscivant::FixedClock clock({2025, 8, 15});
  TfBiorhythm window(clock);
  window.controls().edBirthDateYour->setText(argc == 4 ? argv[2] : "14/03/1990");
  window.controls().edBirthDateTheir->setText(argc == 4 ? argv[3] : "02/11/1988");
  window.show();
  window.btCalculateClick(window.controls().btCalculate);
  QApplication::processEvents();
  if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "oscivant_screenshot: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
