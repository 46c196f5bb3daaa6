// The program's words in the user's language: one gettext catalogue for the
// window and the command line, read through the C library's libintl.
//
// Until StartTranslation picks a language every call gives its English text
// back unchanged, so English, C and POSIX read exactly as written here.
// The functions are also the marks xgettext looks for (po/update-pot.sh):
// their literal arguments are what the catalogue's template holds.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "calc/fill_pattern.h"

namespace oscivant {

// The catalogue's name: po/<language>.po becomes
// <locale folder>/<language>/LC_MESSAGES/oscivant.mo.
inline constexpr const char* kTextDomain = "oscivant";

// The languages that have a catalogue, as their folders are named.
std::vector<std::string_view> TranslatedLanguages();

// text in context, in the chosen language (UTF-8); the English text when
// nothing was chosen or the catalogue lacks it. The context tells apart one
// English text that needs two translations (a month alone and in a title).
const char* Tr(const char* context, const char* text);

// The form of a counted text for n, with the language's plural rule.
const char* TrN(const char* context, const char* singular, const char* plural, unsigned long n);

// Marks a text for the template where it is defined and translated later
// (tables of words); gives text back.
constexpr const char* TrMark(const char* /*context*/, const char* text) { return text; }

// FillPattern (calc/fill_pattern.h) fills the patterns Tr gives.

// The catalogue's language for a desktop's list of languages (as
// QLocale::uiLanguages() gives it: "de-DE", "pt_BR.UTF-8", "zh-Hans-CN", ...)
// and the locale messages follow (LC_ALL, else LC_MESSAGES, else LANG).
// The first entry of the list we translate, or English comes first, decides;
// "" stands for English. A messages locale of C or POSIX (or none) means
// English whatever the list says, as gettext has it, so scripts that set
// LC_ALL=C read the same words everywhere; an entry C, POSIX or C.UTF-8 in
// the list stops it at English.
std::string ChooseLanguage(const std::vector<std::string>& uiLanguages,
                           std::string_view messagesLocale);

// The environment's messages locale and, without Qt, the languages
// QLocale::uiLanguages() reads from it: LANGUAGE's list, else the messages
// locale.
std::string MessagesLocaleFromEnvironment();
std::vector<std::string> UiLanguagesFromEnvironment();

// Where this program's catalogues are: its own folder (the kernel's name for
// the running file, links resolved) and the compiled-in relative path to the
// installed locale folder; the build tree has them at the same place. Never
// the current folder or a path from the environment.
std::string ProgramLocaleFolder();

// Sets the catalogue up for language ("" = English: nothing is loaded) from
// localeFolder. Call once, before other threads start: it sets LANGUAGE for
// gettext and moves LC_MESSAGES off C, where gettext would translate nothing.
void StartTranslation(const std::string& language, const std::string& localeFolder);

// Moves LC_MESSAGES off C again while a language is chosen, for a program
// whose toolkit set the locale anew after StartTranslation (QApplication).
void KeepMessagesLocale();

// The language StartTranslation set, "" for English.
const std::string& CurrentLanguage();

}  // namespace oscivant
