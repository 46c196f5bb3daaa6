// The floor for the start-up figures: the smallest Qt Widgets main window,
// built with the same compiler flags and Qt as the real program.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QLabel(QStringLiteral("Biorhythm charts.")));
  return oscivant::bench::ShowUntilFirstPaint(window, argc, argv);
}
