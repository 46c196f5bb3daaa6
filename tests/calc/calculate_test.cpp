/*
 * Runs the calculate command against a view that records each call and a clock set to a chosen
 * day. The command reads both birth dates and either refuses them, with one focus change and one
 * dialog, or sets the title, draws the chart and shows the percentages. Each test compares the
 * returned run, the recorded calls or the view's final state with figures worked out by hand.
 * Because the log keeps the order of calls, the tests fix the sequence of steps as well as their
 * results.
 */
#include "calc/calculate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/fake_view.h"

namespace oscivant::tests {
namespace {

using Log = std::vector<std::string>;

constexpr CalendarDate kMidJune2025{2025, 6, 15};
// The log entry as the view records it, with the dialog's title and message in one string, so the
// tests pin both wordings.
const std::string kDialog = "ShowErrorDialog Date error | Birthdate specified is not valid!";

// Compares field by field without stopping, so a failure lists each field that differs. A field
// added to ChartWindow is not compared until it gets a line here.
void ExpectSameWindow(const ChartWindow& a, const ChartWindow& b) {
  EXPECT_EQ(a.FirstYear, b.FirstYear);
  EXPECT_EQ(a.FirstMonth, b.FirstMonth);
  EXPECT_EQ(a.LastYear, b.LastYear);
  EXPECT_EQ(a.LastMonth, b.LastMonth);
  EXPECT_EQ(a.FirstDay, b.FirstDay);
  EXPECT_EQ(a.LastDay, b.LastDay);
  EXPECT_EQ(a.DayCount, b.DayCount);
  EXPECT_EQ(a.MonthStarts[0], b.MonthStarts[0]);
  EXPECT_EQ(a.MonthStarts[1], b.MonthStarts[1]);
  EXPECT_EQ(a.MonthStarts[2], b.MonthStarts[2]);
  EXPECT_EQ(a.TodayIndex, b.TodayIndex);
}

// The calls that change the window or draw, plus the two text reads; plain
// getters (radio buttons, chart size) are left out.
Log Effects(const Log& log) {
  // Entries are matched as a whole, so a getter that records an argument would not be filtered out
  // by its name alone.
  static const std::vector<std::string> getters = {"BiorhythmYourChecked", "BiorhythmTheirChecked",
                                                   "SelectedCycle",        "ChartWidth",
                                                   "ChartHeight",          "Chart"};
  Log out;
  for (const auto& entry : log) {
    if (std::find(getters.begin(), getters.end(), entry) == getters.end()) out.push_back(entry);
  }
  return out;
}

// Position of the first entry equal to the whole text, or -1 if the log holds none, which is why
// the result is signed.
std::ptrdiff_t IndexOf(const Log& log, const std::string& entry) {
  const auto it = std::find(log.begin(), log.end(), entry);
  return it == log.end() ? -1 : it - log.begin();
}

// --- Refused dates ---------------------------------------------------------

struct RefusalCase {
  const char* name;
  std::string textYour;
  std::string textTheir;
  // Whose input field is expected to receive the focus.
  Person focus;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusedRun : public ::testing::TestWithParam<RefusalCase> {};

// Both texts are read before either is judged, so the log starts with two reads even when the
// first date is already wrong. If both are refused, yours gets the focus and there is still only
// one dialog.
TEST_P(RefusedRun, FocusesTheFirstRefusedDateShowsOneDialogAndTouchesNothingElse) {
  const RefusalCase& c = GetParam();
  RecordingView view;
  view.textYour = c.textYour;
  view.textTheir = c.textTheir;
  const FixedClock clock(kMidJune2025);

  EXPECT_FALSE(CalculateCommand(view, clock).has_value());

  const Log expected = {"BirthDateText You", "BirthDateText Them",
                        std::string("FocusBirthDate ") + (c.focus == Person::You ? "You" : "Them"),
                        kDialog};
  // Uses the full log and not Effects, so this also shows that a refused run never asks for the
  // radio buttons or the chart size.
  EXPECT_EQ(view.log, expected);
  // The title a new view starts with.
  EXPECT_EQ(view.title, "Biorhythm charts.");
  EXPECT_TRUE(view.labels.empty());
  EXPECT_TRUE(view.bars.empty());
  EXPECT_TRUE(view.stages.backgrounds.empty());
  EXPECT_TRUE(view.stages.curves.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedRun,
    ::testing::Values(RefusalCase{"initial_texts", "dd/mm/yyyy", "dd/mm/yyyy", Person::You},
                      RefusalCase{"both_empty", "", "", Person::You},
                      RefusalCase{"only_yours", "31/12/1924", "12/05/1990", Person::You},
                      RefusalCase{"only_theirs", "12/05/1990", "15/06/2025", Person::Them},
                      RefusalCase{"theirs_initial", "12/05/1990", "dd/mm/yyyy", Person::Them}),
    [](const auto& info) { return std::string(info.param.name); });

// An earlier result has to survive a refused run: the title, labels, bars and drawings stay, even
// though they no longer match the text now typed in.
TEST(CalculateCommand, RefusedRunAfterACompletedOneLeavesTheScreenAsItWas) {
  RecordingView view;
  view.textYour = "12/05/1990";
  view.textTheir = "18/05/1990";
  const FixedClock clock(kMidJune2025);
  ASSERT_TRUE(CalculateCommand(view, clock).has_value());

  const std::string title = view.title;
  const auto labels = view.labels;
  const auto bars = view.bars;
  // One sum covers both kinds of drawing, as a refused run may add to neither.
  const auto drawings = view.stages.backgrounds.size() + view.stages.curves.size();
  // Cleared after the first run, so the comparison below sees the calls of the second run only.
  view.log.clear();
  // 2023 is not a leap year, so this date does not exist.
  view.textTheir = "29/02/2023";

  EXPECT_FALSE(CalculateCommand(view, clock).has_value());
  EXPECT_EQ(view.log,
            (Log{"BirthDateText You", "BirthDateText Them", "FocusBirthDate Them", kDialog}));
  EXPECT_EQ(view.title, title);
  EXPECT_EQ(view.labels, labels);
  EXPECT_EQ(view.bars, bars);
  EXPECT_EQ(view.stages.backgrounds.size() + view.stages.curves.size(), drawings);
}

// --- Completed runs --------------------------------------------------------

TEST(CalculateCommand, CompletedRunCallsTheWindowInOrder) {
  // With six days between the dates the cycles of 23, 33 and 28 days give 0.683, 0.841 and 0.782,
  // shown as 68, 84 and 78. The average drops the fraction of 230 / 3 = 76.67 and shows 76. Bars
  // are 2.5 units wide per percent, so 68% becomes 170. The background is drawn before the curves,
  // and all labels are shown before the first bar.
  RecordingView view;
  view.textYour = "12/05/1990";
  view.textTheir = "18/05/1990";  // six days later
  const FixedClock clock(kMidJune2025);
  ASSERT_TRUE(CalculateCommand(view, clock).has_value());

  const Log expected = {
      "BirthDateText You",
      "BirthDateText Them",
      "SetTitle Biorhythm chart from June to August 2025: Your cycles.",
      "DrawChartBackground YourCycles",
      "DrawCycleCurves YourCycles",
      "ShowPercentLabel Physical 68%",
      "ShowPercentLabel Intellectual 84%",
      "ShowPercentLabel Emotional 78%",
      "ShowPercentLabel Average 76%",
      "ShowBar Physical 170",
      "ShowBar Intellectual 210",
      "ShowBar Emotional 195",
      "ShowBar Average 190",
  };
  EXPECT_EQ(Effects(view.log), expected);
  // The mode is known before the title is composed, the size before drawing.
  EXPECT_LT(IndexOf(view.log, "BiorhythmYourChecked"), IndexOf(view.log, expected[2]));
  EXPECT_LT(IndexOf(view.log, "ChartWidth"), IndexOf(view.log, expected[3]));
  EXPECT_LT(IndexOf(view.log, "ChartHeight"), IndexOf(view.log, expected[3]));
  EXPECT_EQ(view.title, "Biorhythm chart from June to August 2025: Your cycles.");
}

// A difference of zero gives cos(0) = 1 in every cycle, whatever its length. 250 is the width of a
// full bar.
TEST(CalculateCommand, EqualDatesGiveFullMarksAndFullBars) {
  RecordingView view;
  view.textYour = "01/01/1960";
  view.textTheir = "01/01/1960";
  const FixedClock clock(kMidJune2025);
  const auto run = CalculateCommand(view, clock);
  ASSERT_TRUE(run.has_value());
  EXPECT_EQ(run->Compatibility, (CompatibilityResult{100, 100, 100, 100}));
  for (auto item : {CompatibilityItem::Physical, CompatibilityItem::Intellectual,
                    CompatibilityItem::Emotional, CompatibilityItem::Average}) {
    SCOPED_TRACE(ItemName(item));
    EXPECT_EQ(view.labels[item], "100%");
    EXPECT_EQ(view.bars[item], 250);
  }
}

// A day in late November makes the three-month window cross into the next year, so the title has
// to name both years. When the window stays in one year, as in the June tests, the year appears
// once at the end.
TEST(CalculateCommand, ReturnsEveryFieldOfTheRunAndHandsTheSameToTheChart) {
  RecordingView view;
  view.textYour = "07/03/1971";
  view.textTheir = "21/03/1971";  // fourteen days later
  const CalendarDate today{2025, 11, 30};
  const FixedClock clock(today);

  const auto run = CalculateCommand(view, clock);
  ASSERT_TRUE(run.has_value());
  EXPECT_EQ(run->TextYour, "07/03/1971");
  EXPECT_EQ(run->TextTheir, "21/03/1971");
  EXPECT_EQ(run->BirthDayYour, DayNumber(1971, 3, 7));
  // The difference in days is all the percentages depend on: 14 is half the emotional cycle of 28
  // days, hence the 0 there, and 33 + 24 + 0 gives an average of 19.
  EXPECT_EQ(run->BirthDayTheir - run->BirthDayYour, 14);
  EXPECT_EQ(run->TodayYear, 2025);
  EXPECT_EQ(run->TodayMonth, 11);
  EXPECT_EQ(run->TodayDay, 30);
  // The window depends on the current day and not on the birth dates, so it can be computed
  // separately for comparison.
  ExpectSameWindow(run->Window, ComputeChartWindow(2025, 11, 30));
  EXPECT_EQ(run->Mode, ChartMode::YourCycles);
  EXPECT_EQ(run->Title, "Biorhythm chart from November 2025 to January 2026: Your cycles.");
  EXPECT_EQ(run->Compatibility, (CompatibilityResult{33, 24, 0, 19}));
  // A 0% bar is still shown, with no width.
  EXPECT_EQ(view.labels[CompatibilityItem::Emotional], "0%");
  EXPECT_EQ(view.bars[CompatibilityItem::Emotional], 0);

  // Fatal because the elements are accessed next. Exactly one drawing of each kind also rules out
  // a second pass.
  ASSERT_EQ(view.stages.backgrounds.size(), 1u);
  ASSERT_EQ(view.stages.curves.size(), 1u);
  // The chart size handed on is checked with a size of its own below.
  const auto& bg = view.stages.backgrounds[0];
  // Both stages must get the same window as the run reports, or the curves would not line up with
  // the background's months.
  ExpectSameWindow(bg.window, run->Window);
  EXPECT_EQ(bg.mode, ChartMode::YourCycles);
  const auto& curves = view.stages.curves[0];
  ExpectSameWindow(curves.window, run->Window);
  EXPECT_EQ(curves.birthDayYour, run->BirthDayYour);
  EXPECT_EQ(curves.birthDayTheir, run->BirthDayTheir);
  EXPECT_EQ(curves.mode, ChartMode::YourCycles);
}

// Width and height differ from each other, so swapping them on the way to either stage would be
// noticed.
TEST(CalculateCommand, HandsTheChartSizeOfTheWindowToBothStages) {
  RecordingView view;
  view.textYour = "12/05/1990";
  view.textTheir = "12/05/1990";
  view.chartWidth = 640;
  view.chartHeight = 480;
  ASSERT_TRUE(CalculateCommand(view, FixedClock(kMidJune2025)).has_value());
  ASSERT_EQ(view.stages.backgrounds.size(), 1u);
  ASSERT_EQ(view.stages.curves.size(), 1u);
  EXPECT_EQ(view.stages.backgrounds[0].width, 640);
  EXPECT_EQ(view.stages.backgrounds[0].height, 480);
  EXPECT_EQ(view.stages.curves[0].width, 640);
  EXPECT_EQ(view.stages.curves[0].height, 480);
}

// Texts with blanks, signs or base prefixes in the day are read by the same
// conversion that accepted them.
TEST(CalculateCommand, ReadsTheAcceptedFieldsIntoDayNumbers) {
  // Written year first, in the order DayNumber takes, while the text has the day first.
  struct Case {
    const char* text;
    std::uint16_t year, month, day;
  };
  const Case cases[] = {
      {"12/05/1990", 1990, 5, 12}, {" 1/05/1990", 1990, 5, 1},  {"+1/05/1990", 1990, 5, 1},
      {"$A/05/1990", 1990, 5, 10}, {"x9/05/1990", 1990, 5, 9},  {"&7/05/2017", 2017, 5, 7},
      {"29/02/2024", 2024, 2, 29}, {"31/05/2025", 2025, 5, 31},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A new view for each case, so nothing from an earlier run can carry over.
    RecordingView view;
    view.textYour = c.text;
    // A plain date for the other person, so only the text under test can cause a refusal.
    view.textTheir = "01/01/1950";
    const auto run = CalculateCommand(view, FixedClock(kMidJune2025));
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->BirthDayYour, DayNumber(c.year, c.month, c.day));
    EXPECT_EQ(run->BirthDayTheir, DayNumber(1950, 1, 1));
  }
}

// --- Chart mode ------------------------------------------------------------

struct ModeCase {
  const char* name;
  bool yourChecked;
  bool theirChecked;
  // The values 1, 2 and 3 select the physical, intellectual and emotional cycle. It matters only
  // when neither of the two buttons is checked.
  std::uint32_t selectedCycle;
  ChartMode mode;
  const char* titleSuffix;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class ChartModeFromButtons : public ::testing::TestWithParam<ModeCase> {};

// One decision has to arrive in four places: the returned run, the title, the background and the
// curves.
TEST_P(ChartModeFromButtons, ReachesTitleAndChart) {
  const ModeCase& c = GetParam();
  RecordingView view;
  view.textYour = "12/05/1990";
  view.textTheir = "18/05/1990";
  view.yourChecked = c.yourChecked;
  view.theirChecked = c.theirChecked;
  view.selectedCycle = c.selectedCycle;

  const auto run = CalculateCommand(view, FixedClock(kMidJune2025));
  ASSERT_TRUE(run.has_value());
  EXPECT_EQ(run->Mode, c.mode);
  EXPECT_EQ(run->Title, std::string("Biorhythm chart from June to August 2025") + c.titleSuffix);
  EXPECT_EQ(view.title, run->Title);
  ASSERT_EQ(view.stages.backgrounds.size(), 1u);
  ASSERT_EQ(view.stages.curves.size(), 1u);
  EXPECT_EQ(view.stages.backgrounds[0].mode, c.mode);
  EXPECT_EQ(view.stages.curves[0].mode, c.mode);
  // The cycle is compared in this mode only, since the other two modes draw a person's cycles and
  // make no use of the selection in their titles.
  if (c.mode == ChartMode::OneCycle) {
    EXPECT_EQ(run->Cycle, c.selectedCycle);
    EXPECT_EQ(view.stages.curves[0].cycle, c.selectedCycle);
  }
  // The mode never changes the percentages.
  EXPECT_EQ(run->Compatibility, (CompatibilityResult{68, 84, 78, 76}));
}

// Your button takes precedence over theirs, and theirs over the selected cycle. The rows with a
// checked button carry a cycle number as well, to show that it is ignored there.
INSTANTIATE_TEST_SUITE_P(
    Table, ChartModeFromButtons,
    ::testing::Values(
        ModeCase{"your", true, false, 2, ChartMode::YourCycles, ": Your cycles."},
        ModeCase{"your_wins_over_their", true, true, 3, ChartMode::YourCycles, ": Your cycles."},
        ModeCase{"their", false, true, 2, ChartMode::TheirCycles, ": Their cycles."},
        ModeCase{"physical", false, false, 1, ChartMode::OneCycle, ": Physical cycle."},
        ModeCase{"intellectual", false, false, 2, ChartMode::OneCycle, ": Intellectual cycle."},
        ModeCase{"emotional", false, false, 3, ChartMode::OneCycle, ": Emotional cycle."}),
    [](const auto& info) { return std::string(info.param.name); });

// Seven days apart gives 58, 79 and 71 with an average of 69. Three of the bars then fall exactly
// on a half, and the expected widths round it to the even neighbour: 197.5 to 198, 177.5 to 178,
// but 172.5 to 172. Rounding halves up would make the last one 173.
TEST(CalculateCommand, ChangingTheModeOrTheDayBetweenRunsKeepsThePercentages) {
  RecordingView view;
  view.textYour = "12/05/1990";
  view.textTheir = "19/05/1990";  // seven days later
  FixedClock clock(kMidJune2025);
  ASSERT_TRUE(CalculateCommand(view, clock).has_value());
  const std::string firstTitle = view.title;
  // Copies, not references, because the later runs write to the view's own containers.
  const auto labels = view.labels;
  const auto bars = view.bars;
  EXPECT_EQ(bars.at(CompatibilityItem::Intellectual), 198);
  EXPECT_EQ(bars.at(CompatibilityItem::Emotional), 178);
  EXPECT_EQ(bars.at(CompatibilityItem::Average), 172);

  // With their button unchecked as well, the choice falls through to the selected cycle, here the
  // intellectual one.
  view.yourChecked = false;
  view.selectedCycle = 2;
  ASSERT_TRUE(CalculateCommand(view, clock).has_value());
  // Guards against a second run that changes nothing, which would make the unchanged labels and
  // bars below meaningless.
  EXPECT_NE(view.title, firstTitle);
  EXPECT_EQ(view.title, "Biorhythm chart from June to August 2025: Intellectual cycle.");
  EXPECT_EQ(view.labels, labels);
  EXPECT_EQ(view.bars, bars);

  // Moves the same clock on to December, so the window now ends in February of the next year while
  // the days between the two birth dates stay the same.
  clock.Set({2025, 12, 24});
  ASSERT_TRUE(CalculateCommand(view, clock).has_value());
  EXPECT_EQ(view.title, "Biorhythm chart from December 2025 to February 2026: Intellectual cycle.");
  EXPECT_EQ(view.labels, labels);
  EXPECT_EQ(view.bars, bars);
}

}  // namespace
}  // namespace oscivant::tests
