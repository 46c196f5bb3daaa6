// The --critical producers in process: range and refusals, the text and CSV
// lines, and the iCalendar line rules.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <set>
#include <string>
#include <vector>

#include "cli/critical_command.h"
#include "i18n/translation.h"
#include "oscivant/version.h"
#include "output/batch_documents.h"
#include "output/display_width.h"
#include "output/ics.h"

namespace oscivant::tests {
namespace {

using cli::RunCritical;
using namespace output;

// Born 1 and 12 February 2000; today in March 2000, so both are accepted.
const FixedClock kMarch2000({2000, 3, 15});

// Fixes your birth date at 1 February 2000 (dates are written day first). With from unset and days
// 0, RunCritical picks the range itself; otherwise the first day counts, so 3 days from 28
// February 2000 end on 1 March.
CriticalRun RunFor(std::optional<std::string> them, std::optional<CalendarDate> from = std::nullopt,
                   std::int32_t days = 0, const Clock& clock = kMarch2000) {
  return RunCritical({"01/02/2000", std::move(them), from, days}, clock);
}

// Splits text into lines without their ends. The end is a parameter because the calendar uses CRLF
// where the CSV uses a bare newline. Empty text gives an empty list and passes the check below.
std::vector<std::string> Lines(const std::string& text, const std::string& end = "\n") {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t next; (next = text.find(end, at)) != std::string::npos; at = next + end.size())
    lines.push_back(text.substr(at, next - at));
  // A tail without an end is left out of lines and reported here: with "a\nb", at stops at 2 while
  // the size is 3. It is EXPECT because the ASSERT macros cannot be used in a function that
  // returns a value.
  EXPECT_EQ(at, text.size()) << "text does not end with a line end";
  return lines;
}

TEST(CriticalRun, RangeIsTheChartsThreeMonthsUnlessGiven) {
  const CriticalRun window = RunFor(std::nullopt);
  ASSERT_FALSE(window.refused);
  EXPECT_EQ(window.list.firstDay, DayNumber(2000, 3, 1));
  EXPECT_EQ(window.list.lastDay, DayNumber(2000, 5, 31));

  // The first day counts, so five days are 30 and 31 December and 1 to 3 January: the last day is
  // from + days - 1.
  const CriticalRun given = RunFor(std::nullopt, CalendarDate{1999, 12, 30}, 5);
  EXPECT_EQ(given.list.firstDay, DayNumber(1999, 12, 30));
  EXPECT_EQ(given.list.lastDay, DayNumber(2000, 1, 3));
  EXPECT_TRUE(given.list.days.empty());  // all before the birth day
}

TEST(CriticalRun, RefusesLikeTheChartYouFirst) {
  struct Case {
    const char* you;
    std::optional<std::string> them;
    std::optional<Person> refused;
  };
  // When both dates are bad, as 31/02 with 99/99, the answer is You, which pins the order of the
  // checks. An empty them is a date that was given and is refused, unlike an unset one, which is
  // accepted.
  const Case cases[] = {
      {"01/02/2000", std::nullopt, std::nullopt}, {"01/02/2000", "12/02/2000", std::nullopt},
      {"31/02/2000", "12/02/2000", Person::You},  {"31/02/2000", "99/99/9999", Person::You},
      {"01/02/2000", "01/04/2000", Person::Them},  // not before this month
      {"01/02/1899", std::nullopt, Person::You},   // more than 100 years back
      {"01/02/2000", "", Person::Them},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.you) + " " + c.them.value_or("(none)"));
    const CriticalRun run = RunCritical({c.you, c.them, std::nullopt, 0}, kMarch2000);
    EXPECT_EQ(run.refused, c.refused);
    if (c.refused) {
      EXPECT_TRUE(run.list.days.empty());
    }
  }
}

