// A language for a GUI test or tool, from the build tree's catalogues (or a
// fixture folder), with the window's translators installed as the program
// does it. "" is English. Needs the QApplication to exist already.
#pragma once

#include <string>

#include "app/translator.h"

namespace oscivant::tests {

inline void StartLanguage(const std::string& language,
                          const std::string& localeFolder = OSCIVANT_BUILD_LOCALE_FOLDER) {
  StartTranslation(language, localeFolder);
  InstallTranslators();
}

}  // namespace oscivant::tests
