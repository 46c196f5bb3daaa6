// The batch list reader and the pair loop, against figures worked out by
// hand from |cos(pi * d / T)| for the day difference d of each pair.
#include "calc/batch.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "calc/birth_date.h"
#include "calc/calendar.h"
#include "calc/compatibility.h"
#include "output/batch_documents.h"

namespace oscivant::tests {
namespace {

using namespace oscivant::output;

// Fixed, so that the accepted range of birth dates doesn't move with the calendar. The refused
// cases below lean on it: 02/03/2025 lies before this day but in the same month, and 31/12/1924 is
// more than a hundred years back.
constexpr CalendarDate kToday{2025, 3, 15};

// Reads the text as a list on kToday. Taking a std::string keeps an embedded NUL, which the
// refused cases need to get as far as the reader.
BatchList Read(const std::string& text) {
  std::istringstream in(text);
  return ReadBatchList(in, kToday);
}

std::vector<std::string> Names(const BatchList& list) {
  std::vector<std::string> names;
  for (const BatchPerson& p : list.people) names.push_back(p.name);
  return names;
}

// The writer's own result is checked here too, so each caller tests success as well as text. It
// has to be EXPECT_TRUE: the ASSERT macros return without a value and don't compile in a function
// that returns a string.
std::string Pairs(const std::vector<BatchPerson>& people) {
  std::ostringstream out;
  EXPECT_TRUE(WritePairRows(out, people));
  return out.str();
}

std::string Matrix(const std::vector<BatchPerson>& people) {
  std::ostringstream out;
  EXPECT_TRUE(WriteAverageMatrix(out, people));
  return out.str();
}

// Ben is 23 days after Ann (a whole physical period), Cat shares Ann's
// birthday, Dan is 14 days after Ann (half the emotional period) and 9
// before Ben.
constexpr const char* kFour =
    "Ann,01/01/2000\n"
    "Ben,24/01/2000\n"
    "Cat,01/01/2000\n"
    "Dan,15/01/2000\n";

TEST(BatchPairs, EveryUnorderedPairInListOrderWithHandComputedFigures) {
  const BatchList list = Read(kFour);
  ASSERT_FALSE(list.error);
  ASSERT_EQ(list.people.size(), 4u);
  EXPECT_EQ(list.people[1].birthDay, DayNumber(2000, 1, 24));
  // Ann and Ben, 23 days apart: |cos(pi * 23 / 33)| = 0.580 gives 58 and |cos(pi * 23 / 28)| =
  // 0.847 gives 85, so the average is (100 + 58 + 85) / 3 = 81. Ben and Dan, 9 days apart, show
  // that the average is taken from the rounded figures: (33 + 65 + 53) / 3 = 50.3 gives 50, where
  // the unrounded cosines would average 50.7 and round to 51.
  EXPECT_EQ(Pairs(list.people),
            "you,them,physical,intellectual,emotional,average\n"
            "Ann,Ben,100,58,85,81\n"
            "Ann,Cat,100,100,100,100\n"
            "Ann,Dan,33,24,0,19\n"
            "Ben,Cat,100,58,85,81\n"
            "Ben,Dan,33,65,53,50\n"
            "Cat,Dan,33,24,0,19\n");
}

// The header is written even when there is no pair, so an empty or one-person list still gives a
// well-formed table and the writer still reports success.
TEST(BatchPairs, FewerThanTwoPeopleGiveTheHeaderAlone) {
  EXPECT_EQ(Pairs({}), "you,them,physical,intellectual,emotional,average\n");
  EXPECT_EQ(Pairs(Read("Ann,01/01/2000\n").people),
            "you,them,physical,intellectual,emotional,average\n");
}

// People are told apart by their place in the list, not by name. Two Anns with different birthdays
// are one ordinary pair, and the reader doesn't refuse the repeated name.
TEST(BatchPairs, DuplicateNamesStayDistinctPeople) {
  const BatchList list = Read("Ann,01/01/2000\nAnn,24/01/2000\n");
  ASSERT_FALSE(list.error);
  EXPECT_EQ(Pairs(list.people),
            "you,them,physical,intellectual,emotional,average\nAnn,Ann,100,58,85,81\n");
}

TEST(BatchMatrix, SymmetricWithHundredOnTheDiagonalAndThePairAverages) {
  const BatchList list = Read(kFour);
  ASSERT_FALSE(list.error);
  // The header starts with an empty corner cell above the column of names. Each average stands
  // twice, once on either side of the diagonal: Ben and Dan's 50 is in both their rows.
  EXPECT_EQ(Matrix(list.people),
            ",Ann,Ben,Cat,Dan\n"
            "Ann,100,81,100,19\n"
            "Ben,81,100,81,50\n"
            "Cat,100,81,100,19\n"
            "Dan,19,50,19,100\n");

  // The same on a list with no coincidences: every day difference differs.
  std::string text;
  // Builds dates that are valid in any month: the day k * k % 28 + 1 stays within 1 to 28 and gets
  // a leading zero below 10, the month stays within 1 to 9, and the years run from 1950 to 1983.
  // For k = 6 the line is "P6,09/07/1968", for k = 11 "P11,10/03/1983".
  for (int k = 0; k < 12; ++k) {
    text += "P" + std::to_string(k) + "," + (k * k % 28 + 1 < 10 ? "0" : "") +
            std::to_string(k * k % 28 + 1) + "/0" + std::to_string(k % 9 + 1) + "/19" +
            std::to_string(50 + 3 * k) + "\n";
  }
  const BatchList many = Read(text);
  // The streamed message is evaluated only when the assertion fails, so error is not dereferenced
  // when there is none.
  ASSERT_FALSE(many.error) << many.error->line << ": " << many.error->reason;
  std::istringstream rows(Matrix(many.people));
  std::string line;
  // Drops the header row, so that cells[i] is the row of person i.
  std::getline(rows, line);
  std::vector<std::vector<std::string>> cells;
  while (std::getline(rows, line)) {
    std::vector<std::string> row;
    std::stringstream split(line);
    // A plain split at commas is enough only because the names P0 to P11 need no quoting. A name
    // with a comma would shift the columns.
    for (std::string cell; std::getline(split, cell, ',');) row.push_back(cell);
    cells.push_back(row);
  }
  ASSERT_EQ(cells.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    // The name and twelve averages, so person j's column is at j + 1 in the comparisons below.
    ASSERT_EQ(cells[i].size(), 13u);
    EXPECT_EQ(cells[i][0], many.people[i].name);
    EXPECT_EQ(cells[i][i + 1], "100");
    for (std::size_t j = 0; j < 12; ++j) EXPECT_EQ(cells[i][j + 1], cells[j][i + 1]);
  }
}

TEST(BatchList, SkipsCommentsBlankLinesAndLineEndsOfOtherSystems) {
  // The byte order mark has to go before the test for '#', or the first line would be taken for an
  // entry without a comma. The commented-out Ben would be a valid entry without its '#', so his
  // absence from the names proves that the line was skipped.
  const BatchList list = Read(
      "\xEF\xBB\xBF# family\n"
      "\n"
      "Ann,01/01/2000\r\n"
      "   \t \n"
      "#Ben,24/01/2000\n"
      "\r\n"
      "Cat,01/01/2000");  // no newline after the last line
  ASSERT_FALSE(list.error) << list.error->reason;
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Ann", "Cat"}));
}

TEST(BatchList, QuotedNamesKeepCommasAndQuotesAndAreQuotedAgainOnOutput) {
  const BatchList list = Read(
      "\"Doe, Jane\",01/01/2000\n"
      "\"Say \"\"hi\"\"\",24/01/2000\n"
      "\"\"\",x\",01/01/2000\n"
      "Zoë,01/01/2000\n");
  ASSERT_FALSE(list.error) << list.error->reason;
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Doe, Jane", "Say \"hi\"", "\",x", "Zoë"}));
  const std::string pairs = Pairs(list.people);
  // The leading line feed ties the match to the start of a row. The two birthdays are 23 days
  // apart, hence the same figures as for Ann and Ben above.
  EXPECT_NE(pairs.find("\n\"Doe, Jane\",\"Say \"\"hi\"\"\",100,58,85,81\n"), std::string::npos)
      << pairs;
  // A name is quoted on output when it holds a comma or a quote, with inner quotes doubled; Zoë,
  // which has neither, stays bare.
  EXPECT_NE(pairs.find("\n\"\"\",x\",Zoë,100,100,100,100\n"), std::string::npos) << pairs;
}