// Them is born on your day 11: your Physical and their birth day meet.
const char* const kTwoPersonsText =
    "Critical days from 2000-01-22 to 2000-03-06:\n"
    "2000-02-01  You   Physical, Intellectual, Emotional  triple\n"
    "2000-02-12  You   Physical\n"
    "2000-02-12  Them  Physical, Intellectual, Emotional  triple\n"
    "2000-02-15  You   Emotional\n"
    "2000-02-17  You   Intellectual\n"
    "2000-02-23  Them  Physical\n"
    "2000-02-24  You   Physical\n"
    "2000-02-26  Them  Emotional\n"
    "2000-02-28  Them  Intellectual\n"
    "2000-02-29  You   Emotional\n"
    "2000-03-05  You   Intellectual\n"
    "2000-03-06  You   Physical\n"
    "2000-03-06  Them  Physical\n"
    "Shared critical days:\n"
    "2000-02-12  Physical\n"
    "2000-03-06  Physical\n";

// The 45 days end on 6 March (22 January + 44), your day 34 and their day 23. Both are Physical
// days, as the 23-day cycle crosses zero near its middle, on days 11 and 34, and at its start, on
// days 0 and 23. A shorter range would lose the second shared day.
TEST(CriticalText, ListsEachPersonsDaysThenTheSharedOnes) {
  // Entries go by date, with You before Them on the same date. The name column keeps the width of
  // Them even when one person is listed: in the next check You is still followed by three blanks.
  EXPECT_EQ(CriticalText(RunFor("12/02/2000", CalendarDate{2000, 1, 22}, 45)), kTwoPersonsText);
  // One person: no shared section; nothing at all in the range says so.
  EXPECT_EQ(CriticalText(RunFor(std::nullopt, CalendarDate{2000, 2, 28}, 3)),
            "Critical days from 2000-02-28 to 2000-03-01:\n"
            "2000-02-29  You   Emotional\n");
  EXPECT_EQ(CriticalText(RunFor("12/02/2000", CalendarDate{2000, 1, 1}, 3)),
            "Critical days from 2000-01-01 to 2000-01-03:\n"
            "none\n"
            "Shared critical days:\n"
            "none\n");
}

TEST(CriticalCsv, OneRowPerEntryCyclesJoinedWithPlus) {
  const std::vector<std::string> rows =
      Lines(CriticalCsv(RunFor("12/02/2000", CalendarDate{2000, 1, 22}, 45)));
  // 13 persons' rows and the two shared days (Physical on 12 February and
  // 6 March), each after the persons' rows of its day.
  ASSERT_EQ(rows.size(), 16U);
  // The size is asserted first because an index past the end would be undefined. Row 0 is the
  // header, so the entries start at 1 and the last shared row is 13 + 2 = 15.
  EXPECT_EQ(rows[0], "date,person,cycles,kind");
  EXPECT_EQ(rows[1], "2000-02-01,You,Physical+Intellectual+Emotional,triple");
  EXPECT_EQ(rows[2], "2000-02-12,You,Physical,single");
  EXPECT_EQ(rows[3], "2000-02-12,Them,Physical+Intellectual+Emotional,triple");
  EXPECT_EQ(rows[4], "2000-02-12,shared,Physical,single");
  EXPECT_EQ(rows[14], "2000-03-06,Them,Physical,single");
  EXPECT_EQ(rows[15], "2000-03-06,shared,Physical,single");
}

