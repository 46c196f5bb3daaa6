// The catalogue's functions against a fixture catalogue, and the choice of
// language from a desktop's list.
#include "i18n/translation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/person_name.h"
#include "output/report_words.h"

namespace oscivant::tests {
namespace {

TEST(ChooseLanguage, FollowsTheListToTheFirstLanguageWeHaveOrEnglish) {
  struct Case {
    std::vector<std::string> list;
    const char* messagesLocale;
    const char* expected;
  };
  const Case cases[] = {
      {{"de-DE", "de"}, "de_DE.UTF-8", "de"},
      {{"de_AT.UTF-8@euro"}, "de_AT.UTF-8@euro", "de"},
      {{"sv-SE", "fr-CA", "fr"}, "sv_SE.UTF-8", "fr"},  // falls along the list
      {{"sv-SE", "da"}, "sv_SE.UTF-8", ""},             // nothing we have: English
      {{"en-GB", "de"}, "en_GB.UTF-8", ""},             // English first wins
      {{"pt-BR"}, "pt_BR.UTF-8", "pt_BR"},
      {{"pt"}, "pt_BR.UTF-8", "pt_BR"},
      {{"pt-PT", "es"}, "pt_PT.UTF-8", "es"},  // Portugal's Portuguese is not Brazil's
      {{"zh-Hans-CN"}, "zh_CN.UTF-8", "zh_CN"},
      {{"zh-SG"}, "zh_SG.UTF-8", "zh_CN"},
      {{"zh-TW", "zh-Hant", "ru"}, "zh_TW.UTF-8", "ru"},
      {{"pl-PL"}, "pl_PL.UTF-8", "pl"},
      {{"de"}, "C", ""},  // C and POSIX keep the program's own words
      {{"de"}, "POSIX", ""},
      {{"de"}, "C.UTF-8", "de"},  // as gettext: only C and POSIX set LANGUAGE aside
      {{"C.UTF-8"}, "C.UTF-8", ""},
      {{"de"}, "", ""},
      {{"C", "de"}, "de_DE.UTF-8", ""},
      {{}, "de_DE.UTF-8", ""},
  };
  for (const Case& c : cases) {
    std::string list;
    for (const std::string& entry : c.list) list += entry + " ";
    EXPECT_EQ(ChooseLanguage(c.list, c.messagesLocale), c.expected)
        << "list " << list << "locale " << c.messagesLocale;
  }
}

TEST(FillPattern, PlacesArgumentsByNumberInAnyOrder) {
  EXPECT_EQ(FillPattern("from %1 to %2 %3", {"May", "July", "2025"}), "from May to July 2025");
  EXPECT_EQ(FillPattern("%2 %1, %2", {"a", "b"}), "b a, b");
  // A % that is no placeholder of ours stays.
  EXPECT_EQ(FillPattern("100% %4 %x %", {"a"}), "100% %4 %x %");
  EXPECT_EQ(FillPattern("%1%2", {"%2", "x"}), "%2x");  // arguments are not read again
}

class Catalogue : public ::testing::Test {
 protected:
  void TearDown() override { StartTranslation("", ""); }
};

TEST_F(Catalogue, EnglishUntilALanguageIsChosen) {
  StartTranslation("", OSCIVANT_FIXTURE_LOCALE_FOLDER);
  EXPECT_STREQ(Tr("month alone", "March"), "March");
  EXPECT_STREQ(TrN("days", "%1 day", "%1 days", 1), "%1 day");
  EXPECT_STREQ(TrN("days", "%1 day", "%1 days", 2), "%1 days");
  EXPECT_EQ(CurrentLanguage(), "");
}

TEST_F(Catalogue, ContextsAndPluralFormsComeFromTheChosenCatalogue) {
  StartTranslation("de", OSCIVANT_FIXTURE_LOCALE_FOLDER);
  EXPECT_EQ(CurrentLanguage(), "de");
  EXPECT_STREQ(Tr("month alone", "March"), "März");
  EXPECT_STREQ(Tr("month after from", "March"), "Marz-von");
  // Neither another context nor a missing text takes a translation.
  EXPECT_STREQ(Tr("month after to", "March"), "March");
  EXPECT_STREQ(Tr("month alone", "April"), "April");
  EXPECT_STREQ(TrN("days", "%1 day", "%1 days", 1), "%1 Tag");
  EXPECT_STREQ(TrN("days", "%1 day", "%1 days", 5), "%1 Tage");
  EXPECT_STREQ(TrN("weeks", "%1 week", "%1 weeks", 5), "%1 weeks");

  StartTranslation("pl", OSCIVANT_FIXTURE_LOCALE_FOLDER);
  const std::pair<unsigned long, const char*> polish[] = {
      {1, "%1 dzień"},  {2, "%1 dni-2"},  {4, "%1 dni-2"}, {5, "%1 dni-5"},
      {12, "%1 dni-5"}, {22, "%1 dni-2"}, {25, "%1 dni-5"}};
  for (const auto& [n, expected] : polish)
    EXPECT_STREQ(TrN("days", "%1 day", "%1 days", n), expected) << n;
  // A language without a catalogue there reads English.
  StartTranslation("de", "/nonexistent");
  EXPECT_STREQ(Tr("month alone", "March"), "March");
}

// The refusals' words are written twice, in calc's English defaults and in
// the marked literals the catalogue translates: under English they agree.
TEST(RefusalWords, ReadUnderEnglishAsCalcWritesThem) {
  StartTranslation("", "");
  EXPECT_TRUE(output::ShownRefusalWords() == RefusalWords{});
  EXPECT_EQ(PersonNameProblem("a\x1b", output::ShownRefusalWords()),
            "control character U+001B in the name");
}

TEST(TranslatedLanguages, AreTheCataloguesTheBuildMakes) {
  std::string languages;
  for (std::string_view language : TranslatedLanguages()) languages.append(language).append(" ");
  EXPECT_EQ(languages, OSCIVANT_LINGUAS);
}

}  // namespace
}  // namespace oscivant::tests
