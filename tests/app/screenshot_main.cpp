// Renders the main window after one Calculate run, offscreen, to a PNG:
// oscivant_screenshot <output.png>
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <cstdio>

#include "app/biorhythm_u1.h"
#include "calc/clock.h"
#include "ui_biorhythm_u1.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: oscivant_screenshot <output.png>\n", stderr);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const oscivant::FixedClock clock({2025, 8, 15});
  TfBiorhythm window(clock);
  window.controls().edBirthDateYour->setText("14/03/1990");
  window.controls().edBirthDateTheir->setText("02/11/1988");
  window.show();
  window.btCalculateClick(window.controls().btCalculate);
  QApplication::processEvents();
  if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "oscivant_screenshot: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