TEST(CriticalDocuments, NamesReplaceYouAndThemAndAreQuotedWhereNeeded) {
  // A one-day range on their birth day gives one entry for you, one for them and one shared, so
  // the whole output can be compared.
  CriticalRun run = RunFor("12/02/2000", CalendarDate{2000, 2, 12}, 1);
  // Labels are set after the calculation, which shows that the producers read them when they
  // write. The comma needs quoting in CSV and a backslash in iCalendar; the ë is one character in
  // two octets.
  run.labels = {"Doe, Jane", "Zoë"};
  // Padding counts characters, not octets: Zoë takes 3 columns and 8 blanks to match the 9 columns
  // and 2 blanks of Doe, Jane.
  EXPECT_EQ(CriticalText(run),
            "Critical days from 2000-02-12 to 2000-02-12:\n"
            "2000-02-12  Doe, Jane  Physical\n"
            "2000-02-12  Zoë        Physical, Intellectual, Emotional  triple\n"
            "Shared critical days:\n"
            "2000-02-12  Physical\n");
  EXPECT_EQ(CriticalCsv(run),
            "date,person,cycles,kind\n"
            "2000-02-12,\"Doe, Jane\",Physical,single\n"
            "2000-02-12,Zoë,Physical+Intellectual+Emotional,triple\n"
            "2000-02-12,shared,Physical,single\n");
  const QJsonArray days =
      QJsonDocument::fromJson(QByteArray::fromStdString(CriticalJson(run, Json::object())))
          .object()["critical_days"]
          .toArray();
  ASSERT_EQ(days.size(), 2);
  EXPECT_EQ(days[0].toObject()["name"].toString(), "Doe, Jane");
  EXPECT_EQ(days[1].toObject()["name"].toString(), "Zoë");
  const std::string ics = CriticalIcs(run);
  EXPECT_NE(ics.find("SUMMARY:Doe\\, Jane: critical Physical\r\n"), std::string::npos) << ics;
  // This line is 67 octets long and so stays under the folding limit of 75. Longer names would
  // fold it and the plain search would miss it.
  EXPECT_NE(ics.find("SUMMARY:Zoë: critical Physical\\, Intellectual\\, Emotional (triple)\r\n"),
            std::string::npos)
      << ics;
  EXPECT_NE(ics.find("SUMMARY:Shared: critical Physical (Doe\\, Jane and Zoë)\r\n"),
            std::string::npos)
      << ics;
  EXPECT_EQ(ics.find("You"), std::string::npos);
  EXPECT_EQ(ics.find("Them"), std::string::npos);
}

// Other languages give "you" and "your partner" sentences of their own; in
// English the entries read as they always have, with or without names.
TEST(CriticalDocuments, EnglishEntriesNameThePersonsAsBeforeWhicheverNamesAreGiven) {
  const struct {
    PersonLabels labels;
    const char* you;
    const char* them;
  } cases[] = {
      {{}, "You", "Them"},
      {{"Ann", std::nullopt}, "Ann", "Them"},
      {{std::nullopt, "Zoë"}, "You", "Zoë"},
      {{"Ann", "Zoë"}, "Ann", "Zoë"},
  };
  for (const auto& c : cases) {
    CriticalRun run = RunFor("12/02/2000", CalendarDate{2000, 2, 12}, 1);
    run.labels = c.labels;
    std::string ics = CriticalIcs(run);
    for (std::size_t at; (at = ics.find("\r\n ")) != std::string::npos;) ics.erase(at, 3);
    const std::string you = c.you, them = c.them;
    for (const std::string& line : {
             "DESCRIPTION:Biorhythm critical day for " + you +
                 " (born 2000-02-01): this cycle crosses zero during the day.",
             "DESCRIPTION:Biorhythm critical day for " + them +
                 " (born 2000-02-12): these cycles cross zero during the day.",
             "SUMMARY:Shared: critical Physical (" + you + " and " + them + ")",
             "DESCRIPTION:Biorhythm critical day shared by " + you + " (born 2000-02-01) and " +
                 them + " (born 2000-02-12): this cycle crosses zero during the day for both.",
         }) {
      EXPECT_NE(ics.find(line + "\r\n"), std::string::npos) << line << "\n" << ics;
    }
  }
}

