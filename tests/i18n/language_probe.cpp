// Prints the language the window (from QLocale::uiLanguages()) and
// oscivant-chart (from the environment, without Qt) choose, as "window cli".
#include <QCoreApplication>
#include <cstdio>

#include "app/translator.h"
#include "i18n/translation.h"

int main() {
  const std::string window = oscivant::DesktopLanguage();
  const std::string cli = oscivant::ChooseLanguage(oscivant::UiLanguagesFromEnvironment(),
                                                   oscivant::MessagesLocaleFromEnvironment());
  std::printf("%s %s\n", window.empty() ? "en" : window.c_str(), cli.empty() ? "en" : cli.c_str());
  return 0;
}
