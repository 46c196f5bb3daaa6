// The chart's words as the program hands them to the title, the legend and
// the description: under English exactly the tables the rules and the
// drawing hold; under a language, the catalogue's.
#include "output/chart_words.h"

#include <gtest/gtest.h>

#include "i18n/translation.h"

namespace oscivant::tests {
namespace {

using output::ChartDescriptionWords;
using output::ChartLegendWords;
using output::ChartTitleWords;

class ChartWords : public ::testing::Test {
 protected:
  void TearDown() override { StartTranslation("", ""); }
};

TEST_F(ChartWords, EnglishAreTheTablesOwnWords) {
  StartTranslation("", OSCIVANT_FIXTURE_LOCALE_FOLDER);
  EXPECT_TRUE(ChartTitleWords() == TitleWords{});
  EXPECT_TRUE(ChartLegendWords() == LegendWords{});
  EXPECT_TRUE(ChartDescriptionWords() == DescriptionWords{});
  EXPECT_TRUE(output::ChartDayWords() == DayReadingWords{});
  // And those tables are the names the rules and the drawing use.
  const DescriptionWords description;
  for (std::size_t k = 0; k < CompatibilityItems.size(); ++k)
    EXPECT_EQ(description.figureNames[k], CompatibilityItems[k].name);
  const LegendWords legend;
  for (std::size_t k = 1; k <= CycleNames.size(); ++k) EXPECT_EQ(legend.cycles[k], CycleNames[k]);
  EXPECT_EQ(legend.persons[2], WordsOf(Person::Them).name);
}

TEST_F(ChartWords, ALanguageTakesTheCataloguesMonthForms) {
  StartTranslation("de", OSCIVANT_FIXTURE_LOCALE_FOLDER);
  const TitleWords words = ChartTitleWords();
  EXPECT_EQ(words.monthsAfterFrom[3], "Marz-von");
  EXPECT_EQ(words.monthsAfterTo[3], "March");  // another context, not translated here
  EXPECT_EQ(ComposeChartTitle(ComputeChartWindow(2025, 3, 1), ChartMode::YourCycles, 0, words),
            "Biorhythm chart from Marz-von to Mai 2025: Your cycles.");
}

}  // namespace
}  // namespace oscivant::tests