TEST(DisplayWidth, WideAndFullwidthTakeTwoColumnsCombiningMarksNone) {
  const struct {
    const char* text;
    std::size_t columns;
  } cases[] = {
      {"", 0},
      {"You", 3},
      {"Zo\u00EB", 3},                  // precomposed
      {"Zoe\u0308", 3},                 // e and a combining diaeresis
      {"\u0410\u043D\u043D\u0430", 4},  // Cyrillic: narrow
      {"\u4F60", 2},                    // 你
      {"\u738B\u82B3", 4},              // 王芳
      {"\u674E Lee", 6},                // Han, space, Latin
      {"\uAE40\uBBFC\uC900", 6},        // Hangul syllables
      {"\u304B\u306A", 4},              // hiragana
      {"\uFF21\uFF4E\uFF4E", 6},        // full-width Latin
      {"\uFF71\uFF9D", 2},              // half-width katakana stay narrow
      {"\U00020000", 2},                // a Han character beyond the basic plane
      {"\U0001F600", 2},                // an emoji
      {"\U0001F321", 1},                // a symbol among them that is drawn narrow
      {"\u3248", 1},                    // a circled number among the CJK ones: ambiguous
      {"a\u200Bb", 2},                  // a zero-width space
      {"\u304B\u3099", 2},              // kana with a combining voiced mark
      // The edges of the ranges: the last wide code point, the first narrow.
      {"\u303E\u303F", 3},
      {"\uD7A3\uD7A4", 3},
      {"\uFF60\uFF61", 3},
      {"\u115F\u2E7F", 3},
      // Bytes that start no well-formed sequence count one column each.
      {"\xFF\xFE", 2},
      {"\xC0\xAF", 2},      // overlong
      {"\xED\xA0\x80", 3},  // a surrogate
      {"\xE7\x8E", 2},      // 王 cut short
      {"\xE7\x8E"
       "a",
       3},  // cut short before a letter
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DisplayWidth(c.text), c.columns);
  }
  EXPECT_EQ(PadToWidth("\u4F60", 4), "\u4F60  ");
  EXPECT_EQ(PadToWidth("\u5BF9\u65B9", 4), "\u5BF9\u65B9");
  EXPECT_EQ(PadToWidth("Zoe\u0308", 5), "Zoe\u0308  ");
  EXPECT_EQ(PadToWidth("\u738B\u82B3", 3), "\u738B\u82B3");  // wider: left as it is
}

// The column after the person starts at the same terminal column on every
// line, whatever mix of Han and Latin the names or labels are.
TEST(CriticalText, PersonsArePaddedByTheColumnsTheirNamesTake) {
  CriticalRun run = RunFor("12/02/2000", CalendarDate{2000, 2, 12}, 1);
  run.labels = {"\u738B\u82B3", "Li Na"};  // 王芳: four columns, Li Na five
  EXPECT_EQ(CriticalText(run),
            "Critical days from 2000-02-12 to 2000-02-12:\n"
            "2000-02-12  \u738B\u82B3   Physical\n"
            "2000-02-12  Li Na  Physical, Intellectual, Emotional  triple\n"
            "Shared critical days:\n"
            "2000-02-12  Physical\n");
  run.labels = {"Zoe\u0308", "\u674E"};  // a combining mark; 李, two columns
  EXPECT_EQ(CriticalText(run),
            "Critical days from 2000-02-12 to 2000-02-12:\n"
            "2000-02-12  Zoe\u0308  Physical\n"
            "2000-02-12  \u674E   Physical, Intellectual, Emotional  triple\n"
            "Shared critical days:\n"
            "2000-02-12  Physical\n");
}

