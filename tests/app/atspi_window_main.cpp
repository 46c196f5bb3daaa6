// The real main window as the program starts it, with the day fixed at
// 15 August 2025, for the tests that read it through AT-SPI; in English, or
// in OSCIVANT_TEST_LANGUAGE from the build tree's catalogues.
#include <QApplication>
#include <cstdlib>

#include "app/biorhythm_u1.h"
#include "app/start_up.h"
#include "calc/clock.h"
#include "tests/support/build_tree_language.h"

int main(int argc, char** argv) {
  // As the program starts: the catalogue before Qt, its translators after.
  const char* language = std::getenv("OSCIVANT_TEST_LANGUAGE");
  if (language) oscivant::StartTranslation(language, OSCIVANT_BUILD_LOCALE_FOLDER);
  QApplication app(argc, argv);
  if (language) oscivant::InstallTranslators();
  oscivant::InitialiseApplication();
  const oscivant::FixedClock clock({2025, 8, 15});
  TfBiorhythm window(clock);
  window.show();
  return QApplication::exec();
}
