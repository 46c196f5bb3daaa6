/*
 * Picks the message language from the desktop's list and the environment, then routes Qt's text
 * lookups through the catalogue. The current language, shared by these functions, decides
 * everything: while it is empty, no translator is installed and lookups return nothing.
 */
#include "app/translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <cstring>
#include <vector>

namespace oscivant {

QString CatalogueTranslator::translate(const char* context, const char* sourceText,
                                       const char* /*disambiguation*/, int /*n*/) const {
  if (CurrentLanguage().empty() || !context || !sourceText || !*sourceText) return {};
  const char* translated = Tr(context, sourceText);
  // Compares addresses, not text: getting the source pointer back means no translation was found.
  // The null string returned then makes Qt try the next translator.
  if (translated == sourceText) return {};
  return QString::fromUtf8(translated);
}

bool CatalogueTranslator::isEmpty() const { return CurrentLanguage().empty(); }

std::string DesktopLanguage() {
  std::vector<std::string> languages;
  for (const QString& language : QLocale::system().uiLanguages())
    languages.push_back(language.toStdString());
  return ChooseLanguage(languages, MessagesLocaleFromEnvironment());
}

void StartDesktopTranslation(const std::string& localeFolder) {
  StartTranslation(DesktopLanguage(), localeFolder);
}

void InstallTranslators() {
  const std::string& language = CurrentLanguage();
  if (language.empty()) return;
  KeepMessagesLocale();
  // The application owns the translator, so one whose file fails to load is simply left
  // uninstalled until exit.
  auto* qt = new QTranslator(QCoreApplication::instance());
  if (qt->load(QLocale(QString::fromStdString(language)), QStringLiteral("qtbase"),
               QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  }
  // Installed last, so asked first.
  QCoreApplication::installTranslator(new CatalogueTranslator(QCoreApplication::instance()));
}

}  // namespace oscivant