TEST(CriticalText, ChineseLabelsAndCycleNamesLineUpByColumns) {
  StartTranslation("zh_CN", OSCIVANT_BUILD_LOCALE_FOLDER);
  ASSERT_EQ(CurrentLanguage(), "zh_CN");
  const struct {
    const char* name;
    PersonLabels labels;
    // Each line's start up to the cycles, for You then Them.
    const char* you;
    const char* them;
  } cases[] = {
      // 你 takes two columns, 对方 four: 你 gets two spaces more.
      {"the labels", {}, "2000-02-12  \u4F60    ", "2000-02-12  \u5BF9\u65B9  "},
      {"a Han name",
       {"\u738B\u82B3", std::nullopt},
       "2000-02-12  \u738B\u82B3  ",
       "2000-02-12  \u5BF9\u65B9  "},
      {"a Latin name beside a Han label",
       {std::nullopt, "Ann"},
       "2000-02-12  \u4F60   ",
       "2000-02-12  Ann  "},
      {"a long Latin name",
       {"Anna Maria", std::nullopt},
       "2000-02-12  Anna Maria  ",
       "2000-02-12  \u5BF9\u65B9        "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CriticalRun run = RunFor("12/02/2000", CalendarDate{2000, 2, 12}, 1);
    run.labels = c.labels;
    const std::vector<std::string> lines = Lines(CriticalText(run));
    ASSERT_EQ(lines.size(), 5U);
    for (const auto& [line, start] : {std::pair{lines[1], c.you}, std::pair{lines[2], c.them}}) {
      SCOPED_TRACE(line);
      ASSERT_TRUE(line.starts_with(start));
      // The cycles follow at once, in Chinese: 体力 for Physical.
      EXPECT_TRUE(line.substr(std::string_view(start).size()).starts_with("\u4F53\u529B"));
    }
  }
  StartTranslation("", "");
}

TEST(CriticalJson, EmptyListsAreWrittenAsEmptyArrays) {
  // Both persons born after the range: nothing is critical.
  const QByteArray json = QByteArray::fromStdString(
      CriticalJson(RunFor("12/02/2000", CalendarDate{2000, 1, 1}, 3), Json::object()));
  // Checked in the raw text because after parsing an empty array looks the same however it was
  // laid out; the commas are there because another key follows.
  EXPECT_NE(json.indexOf("\"critical_days\": [],"), -1) << json.toStdString();
  EXPECT_NE(json.indexOf("\"input\": {},"), -1) << json.toStdString();
  EXPECT_NE(json.indexOf("\"shared\": [],"), -1) << json.toStdString();
  EXPECT_EQ(QJsonDocument::fromJson(json).object()["shared"].toArray().size(), 0);
}

TEST(CriticalJson, CarriesTheInputAndBothLists) {
  const output::Json input{{"you", "01/02/2000"}};
  const QJsonObject root =
      QJsonDocument::fromJson(QByteArray::fromStdString(CriticalJson(
                                  RunFor("12/02/2000", CalendarDate{2000, 2, 1}, 12), input)))
          .object();
  EXPECT_EQ(root["input"].toObject(), (QJsonObject{{"you", "01/02/2000"}}));
  EXPECT_EQ(root["from"].toString(), "2000-02-01");
  EXPECT_EQ(root["to"].toString(), "2000-02-12");
  const QJsonArray days = root["critical_days"].toArray();
  ASSERT_EQ(days.size(), 3);
  EXPECT_EQ(days[1].toObject(), (QJsonObject{{"date", "2000-02-12"},
                                             {"person", "you"},
                                             {"name", "You"},
                                             {"cycles", QJsonArray{"Physical"}},
                                             {"kind", "single"}}));
  EXPECT_EQ(days[2].toObject()["cycles"].toArray(),
            (QJsonArray{"Physical", "Intellectual", "Emotional"}));
  // Shared entries carry neither person nor kind; whole objects are compared, so an added key
  // fails.
  EXPECT_EQ(root["shared"].toArray(),
            (QJsonArray{QJsonObject{{"date", "2000-02-12"}, {"cycles", QJsonArray{"Physical"}}}}));
}

TEST(IcsLines, FoldAtSeventyFiveOctetsWithoutSplittingACharacter) {
  const std::string a75(75, 'a');
  struct Case {
    std::string line;
    std::string folded;
  };
  const Case cases[] = {
      {"", "\r\n"},
      {a75, a75 + "\r\n"},
      {a75 + "b", a75 + "\r\n b\r\n"},
      // A continuation holds 74 octets after its space.
      {a75 + std::string(74, 'b') + "c", a75 + "\r\n " + std::string(74, 'b') + "\r\n c\r\n"},
      // A two-octet character at octets 75 and 76 moves to the next line.
      {std::string(74, 'a') + "\xc3\xa9" + "x", std::string(74, 'a') + "\r\n \xc3\xa9x\r\n"},
  };
  for (const Case& c : cases) {
    // The sizes 0, 75, 76, 150 and 77 differ, so the size is enough to name the case.
    SCOPED_TRACE(c.line.size());
    EXPECT_EQ(FoldIcsLine(c.line), c.folded);
  }
}

TEST(IcsLines, TextEscapesTheSeparators) {
  // The backslash in the input is doubled too, or a reader would take it for the start of an
  // escape; the newline becomes the two characters \n.
  EXPECT_EQ(EscapeIcsText("a, b; c\\d\ne"), "a\\, b\\; c\\\\d\\ne");
  EXPECT_EQ(EscapeIcsText("Physical"), "Physical");
}

TEST(CriticalIcs, EventsAreAllDayWithUniqueUidsAndNoLongLine) {
  const CriticalRun run = RunFor("12/02/2000", CalendarDate{2000, 1, 22}, 45);
  const std::string ics = CriticalIcs(run);
  // A second run must give the same bytes, UIDs included, so a UID cannot be random or depend on
  // the moment of writing.
  EXPECT_EQ(ics, CriticalIcs(RunFor("12/02/2000", CalendarDate{2000, 1, 22}, 45)));
  const std::vector<std::string> lines = Lines(ics, "\r\n");
  ASSERT_GE(lines.size(), 2U);
  EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
  EXPECT_EQ(lines.back(), "END:VCALENDAR");
  // The first newline must belong to the first CRLF; together with the check for stray newlines in
  // the loop, this rules out bare newlines in the whole text.
  EXPECT_EQ(ics.find('\n'), ics.find("\r\n") + 1);
  std::set<std::string> uids;
  std::size_t events = 0, folded = 0;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 75U) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    if (line.rfind(" ", 0) == 0) ++folded;
    if (line == "BEGIN:VEVENT") ++events;
    if (line.rfind("UID:", 0) == 0) {
      EXPECT_TRUE(uids.insert(line).second) << line;
    }
    if (line.rfind("DTSTAMP:", 0) == 0) {
      EXPECT_EQ(line, "DTSTAMP:20000315T000000Z");
    }
  }
  EXPECT_EQ(events, run.list.days.size() + run.list.shared.size());
  EXPECT_EQ(uids.size(), events);
  EXPECT_GT(folded, 0U);  // the descriptions are long
  const DayNo you = DayNumber(2000, 2, 1), them = DayNumber(2000, 2, 12);
  // A CycleSet is a set of bits: 7 holds all three cycles, 1 is Physical.
  const CycleSet all{7}, physical{1};
  EXPECT_NE(ics.find("UID:" + CriticalDayUid(them, them, all) + "\r\n"), std::string::npos);
  EXPECT_NE(
      ics.find("UID:" + SharedCriticalDayUid(you, them, DayNumber(2000, 3, 6), physical) + "\r\n"),
      std::string::npos);
  // Nothing private in clear: no birth date, no role.
  for (const std::string& line : lines) {
    // Other lines are passed over because dates and labels belong in them, as in DTSTART.
    if (line.rfind("UID:", 0) != 0) continue;
    for (const char* clear : {"2000", "you", "them", "shared"})
      EXPECT_EQ(line.find(clear), std::string::npos) << line;
  }
  // One critical cycle is the usual case: no "(single)"; more are named.
  EXPECT_EQ(ics.find("(single)"), std::string::npos);
  EXPECT_NE(ics.find("SUMMARY:You: critical Physical\r\n"), std::string::npos);
  EXPECT_NE(ics.find("SUMMARY:Them: critical Physical\\, Intellectual\\, Emotional (triple)\r\n"),
            std::string::npos);
  // The leap day ends on 1 March.
  EXPECT_NE(ics.find("DTSTART;VALUE=DATE:20000229\r\nDTEND;VALUE=DATE:20000301\r\n"),
            std::string::npos);
}

