// What oscivant-chart prints for accepted dates: the text lines and the JSON.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <string>
#include <vector>

#include "calc/calendar.h"
#include "calc/chart_window.h"
#include "calc/cycles.h"
#include "chart_run.h"
#include "oscivant/version.h"

namespace oscivant::tests {
namespace {

// One command line and the exact text it must print. The args go to RunChart as they stand, so a
// row can mix the "--you value" and "--you=value" forms, and expected is the whole of standard
// output including its last newline.
struct TextCase {
  const char* name;
  QStringList args;
  const char* expected;
};

// Each row runs the command once and compares the complete report, so a change of wording, order
// or rounding shows up here. The chart option changes the title line alone, while the percentages
// follow from the number of days between the two birth dates.
TEST(ChartCliText, PrintsTitleAndFourPercentages) {
  // The averages fit a whole-number division of the three printed percentages, with the rest
  // dropped: six days apart gives 68 + 84 + 78 = 230, and 230 / 3 is 76, not 77. Fourteen days is
  // half of the 28-day emotional cycle, hence the 0% in the December row. In the prefix rows "+1"
  // is day 1, "$A" is day 10 and "x9" is day 9.
  const TextCase cases[] = {
      {"one day apart, March",
       {"--you", "12/05/1990", "--them", "13/05/1990", "--today", "2025-03-15"},
       "Biorhythm chart from March to Mai 2025: Your cycles.\n"
       "Physical: 99%\nIntellectual: 100%\nEmotional: 99%\nAverage: 99%\n"},
      {"equals form, their chart, six days apart",
       {"--you=01/10/1990", "--them=07/10/1990", "--chart=their", "--today=2025-10-01"},
       "Biorhythm chart from October to December 2025: Their cycles.\n"
       "Physical: 68%\nIntellectual: 84%\nEmotional: 78%\nAverage: 76%\n"},
      {"one cycle, window into the next year",
       {"--chart", "intellectual", "--today", "2025-11-30", "--you", "01/01/2000", "--them",
        "08/01/2000"},
       "Biorhythm chart from November 2025 to January 2026: Intellectual cycle.\n"
       "Physical: 58%\nIntellectual: 79%\nEmotional: 71%\nAverage: 69%\n"},
      {"December runs into February of the next year, emotional 0%",
       {"--you", "15/01/2000", "--them", "01/01/2000", "--today", "2025-12-05"},
       "Biorhythm chart from December 2025 to February 2026: Your cycles.\n"
       "Physical: 33%\nIntellectual: 24%\nEmotional: 0%\nAverage: 19%\n"},
      {"leading blank against plain digits",
       {"--you", " 1/05/1990", "--them", "01/05/1990", "--chart", "physical", "--today",
        "2025-06-15"},
       "Biorhythm chart from June to August 2025: Physical cycle.\n"
       "Physical: 100%\nIntellectual: 100%\nEmotional: 100%\nAverage: 100%\n"},
      {"sign and hex prefixes as values",
       {"--you", "+1/05/1990", "--them=$A/05/1990", "--chart", "emotional", "--today",
        "2025-03-01"},
       // 1 and 10 May: nine days apart.
       "Biorhythm chart from March to Mai 2025: Emotional cycle.\n"
       "Physical: 33%\nIntellectual: 65%\nEmotional: 53%\nAverage: 50%\n"},
      {"x prefix reads the day in hex",
       {"--you", "x9/05/1990", "--them", "09/05/1990", "--today", "2025-03-01"},
       "Biorhythm chart from March to Mai 2025: Your cycles.\n"
       "Physical: 100%\nIntellectual: 100%\nEmotional: 100%\nAverage: 100%\n"},
      {"--today decides the range: last month of this year is accepted",
       {"--you", "31/05/2025", "--them", "31/05/2025", "--today", "2025-06-15"},
       "Biorhythm chart from June to August 2025: Your cycles.\n"
       "Physical: 100%\nIntellectual: 100%\nEmotional: 100%\nAverage: 100%\n"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartRun run = RunChart(c.args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.toStdString(), c.expected);
    // An accepted date, however oddly written, must not cause a warning: standard error stays
    // empty.
    EXPECT_EQ(run.err.toStdString(), "");
  }
}

// The expected text cannot be a constant here, because the title depends on the day of the run. It
// is built from the same calendar functions, with the clock read on both sides of the command.
TEST(ChartCliText, WithoutTodayChartsTheSystemDate) {
  // Builds the report expected for one day. Both birth dates in the run are the same, so the
  // percentages are fixed at 100 and the title is the one part that depends on the date.
  auto reportOn = [](CalendarDate today) {
    return ComposeChartTitle(ComputeChartWindow(today.year, today.month, today.day),
                             ChartMode::YourCycles, 1) +
           "\nPhysical: 100%\nIntellectual: 100%\nEmotional: 100%\nAverage: 100%\n";
  };
  // Midnight may pass while the command runs; it then charts one of the two days.
  const CalendarDate before = SystemClock().Today();
  const ChartRun run = RunChart({"--you", "12/05/1990", "--them", "12/05/1990"});
  const CalendarDate after = SystemClock().Today();
  // Stops at a failed run and shows its error text, since comparing the report would then add
  // nothing.
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const std::string out = run.out.toStdString();
  if (before == after) {
    EXPECT_EQ(out, reportOn(before));
  } else {
    // Either whole report is accepted, but not a mixture of the two. Around most midnights both
    // texts are equal anyway, as the title names months and years and not the day.
    EXPECT_TRUE(out == reportOn(before) || out == reportOn(after)) << out;
  }
}

// Help and version must answer even when the rest of the command line could not be charted, for
// example with an unknown option, a missing --them or a stray word. The text from plain --help is
// captured first and then serves as the expected output of the other help forms.
TEST(ChartCliText, HelpAndVersionInEveryFormWin) {
  const std::string version = std::string("oscivant-chart ") + OSCIVANT_VERSION + "\n";
  const ChartRun help = RunChart({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  const std::string usage = help.out.toStdString();
  // Searching backwards from position 0 can match at index 0 and nowhere else, so this tests that
  // the text starts with the usage line.
  EXPECT_EQ(usage.rfind("Usage: oscivant-chart", 0), 0u) << usage;
  // Looks for the options and the exit status section by presence, which leaves the wording and
  // layout between them free to change.
  for (const char* option :
       {"--you", "--them", "--chart", "--today", "--png", "--svg", "--json", "-h, --help",
        "-V, --version", "Exit status:", "3  an output could not be written"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(help.err.toStdString(), "");

  // The expected text is a std::string rather than a literal because two of its values, usage and
  // version, are put together at run time.
  const struct {
    QStringList args;
    std::string out;
  } cases[] = {
      {{"-h"}, usage},
      {{"--help", "--bogus"}, usage},
      {{"--you", "12/05/1990", "--chart", "all", "-h"}, usage},
      {{"--version"}, version},
      {{"-V"}, version},
      {{"--json=yes", "--version", "stray"}, version},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const ChartRun run = RunChart(c.args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.toStdString(), c.out);
    EXPECT_EQ(run.err.toStdString(), "");
  }
}

// Checks the "input" object in four runs: dates echoed as typed, names given or left out, the look
// options, and the default day. The texts come back unchanged, so " 1/05/1990" keeps its blank and
// "x9/05/2001" its prefix instead of being normalised.
TEST(ChartCliJsonInput, ReportsTheTextsAsGivenAndTheDayUsed) {
  const ChartRun given = RunChart({"--json", "--you", " 1/05/1990", "--them", "x9/05/2001",
                                   "--chart", "intellectual", "--today", "2025-06-15"});
  ASSERT_EQ(given.exitCode, 0) << given.err.toStdString();
  // If the output were not JSON, fromJson would give a null document and object() an empty object,
  // so the comparisons below would fail without a crash.
  const QJsonObject root = QJsonDocument::fromJson(given.out).object();
  EXPECT_EQ(root["version"].toString().toStdString(), OSCIVANT_VERSION);
  // Comparing the whole object also catches a key that is added or dropped. The two names must be
  // present with a null value when they are not given, and the order of the keys does not matter.
  EXPECT_EQ(root["input"].toObject(), (QJsonObject{{"you", " 1/05/1990"},
                                                   {"them", "x9/05/2001"},
                                                   {"chart", "intellectual"},
                                                   {"today", "2025-06-15"},
                                                   {"you_name", QJsonValue()},
                                                   {"them_name", QJsonValue()},
                                                   {"palette", "standard"},
                                                   {"patterns", false}}));
  const ChartRun named = RunChart({"--json", "--you", "12/05/1990", "--them", "13/05/1990",
                                   "--today", "2025-06-15", "--them-name", "Zoë"});
  ASSERT_EQ(named.exitCode, 0) << named.err.toStdString();
  const QJsonObject namedInput = QJsonDocument::fromJson(named.out).object()["input"].toObject();
  // A missing key would read as undefined, for which isNull() is false, so this also proves that
  // the key is there.
  EXPECT_TRUE(namedInput["you_name"].isNull());
  EXPECT_EQ(namedInput["them_name"].toString(), QStringLiteral("Zoë"));
  // The look asked for is named; the curves' points are the same in every look.
  const ChartRun looked =
      RunChart({"--json", "--you", "12/05/1990", "--them", "13/05/1990", "--today", "2025-06-15",
                "--palette=colour-blind", "--patterns"});
  ASSERT_EQ(looked.exitCode, 0) << looked.err.toStdString();
  const QJsonObject lookedRoot = QJsonDocument::fromJson(looked.out).object();
  EXPECT_EQ(lookedRoot["input"].toObject()["palette"].toString(), QStringLiteral("colour-blind"));
  EXPECT_EQ(lookedRoot["input"].toObject()["patterns"], QJsonValue(true));
  // The two runs share their dates and --today but differ in name, palette and patterns, so equal
  // curves show that none of these three reaches the computed points.
  EXPECT_EQ(lookedRoot["curves"], QJsonDocument::fromJson(named.out).object()["curves"]);

  // Without --today, the system's day; read on both sides of the run so
  // that a run across midnight still agrees with one of them.
  auto iso = [](CalendarDate d) {
    return QString::asprintf("%04d-%02d-%02d", d.year, d.month, d.day).toStdString();
  };
  const std::string before = iso(SystemClock().Today());
  const ChartRun system = RunChart({"--json", "--you", "12/05/1990", "--them", "12/05/1990"});
  const std::string after = iso(SystemClock().Today());
  ASSERT_EQ(system.exitCode, 0) << system.err.toStdString();
  const QJsonObject input = QJsonDocument::fromJson(system.out).object()["input"].toObject();
  // No --chart was given in this run, so this also pins the default mode.
  EXPECT_EQ(input["chart"].toString(), "your");
  const std::string today = input["today"].toString().toStdString();
  EXPECT_TRUE(today == before || today == after) << today;
}

// One parameter set for ChartCliJson: the chart mode and day to ask for, and the window, title and
// curves that must come back. The birth dates are the same for each set and are kept in kYou and
// kThem.
struct JsonCase {
  // Also becomes the last part of the test's name, so it must be unique and made of letters,
  // digits and underscores.
  const char* name;
  const char* chart;
  const char* today;  // YYYY-MM-DD
  // The same day as the text in today, in numbers. The two must be changed together, because the
  // command gets the text while the expected curve values are computed from this one.
  CalendarDate todayDate;
  const char* first;
  const char* last;
  int dayCount;
  // One-based day index of the first of each month. For February 2024 with its 29 days, 1 March is
  // day 30 and 1 April is day 30 + 31 = 61.
  std::vector<int> monthStarts;
  const char* title;
  // person and cycle of each curve, in drawing order
  std::vector<std::pair<const char*, const char*>> curves;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// JsonCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const JsonCase& c, std::ostream* os) { *os << c.name; }

class ChartCliJson : public ::testing::TestWithParam<JsonCase> {};

// 1 and 8 January 2000: seven days apart, the case where the bar widths
// round halves to even.
constexpr const char* kYou = "01/01/2000";
// The test body repeats both birth dates as numbers in its DayNumber calls, and its table of
// percentages depends on the seven days between them. Changing a date here means changing those
// too.
constexpr const char* kThem = "08/01/2000";

// Walks through the whole document: the set of top-level keys, the echoed input, the window, the
// compatibility figures and then each point of each curve. Sizes are asserted before the arrays
// are indexed.
TEST_P(ChartCliJson, DescribesWindowCompatibilityAndCurves) {
  const JsonCase& c = GetParam();
  const ChartRun run =
      RunChart({"--json", "--you", kYou, "--them", kThem, "--chart", c.chart, "--today", c.today});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  ASSERT_TRUE(doc.isObject());
  const QJsonObject root = doc.object();
  // QJsonObject returns its keys sorted, so the expected list is alphabetical and not in the order
  // of the output.
  EXPECT_EQ(root.keys(), (QStringList{"bar_widths", "compatibility", "curves", "input", "title",
                                      "version", "window"}));
  const QJsonObject input = root["input"].toObject();
  EXPECT_EQ(input["chart"].toString().toStdString(), c.chart);
  EXPECT_EQ(input["today"].toString().toStdString(), c.today);
  EXPECT_EQ(root["title"].toString().toStdString(), c.title);

  const QJsonObject window = root["window"].toObject();
  EXPECT_EQ(window["first"].toString().toStdString(), c.first);
  EXPECT_EQ(window["last"].toString().toStdString(), c.last);
  EXPECT_EQ(window["day_count"].toInt(), c.dayCount);
  std::vector<int> starts;
  for (const QJsonValue& v : window["month_starts"].toArray()) starts.push_back(v.toInt());
  EXPECT_EQ(starts, c.monthStarts);
  // The window starts on the first of today's month and its days count from 1, so today's index
  // equals the day of the month.
  EXPECT_EQ(window["today_index"].toInt(), c.todayDate.day);

  const QJsonObject compat = root["compatibility"].toObject();
  const QJsonObject bars = root["bar_widths"].toObject();
  // The same for each mode, as these depend on the birth dates alone. The widths are 2.5 times the
  // percentage with halves going to the even number: 79 gives 197.5 and so 198, while 69 gives
  // 172.5 and so 172.
  const std::pair<const char*, std::pair<int, int>> expected[] = {
      {"physical", {58, 145}},
      {"intellectual", {79, 198}},
      {"emotional", {71, 178}},
      {"average", {69, 172}},
  };
  for (const auto& [key, percentAndWidth] : expected) {
    SCOPED_TRACE(key);
    // The fallback of -1 turns a missing or non-integer value into a failure that cannot be
    // mistaken for a real 0%.
    EXPECT_EQ(compat[key].toInt(-1), percentAndWidth.first);
    EXPECT_EQ(bars[key].toInt(-1), percentAndWidth.second);
  }

  // Curves begin on the first of the month and not on today, so the days lived are counted from
  // there.
  const DayNo firstDay = DayNumber(c.todayDate.year, c.todayDate.month, 1);
  const QJsonArray curves = root["curves"].toArray();
  ASSERT_EQ(curves.size(), static_cast<qsizetype>(c.curves.size()));
  for (qsizetype k = 0; k < curves.size(); ++k) {
    SCOPED_TRACE("curve " + std::to_string(k));
    const QJsonObject curve = curves[k].toObject();
    const auto& [person, cycle] = c.curves[static_cast<std::size_t>(k)];
    EXPECT_EQ(curve["person"].toString().toStdString(), person);
    EXPECT_EQ(curve["cycle"].toString().toStdString(), cycle);
    // Days lived at index i are (firstDay - birth) + (i - 1). For "you" and February 2024, index 1
    // is 8766 + 31 = 8797 days after 1 January 2000.
    const DayNo birth =
        std::string(person) == "you" ? DayNumber(2000, 1, 1) : DayNumber(2000, 1, 8);
    const QJsonArray values = curve["values"].toArray();
    const QJsonArray points = curve["points"].toArray();
    ASSERT_EQ(values.size(), c.dayCount);
    ASSERT_EQ(points.size(), c.dayCount);
    for (int i = 1; i <= c.dayCount; ++i) {
      const double v = values[i - 1].toDouble();
      // Printed to full precision: it reads back as the very same double.
      ASSERT_EQ(v, CycleValue(cycle, (firstDay - birth) + (i - 1))) << "day index " << i;
      const QJsonArray point = points[i - 1].toArray();
      ASSERT_EQ(point.size(), 2);
      // Days lie 8 units apart horizontally: day 1 is at x = 43 and day 92 at x = 771.
      EXPECT_EQ(point[0].toInt(), 35 + 8 * i) << "day index " << i;
      // A value of 0 lies at y = 150, 1 at y = 20 and -1 at y = 280, since y grows downwards. The
      // rounding is applied to the offset before the subtraction and must match the program's to
      // the unit.
      EXPECT_EQ(point[1].toInt(), 150 - static_cast<int>(std::nearbyint(130.0 * v)))
          << "day index " << i;
    }
  }
}

// The sets cover a leap February as the first and as the last month, a window that crosses the
// year, and a 31st whose following month is shorter. The "your" and "their" charts draw three
// cycles of one person, while a single-cycle chart draws that cycle for both, "you" first.
INSTANTIATE_TEST_SUITE_P(
    Modes, ChartCliJson,
    ::testing::Values(
        JsonCase{"your_leap_february",
                 "your",
                 "2024-02-29",
                 {2024, 2, 29},
                 "2024-02-01",
                 "2024-04-30",
                 90,
                 {1, 30, 61},
                 "Biorhythm chart from February to April 2024: Your cycles.",
                 {{"you", "Physical"}, {"you", "Intellectual"}, {"you", "Emotional"}}},
        JsonCase{"their_march",
                 "their",
                 "2025-03-15",
                 {2025, 3, 15},
                 "2025-03-01",
                 "2025-05-31",
                 92,
                 {1, 32, 62},
                 "Biorhythm chart from March to Mai 2025: Their cycles.",
                 {{"them", "Physical"}, {"them", "Intellectual"}, {"them", "Emotional"}}},
        JsonCase{"emotional_december",
                 "emotional",
                 "2023-12-01",
                 {2023, 12, 1},
                 "2023-12-01",
                 "2024-02-29",
                 91,
                 {1, 32, 63},
                 "Biorhythm chart from December 2023 to February 2024: Emotional cycle.",
                 {{"you", "Emotional"}, {"them", "Emotional"}}},
        JsonCase{"physical_january_31",
                 "physical",
                 "2025-01-31",
                 {2025, 1, 31},
                 "2025-01-01",
                 "2025-03-31",
                 90,
                 {1, 32, 60},
                 "Biorhythm chart from January to March 2025: Physical cycle.",
                 {{"you", "Physical"}, {"them", "Physical"}}}),
    [](const ::testing::TestParamInfo<JsonCase>& info) { return info.param.name; });

}  // namespace
}  // namespace oscivant::tests
