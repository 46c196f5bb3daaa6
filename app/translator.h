// The window's words from the program's one catalogue, and Qt's own from
// Debian's Qt translations.
//
// The form's texts reach the catalogue through CatalogueTranslator (context
// TfBiorhythm); every other text the window shows is QtTr(context, text),
// or, where the English is a named constant tests compare with, defined by
// TrMark and shown through QtTr with the same context. The print module
// links nothing of ours and asks QCoreApplication::translate, which the same
// translator answers (tests/i18n/window_catalogue_test.cpp).
#pragma once

#include <QString>
#include <QTranslator>

#include "i18n/translation.h"

namespace oscivant {

// Our text in context as a QString.
inline QString QtTr(const char* context, const char* text) {
  return QString::fromUtf8(Tr(context, text));
}

// Answers Qt's translate() calls (the form's texts, by the form's class as
// context) from the gettext catalogue; what the catalogue lacks it leaves
// to the next translator, so Qt's own dialogs keep Qt's translations.
class CatalogueTranslator final : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override;
  bool isEmpty() const override;
};

// The language for the desktop's QLocale::uiLanguages(), "" for English.
std::string DesktopLanguage();

// Before the QApplication: picks the language and sets gettext up.
void StartDesktopTranslation(const std::string& localeFolder = ProgramLocaleFolder());

// After the QApplication exists: keeps gettext's locale and installs the
// catalogue's translator and Qt's own for the language, if any.
void InstallTranslators();

}  // namespace oscivant