// Every DATE value of a calendar: the eight digits after each ":" that
// follows VALUE=DATE or starts DTSTAMP, as written.
std::vector<std::string> DateValues(const std::string& ics) {
  std::vector<std::string> values;
  for (const std::string& line : Lines(ics, "\r\n")) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string name = line.substr(0, colon);
    if (name.starts_with("DTSTART") || name.starts_with("DTEND") || name == "DTSTAMP")
      values.push_back(line.substr(colon + 1));
  }
  return values;
}

TEST(CriticalIcs, TheCalendarsLastDayEndsByItsLengthAndNoDateLeavesFourDigitYears) {
  // Born 5 November 9999: emotional on 9999-12-31 (t = 56), intellectual on
  // 9999-12-24 (t = 49); the last all-day event cannot end on 10000-01-01.
  const FixedClock lastDay({9999, 12, 31});
  const struct {
    const char* name;
    CalendarDate from;
    std::int32_t days;
  } cases[] = {
      {"the last day alone", {9999, 12, 31}, 1},
      {"the last week", {9999, 12, 25}, 7},
      {"the last eight weeks", {9999, 11, 6}, 56},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CriticalRun run = RunCritical({"05/11/9999", std::nullopt, c.from, c.days}, lastDay);
    ASSERT_FALSE(run.refused);
    ASSERT_FALSE(run.list.days.empty());
    const std::string ics = CriticalIcs(run);
    EXPECT_NE(ics.find("DTSTART;VALUE=DATE:99991231\r\nDURATION:P1D\r\n"), std::string::npos)
        << ics;
    for (const std::string& value : DateValues(ics)) {
      const std::string date = value.substr(0, value.find('T'));
      EXPECT_EQ(date.size(), 8u) << value;
      EXPECT_LE(date, "99991231") << value;
      EXPECT_GE(date, "00010101") << value;
    }
    // Every other day still ends the next day, as most readers expect.
    std::size_t events = 0, ends = 0, lengths = 0;
    for (const std::string& line : Lines(ics, "\r\n")) {
      events += line == "BEGIN:VEVENT";
      ends += line.starts_with("DTEND;VALUE=DATE:");
      lengths += line == "DURATION:P1D";
    }
    EXPECT_EQ(lengths, 1u);
    EXPECT_EQ(ends + lengths, events);
  }
}

