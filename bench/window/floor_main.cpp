// The floor for the start-up figures: the smallest Qt Widgets main window,
// built with the same compiler flags and Qt as the real program.
//   oscivant-floor [--sized] [--rss]
// --sized gives it the real window's client area, 1145 x 564, so that the
// cost of a larger backing store is in the floor too.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstring>

#include "first_paint.h"

int main(int argc, char** argv) {
  int status = 0;
  {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Biorhythm charts.")));
    for (int i = 1; i < argc; ++i) {
      if (std::strcmp(argv[i], "--sized") == 0) window.resize(1145, 564);
    }
    oscivant::bench::QuitAfterFirstPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    status = QApplication::exec();
  }
  oscivant::bench::PrintPeakRssIfAsked(argc, argv);
  return status;
}