TEST(BatchList, DatesAreReadAsTheWindowReadsThem) {
  // A leading blank and a hex day are what the window accepts too.
  const BatchList list = Read("Ann, 1/01/2000\nBen,x9/01/2000\n");
  ASSERT_FALSE(list.error) << list.error->reason;
  EXPECT_EQ(list.people[0].birthDay, DayNumber(2000, 1, 1));
  EXPECT_EQ(list.people[1].birthDay, DayNumber(2000, 1, 9));
}

// One bad line and the exact reason expected for it. The line is a string_view with its own length
// because a plain char pointer would end at the first NUL.
struct RefusedCase {
  const char* name;
  std::string_view badLine;  // may hold a NUL
  const char* reason;
};

class BatchRefused : public ::testing::TestWithParam<RefusedCase> {};

// One bad line empties the whole list: Ann before it is valid and is dropped all the same, so a
// caller never gets part of a list along with an error.
TEST_P(BatchRefused, NamesTheLineAndKeepsNobody) {
  // The bad line is the fourth: a comment and a blank line count.
  const std::string text = std::string("# list\nAnn,01/01/2000\n\n") +
                           std::string(GetParam().badLine) + "\nBen,24/01/2000\n";
  const BatchList list = Read(text);
  ASSERT_TRUE(list.error);
  // Lines are counted from 1, and by line feeds: the cases with lone carriage returns inside the
  // bad line also expect 4.
  EXPECT_EQ(list.error->line, 4u);
  EXPECT_EQ(list.error->reason, GetParam().reason);
  EXPECT_TRUE(list.people.empty());
}