TEST(CriticalIcs, APlainCalendarWithoutAMethodThatWouldNeedAnOrganizer) {
  const std::string ics = CriticalIcs(RunFor("12/02/2000", CalendarDate{2000, 2, 1}, 30));
  const std::vector<std::string> lines = Lines(ics, "\r\n");
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
            (std::vector<std::string>{"BEGIN:VCALENDAR", "VERSION:2.0",
                                      "PRODID:-//Oscivant//oscivant-chart " OSCIVANT_VERSION "//EN",
                                      "CALSCALE:GREGORIAN"}));
  EXPECT_EQ(lines[4], "BEGIN:VEVENT");
  EXPECT_EQ(ics.find("METHOD"), std::string::npos);
  EXPECT_EQ(ics.find("ORGANIZER"), std::string::npos);
}

// Names a spreadsheet would run as formulas, from --you-name or a list.
TEST(CsvField, FormulaStartsGetAnApostropheInsideTheQuotes) {
  const std::pair<std::string, std::string> cases[] = {
      {"=HYPERLINK(\"http://example.org\",\"x\")",
       "\"'=HYPERLINK(\"\"http://example.org\"\",\"\"x\"\")\""},
      {"=1+2", "\"'=1+2\""},
      {"+1", "\"'+1\""},
      {"-2", "\"'-2\""},
      {"@SUM(A1)", "\"'@SUM(A1)\""},
      {"\tTab", "\"'\tTab\""},
      {"\rCR", "\"'\rCR\""},
      {"=cmd|' /C calc'!A0", "\"'=cmd|' /C calc'!A0\""},
      // Only the first character counts; other names stay as they were.
      {"Ann", "Ann"},
      {"Ann-Marie", "Ann-Marie"},
      {"Doe, Jane", "\"Doe, Jane\""},
      {"'quoted'", "'quoted'"},
      {" =1", " =1"},
      {"", ""},
  };
  for (const auto& [text, field] : cases) EXPECT_EQ(CsvField(text), field) << text;
}

TEST(CriticalDocuments, OnlyTheCsvNeutralisesAFormulaName) {
  CriticalRun run = RunFor("12/02/2000", CalendarDate{2000, 2, 12}, 1);
  run.labels = {"=HYPERLINK(\"x\")", "@Zoë"};
  EXPECT_EQ(CriticalCsv(run),
            "date,person,cycles,kind\n"
            "2000-02-12,\"'=HYPERLINK(\"\"x\"\")\",Physical,single\n"
            "2000-02-12,\"'@Zoë\",Physical+Intellectual+Emotional,triple\n"
            "2000-02-12,shared,Physical,single\n");
  EXPECT_NE(CriticalText(run).find("2000-02-12  =HYPERLINK(\"x\")  Physical\n"), std::string::npos)
      << CriticalText(run);
  const QJsonArray days =
      QJsonDocument::fromJson(QByteArray::fromStdString(CriticalJson(run, Json::object())))
          .object()["critical_days"]
          .toArray();
  ASSERT_EQ(days.size(), 2);
  EXPECT_EQ(days[0].toObject()["name"].toString(), "=HYPERLINK(\"x\")");
  EXPECT_EQ(days[1].toObject()["name"].toString(), "@Zoë");
}

}  // namespace
}  // namespace oscivant::tests
