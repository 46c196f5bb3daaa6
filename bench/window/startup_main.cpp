// The real start-up, the very function main() runs, leaving after the main
// window's first paint.
#include "app/start_up.h"
#include "first_paint.h"

int main(int argc, char** argv) {
  oscivant::bench::QuitAfterFirstPaint quitter;
  const int status = oscivant::RunApplication(
      argc, argv, [&quitter](QWidget& window) { window.installEventFilter(&quitter); });
  oscivant::bench::PrintPeakRssIfAsked(argc, argv);
  return status;
}