// The last argument makes each case's name part of its test's name, so names must be unique and
// hold only letters, digits and underscores. In cr_line_ends_after_a_comment the error matters
// most: without it, Dan would vanish into the comment. The digitless date is refused here because
// Ann's line comes first, so it can no longer be a header.
INSTANTIATE_TEST_SUITE_P(
    Lines, BatchRefused,
    ::testing::Values(
        RefusedCase{"impossible_day", "Dan,31/02/2000",
                    "not a valid birth date (expected dd/mm/yyyy)"},
        RefusedCase{"this_month", "Dan,02/03/2025", "not a valid birth date (expected dd/mm/yyyy)"},
        RefusedCase{"over_a_century", "Dan,31/12/1924",
                    "not a valid birth date (expected dd/mm/yyyy)"},
        RefusedCase{"blank_before_date", "Dan, 01/01/2000", "blank before the birth date"},
        RefusedCase{"tab_before_date", "Dan,\t01/01/2000", "blank before the birth date"},
        RefusedCase{"extra_field", "Dan,01/01/2000,x",
                    "extra field after the birth date; a line is name,dd/mm/yyyy"},
        RefusedCase{"empty_extra_field", "Dan,01/01/2000,",
                    "extra field after the birth date; a line is name,dd/mm/yyyy"},
        RefusedCase{"quoted_date", "Dan,\"01/01/2000\"", "quoted birth date; remove the quotes"},
        RefusedCase{"blank_after_date", "Dan,01/01/2000 ",
                    "not a valid birth date (expected dd/mm/yyyy)"},
        RefusedCase{"blank_name", "  ,01/01/2000", "name holds only blanks"},
        RefusedCase{"blank_quoted_name", "\" \t\",01/01/2000", "name holds only blanks"},
        RefusedCase{"nul_in_name", std::string_view("D\0n,01/01/2000", 15),
                    "NUL character in the name"},
        RefusedCase{"tab_in_name", "D\tn,01/01/2000", "control character U+0009 in the name"},
        RefusedCase{"escape_in_name", "D\x1bn,01/01/2000", "control character U+001B in the name"},
        RefusedCase{"line_break_in_quoted_name", "\"D\rn\",01/01/2000",
                    "carriage return without a line feed; lines of a list end with LF or CR LF"},
        RefusedCase{"cr_line_ends", "Dan,01/01/2000\rEve,02/02/2000\r",
                    "carriage return without a line feed; lines of a list end with LF or CR LF"},
        RefusedCase{"cr_line_ends_after_a_comment", "# a list\rDan,01/01/2000",
                    "carriage return without a line feed; lines of a list end with LF or CR LF"},
        RefusedCase{"no_break_space_name", "\u00a0,01/01/2000", "name holds only blanks"},
        RefusedCase{"ideographic_space_name", "\u3000\u3000,01/01/2000", "name holds only blanks"},
        RefusedCase{"zero_width_name", "\"\u200b\u200d\ufeff\",01/01/2000",
                    "name holds only blanks"},
        RefusedCase{"format_and_spaces_name", "\u2060 \u202f\u180e,01/01/2000",
                    "name holds only blanks"},
        RefusedCase{"hangul_filler_name", "\u3164,01/01/2000", "name holds only blanks"},
        RefusedCase{"tag_characters_name", "\U000E0041\U000E007F,01/01/2000",
                    "name holds only blanks"},
        RefusedCase{"digitless_date_later", "Dan,birth date",
                    "not a valid birth date (expected dd/mm/yyyy)"},
        RefusedCase{"no_date", "Dan,", "not a valid birth date (expected dd/mm/yyyy)"},
        RefusedCase{"no_comma", "Dan 01/01/2000", "expected name,dd/mm/yyyy"},
        RefusedCase{"unterminated_quote", "\"Dan,01/01/2000", "unterminated quoted name"},
        RefusedCase{"text_after_quote", "\"Dan\" Doe,01/01/2000",
                    "expected ',' after the quoted name"},
        RefusedCase{"empty_name", ",01/01/2000", "missing name"},
        RefusedCase{"empty_quoted_name", "\"\",01/01/2000", "missing name"},
        RefusedCase{"broken_utf8", "D\xC3n,01/01/2000", "name is not valid UTF-8"},
        RefusedCase{"encoded_surrogate", "D\xED\xA0\x80n,01/01/2000", "name is not valid UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BatchList, AFirstLineWithoutDigitsInItsDateFieldIsAHeader) {
  // A spreadsheet's heading row, after a byte order mark, a comment or a
  // blank line, quoted or not; only the first line that is not skipped.
  for (const char* head :
       {"name,birth date\n", "\xEF\xBB\xBFName,Birthdate\r\n", "# people\n\nname,date\n",
        "\"Name\",\"dd/mm/yyyy\"\n", "who,\n", "name,birth date,notes\n"}) {
    const BatchList list = Read(std::string(head) + "Ann,01/01/2000\nBen,24/01/2000\n");
    ASSERT_FALSE(list.error) << head << list.error->line << ": " << list.error->reason;
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Ann", "Ben"})) << head;
  }
  // A second such line is a bad date, and a first line with a digit is a
  // person whose date is checked.
  const BatchList twice = Read("name,birth date\nname,birth date\nAnn,01/01/2000\n");
  ASSERT_TRUE(twice.error);
  EXPECT_EQ(twice.error->line, 2u);
  const BatchList later = Read("Ann,01/01/2000\nname,birth date\n");
  ASSERT_TRUE(later.error);
  EXPECT_EQ(later.error->line, 2u);
  // The 2 in "2nd" is enough to make this a person's line, so it is refused as a bad date instead
  // of being skipped as a header.
  const BatchList digit = Read("name,date of 2nd\nAnn,01/01/2000\n");
  ASSERT_TRUE(digit.error);
  EXPECT_EQ(digit.error->line, 1u);
}

TEST(BatchList, TheDayDecidesWhichDatesAreAccepted) {
  std::istringstream before("Ann,02/03/2025\n");
  std::istringstream after("Ann,02/03/2025\n");
  // The same line is refused in March and accepted in April: the reader goes by the day it is
  // given, and a birth date in that day's own month is not accepted.
  EXPECT_TRUE(ReadBatchList(before, {2025, 3, 15}).error);
  EXPECT_FALSE(ReadBatchList(after, {2025, 4, 1}).error);
}

// Counts what reaches the stream and the largest single piece.
class MeasuringBuffer : public std::streambuf {
 public:
  std::size_t total = 0;
  std::size_t largest = 0;
  bool fail = false;

 protected:
  // Taking fewer characters than offered makes the stream set its bad bit, which is how a failed
  // write shows up in the writer.
  std::streamsize xsputn(const char*, std::streamsize n) override {
    if (fail) return 0;
    total += static_cast<std::size_t>(n);
    largest = std::max(largest, static_cast<std::size_t>(n));
    return n;
  }
  // The class sets up no put area, so each character written singly comes here. It counts towards
  // total only; one byte has no bearing on the limit for largest.
  int_type overflow(int_type c) override {
    if (fail) return traits_type::eof();
    ++total;
    return c;
  }
};

TEST(BatchPairs, RowsAreStreamedInBoundedPieces) {
  std::vector<BatchPerson> people;
  for (int k = 0; k < 400; ++k) people.push_back({"person" + std::to_string(k), 10000 + 7 * k});
  MeasuringBuffer buffer;
  std::ostream out(&buffer);
  ASSERT_TRUE(WritePairRows(out, people));
  // Shows that the rows really went through this buffer, over 1.5 million bytes, without which the
  // limit on the piece size below would prove nothing.
  EXPECT_GT(buffer.total, 79800u * 20);  // 400 * 399 / 2 rows of 20 bytes or more
  EXPECT_LE(buffer.largest, 70000u);
}

TEST(BatchPairs, AFailingStreamIsReported) {
  MeasuringBuffer buffer;
  buffer.fail = true;
  std::ostream out(&buffer);
  const std::vector<BatchPerson> people{{"Ann", 0}, {"Ben", 23}};
  EXPECT_FALSE(WritePairRows(out, people));
  // A stream of its own, so the matrix writer's failure is its own too.
  std::ostream matrixOut(&buffer);
  EXPECT_FALSE(WriteAverageMatrix(matrixOut, people));
}

// Every difference two accepted birth dates can have, and a few beyond,
// against the figures worked out directly; the table is read in both
// directions so that a text made on first use and one read back later are
// both checked, and a wide difference is made afresh each time.
TEST(PairFigureTexts, EveryDayDifferenceAgreesWithTheDirectCalculation) {
  PairFigureTexts table;
  // Returns nothing, so the ASSERT macros can be used; a failure leaves only this call, and the
  // loops go on to the next difference. A negative d must give the same text as the direct
  // calculation with the later date first.
  auto check = [&table](std::int32_t d) {
    const CompatibilityResult c = PartnerCompatibility(0, d);
    const std::string row = "," + std::to_string(c.Physical) + "," +
                            std::to_string(c.Intellectual) + "," + std::to_string(c.Emotional) +
                            "," + std::to_string(c.Average) + "\n";
    ASSERT_EQ(table.RowEnd(d), row) << d;
    ASSERT_EQ(table.Cell(d), "," + std::to_string(c.Average)) << d;
  };
  // Three days past the limit on either side, so that both edges of the table are crossed.
  const std::int32_t beyond = kMaxBirthDayDifference + 3;
  for (std::int32_t d = -beyond; d <= beyond; ++d) check(d);
  for (std::int32_t d = beyond; d >= -beyond; --d) check(d);
  for (const std::int32_t d : {100000, -100000, 2000000, -2000000, 123456789}) check(d);
}

// Lists whose pairs fall outside the table (no list read from text can
// hold them) still get every figure from the rule.
TEST(BatchPairs, BirthDaysFurtherApartThanAnyListAllows) {
  // Near and Edge are one day further apart than the limit, the smallest difference beyond it,
  // while Far is far outside it from both.
  const std::vector<BatchPerson> people{
      {"Far", -200000}, {"Near", 0}, {"Edge", kMaxBirthDayDifference + 1}};
  const auto row = [](std::int32_t a, std::int32_t b) {
    const CompatibilityResult c = PartnerCompatibility(a, b);
    return std::to_string(c.Physical) + "," + std::to_string(c.Intellectual) + "," +
           std::to_string(c.Emotional) + "," + std::to_string(c.Average);
  };
  const std::int32_t edge = kMaxBirthDayDifference + 1;
  EXPECT_EQ(Pairs(people),
            "you,them,physical,intellectual,emotional,average\n"
            "Far,Near," +
                row(-200000, 0) + "\n" + "Far,Edge," + row(-200000, edge) + "\n" + "Near,Edge," +
                row(0, edge) + "\n");
  const auto average = [](std::int32_t a, std::int32_t b) {
    return std::to_string(PartnerCompatibility(a, b).Average);
  };
  // Each expected average takes the row's person first, so the mirrored cells also check
  // differences of the opposite sign.
  EXPECT_EQ(Matrix(people),
            ",Far,Near,Edge\n"
            "Far,100," +
                average(-200000, 0) + "," + average(-200000, edge) + "\n" + "Near," +
                average(0, -200000) + ",100," + average(0, edge) + "\n" + "Edge," +
                average(edge, -200000) + "," + average(edge, 0) + ",100\n");
}

}  // namespace
}  // namespace oscivant::tests
