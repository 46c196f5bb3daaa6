// A date written out in each language from the build tree's catalogues: the
// language's order, month case, first of a month and weekday; English keeps
// calc's own words, and its documents the ISO day.
#include "output/date_words.h"

#include <gtest/gtest.h>

#include "i18n/translation.h"

namespace oscivant::tests {
namespace {

class ShownDates : public ::testing::Test {
 protected:
  void TearDown() override { StartTranslation("", ""); }
};

TEST_F(ShownDates, EnglishAreCalcsOwnWords) {
  StartTranslation("", OSCIVANT_BUILD_LOCALE_FOLDER);
  EXPECT_TRUE(output::ShownDateWords() == DateWords{});
  EXPECT_EQ(output::ShownDate({1990, 8, 15}), "15 August 1990");
  EXPECT_EQ(output::ShownDocumentDate({1990, 8, 1}), "1990-08-01");
}

TEST_F(ShownDates, EachLanguageWritesItsOwnForm) {
  const std::string nbsp = "\u00a0";
  const struct {
    const char* language;
    std::string day15, day1, friday;
  } cases[] = {
      {"de", "15. August 1990", "1. August 1990", "Freitag, 15. August 2025"},
      {"es", "15 de agosto de 1990", "1 de agosto de 1990", "viernes, 15 de agosto de 2025"},
      {"fr", "15 août 1990", "1er août 1990", "vendredi 15 août 2025"},
      {"it", "15 agosto 1990", "1º agosto 1990", "venerdì 15 agosto 2025"},
      {"nl", "15 augustus 1990", "1 augustus 1990", "vrijdag 15 augustus 2025"},
      {"pl", "15 sierpnia 1990", "1 sierpnia 1990", "piątek, 15 sierpnia 2025"},
      {"pt_BR", "15 de agosto de 1990", "1º de agosto de 1990",
       "sexta-feira, 15 de agosto de 2025"},
      {"ru", "15 августа 1990" + nbsp + "г.", "1 августа 1990" + nbsp + "г.",
       "пятница, 15 августа 2025" + nbsp + "г."},
      {"zh_CN", "1990年8月15日", "1990年8月1日", "2025年8月15日星期五"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    StartTranslation(c.language, OSCIVANT_BUILD_LOCALE_FOLDER);
    EXPECT_EQ(output::ShownDate({1990, 8, 15}), c.day15);
    EXPECT_EQ(output::ShownDate({1990, 8, 1}), c.day1);
    EXPECT_EQ(output::ShownDateWithWeekday({2025, 8, 15}), c.friday);
    // The documents' sentences take the written form, not the ISO day.
    EXPECT_EQ(output::ShownDocumentDate({1990, 8, 1}), c.day1);
  }
}

}  // namespace
}  // namespace oscivant::tests
