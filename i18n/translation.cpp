#include "i18n/translation.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "i18n/program_file.h"
#include "oscivant/languages.h"

namespace oscivant {
namespace {

std::string& Chosen() {
  static std::string language;
  return language;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// One entry of a language list split into language, script and territory;
// codeset and modifier ("de_DE.UTF-8@euro") are dropped.
struct LanguageTag {
  std::string language, script, territory;
};

LanguageTag SplitTag(std::string_view entry) {
  entry = entry.substr(0, entry.find_first_of(".@"));
  LanguageTag tag;
  std::size_t start = 0;
  for (int part = 0; start <= entry.size(); ++part) {
    const std::size_t end = std::min(entry.find_first_of("-_", start), entry.size());
    const std::string field = Lower(entry.substr(start, end - start));
    if (part == 0)
      tag.language = field;
    else if (field.size() == 4 && tag.script.empty() && tag.territory.empty())
      tag.script = field;
    else if (tag.territory.empty())
      tag.territory = field;
    start = end + 1;
  }
  return tag;
}

// The catalogue for one entry, "" for English, nullptr for a language we
// have none of. Portuguese and Chinese have one catalogue each: Brazil's
// and the simplified script's, which are also what a bare "pt" and "zh"
// stand for; Portugal's Portuguese and traditional Chinese fall through.
const char* CatalogueOf(const LanguageTag& tag) {
  if (tag.language == "en") return "";
  if (tag.language == "pt") {
    return tag.territory.empty() || tag.territory == "br" ? "pt_BR" : nullptr;
  }
  if (tag.language == "zh") {
    if (tag.script == "hant" || tag.territory == "tw" || tag.territory == "hk" ||
        tag.territory == "mo")
      return nullptr;
    return "zh_CN";
  }
  for (std::string_view language : kCatalogueLanguages)
    if (language.size() == 2 && tag.language == language) return language.data();
  return nullptr;
}

bool IsPlainCLocale(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  return locale.empty() || locale == "C" || locale == "POSIX";
}

std::string ContextKey(const char* context, const char* text) {
  std::string key(context);
  key.push_back('\004');
  key.append(text);
  return key;
}

}  // namespace

std::vector<std::string_view> TranslatedLanguages() {
  return {std::begin(kCatalogueLanguages), std::end(kCatalogueLanguages)};
}

const char* Tr(const char* context, const char* text) {
  if (Chosen().empty()) return text;
  const std::string key = ContextKey(context, text);
  const char* translated = ::dgettext(kTextDomain, key.c_str());
  // gettext hands the key itself back when the catalogue lacks it.
  return translated == key.c_str() ? text : translated;
}

const char* TrN(const char* context, const char* singular, const char* plural, unsigned long n) {
  const char* english = n == 1 ? singular : plural;
  if (Chosen().empty()) return english;
  const std::string key = ContextKey(context, singular);
  const char* translated = ::dngettext(kTextDomain, key.c_str(), plural, n);
  return translated == key.c_str() || translated == plural ? english : translated;
}

std::string ChooseLanguage(const std::vector<std::string>& uiLanguages,
                           std::string_view messagesLocale) {
  // Exactly as gettext: only C and POSIX themselves set LANGUAGE aside, so
  // LANGUAGE=de under LANG=C.UTF-8 reads German (and C.UTF-8 alone English).
  if (messagesLocale.empty() || messagesLocale == "C" || messagesLocale == "POSIX") return "";
  for (const std::string& entry : uiLanguages) {
    if (IsPlainCLocale(entry)) return "";
    if (const char* catalogue = CatalogueOf(SplitTag(entry))) return catalogue;
  }
  return "";
}

std::string MessagesLocaleFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "";
}

std::vector<std::string> UiLanguagesFromEnvironment() {
  std::vector<std::string> languages;
  const char* list = std::getenv("LANGUAGE");
  if (!list || !*list) {
    const std::string locale = MessagesLocaleFromEnvironment();
    if (!locale.empty()) languages.push_back(locale);
    return languages;
  }
  std::string_view rest(list);
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(':'), rest.size());
    if (end > 0) languages.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return languages;
}

std::string ProgramLocaleFolder() {
  const auto program = ProgramFile();
  if (!program) return {};
  return BesideProgram(*program, OSCIVANT_LOCALE_FOLDER);
}

void StartTranslation(const std::string& language, const std::string& localeFolder) {
  Chosen() = language;
  if (language.empty()) return;
  ::bindtextdomain(kTextDomain, localeFolder.c_str());
  ::bind_textdomain_codeset(kTextDomain, "UTF-8");
  // The system's reasons (strerror) follow LANGUAGE too; with LC_CTYPE
  // still C they would come in ASCII, "diret?rio" for "diretório".
  ::bind_textdomain_codeset("libc", "UTF-8");
  ::setenv("LANGUAGE", language.c_str(), 1);
  KeepMessagesLocale();
}

void KeepMessagesLocale() {
  if (Chosen().empty()) return;
  // gettext reads LANGUAGE only when the messages locale is not C; a user's
  // locale that is not installed leaves it C, and C.UTF-8 always exists.
  const char* messages = std::setlocale(LC_MESSAGES, nullptr);
  if (messages && !IsPlainCLocale(messages)) return;
  const char* fromEnvironment = std::setlocale(LC_MESSAGES, "");
  if (!fromEnvironment || IsPlainCLocale(fromEnvironment)) std::setlocale(LC_MESSAGES, "C.UTF-8");
}

const std::string& CurrentLanguage() { return Chosen(); }

}  // namespace oscivant
