#include "calc/critical_days.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "calc/calendar.h"

namespace oscivant::tests {
namespace {

constexpr CycleSet P{1}, I{2}, E{4};
constexpr CycleSet operator|(CycleSet a, CycleSet b) {
  return {static_cast<std::uint8_t>(a.bits | b.bits)};
}
constexpr CycleSet kNone{};

DayNo Day(CalendarDate d) { return DayNumber(d.year, d.month, d.day); }

// Born 1 February 2000. Physical is critical at t = 0 and 11 (mod 23),
// Intellectual at 0 and 16 (mod 33), Emotional at 0 (mod 14).
constexpr CalendarDate kBirth{2000, 2, 1};

struct DayCase {
  CalendarDate date;
  std::int32_t t;  // days since birth, checked too
  CycleSet cycles;
};

// Worked out by hand from the remainders of t.
const DayCase kHandChecked[] = {
    {{2000, 2, 1}, 0, P | I | E},       // birth day: every cycle starts at zero
    {{2000, 2, 11}, 10, kNone},         // 20 mod 23 = 20
    {{2000, 2, 12}, 11, P},             // 22 = 23 - 1: Physical's zero at 11.5
    {{2000, 2, 13}, 12, kNone},         // 24 mod 23 = 1
    {{2000, 2, 24}, 23, P},             // Physical's full period
    {{2000, 3, 6}, 34, P},              // 68 mod 23 = 22: the next half period
    {{2000, 2, 16}, 15, kNone},         // 30 mod 33 = 30
    {{2000, 2, 17}, 16, I},             // 32 = 33 - 1: Intellectual's zero at 16.5
    {{2000, 2, 18}, 17, kNone},         // 34 mod 33 = 1
    {{2000, 3, 5}, 33, I},              // Intellectual's full period
    {{2000, 2, 15}, 14, E},             // Emotional's half period lands on a day
    {{2000, 2, 29}, 28, E},             // leap day, Emotional's full period
    {{2000, 3, 1}, 29, kNone},          // the day after the leap day
    {{2000, 2, 22}, 21, kNone},         // 42 mod 28 = 14: not T - 1 for an even T
    {{2000, 5, 26}, 115, P | I},        // 115 = 5 x 23, 115 mod 33 = 16
    {{2000, 6, 6}, 126, P | E},         // 126 mod 23 = 11, 126 = 9 x 14
    {{2019, 10, 29}, 7210, P | I | E},  // 7210 mod 23 = 11, mod 33 = 16, = 515 x 14
    {{2000, 1, 31}, -1, kNone},         // before birth
    {{2000, 1, 9}, -23, kNone},         // would be Physical's zero, but before birth
    {{2000, 1, 18}, -14, kNone},        // would be Emotional's zero, but before birth
};

TEST(CriticalDays, HandCheckedDaysOfOnePerson) {
  const DayNo birth = Day(kBirth);
  for (const DayCase& c : kHandChecked) {
    SCOPED_TRACE(IsoDateText(c.date));
    EXPECT_EQ(Day(c.date) - birth, c.t);
    EXPECT_EQ(CriticalCyclesOn(birth, Day(c.date)), c.cycles);
  }
}

TEST(CriticalDays, KindCountsTheCyclesOfOnePerson) {
  EXPECT_EQ(KindOf(P), CriticalKind::Single);
  EXPECT_EQ(KindOf(E), CriticalKind::Single);
  EXPECT_EQ(KindOf(P | E), CriticalKind::Double);
  EXPECT_EQ(KindOf(I | E), CriticalKind::Double);
  EXPECT_EQ(KindOf(P | I | E), CriticalKind::Triple);
  EXPECT_EQ(CriticalKindNames[static_cast<std::size_t>(CriticalKind::Double)], "double");
}

// The rule read literally: some k with t <= k T / 2 < t + 1, i.e. the
// smallest k with k T >= 2t has k T < 2t + 2.
bool ZeroWithinDay(std::int32_t t, std::int32_t period) {
  if (t < 0) return false;
  const std::int64_t k = (2 * static_cast<std::int64_t>(t) + period - 1) / period;
  return k * period < 2 * static_cast<std::int64_t>(t) + 2;
}

TEST(CriticalDays, RemainderTestMatchesAZeroWithinTheDay) {
  for (std::int32_t period : {23, 33, 28}) {
    for (std::int32_t t = -100; t <= 40000; ++t) {
      ASSERT_EQ(IsCriticalDay(t, period), ZeroWithinDay(t, period)) << period << " " << t;
    }
  }
  // Far from the epoch the doubled day count must not overflow.
  EXPECT_TRUE(IsCriticalDay(2147483646, 2));
  EXPECT_EQ(IsCriticalDay(2147483640, 23), ZeroWithinDay(2147483640, 23));
}

TEST(CriticalDays, ListOfOnePersonFollowsTheTable) {
  // From 10 days before birth to 2000-03-06: every hand-checked day in
  // that range appears exactly as in the table.
  const DayNo from = Day({2000, 1, 22});
  const DayNo to = Day({2000, 3, 6});
  const CriticalDayList list = ListCriticalDays(from, to - from + 1, Day(kBirth));
  EXPECT_EQ(list.firstDay, from);
  EXPECT_EQ(list.lastDay, to);
  EXPECT_TRUE(list.shared.empty());

  const std::pair<CalendarDate, CycleSet> expected[] = {
      {{2000, 2, 1}, P | I | E}, {{2000, 2, 12}, P}, {{2000, 2, 15}, E}, {{2000, 2, 17}, I},
      {{2000, 2, 24}, P},        {{2000, 2, 29}, E}, {{2000, 3, 5}, I},  {{2000, 3, 6}, P},
  };
  ASSERT_EQ(list.days.size(), std::size(expected));
  for (std::size_t i = 0; i < list.days.size(); ++i) {
    const CriticalDay& got = list.days[i];
    SCOPED_TRACE(IsoDateText(expected[i].first));
    EXPECT_EQ(got.date, expected[i].first);
    EXPECT_EQ(got.day, Day(expected[i].first));
    EXPECT_EQ(got.person, Person::You);
    EXPECT_EQ(got.cycles, expected[i].second);
    EXPECT_EQ(got.kind, KindOf(expected[i].second));
  }
}

TEST(CriticalDays, RangeEndingBeforeBirthHasNone) {
  const DayNo birth = Day(kBirth);
  const CriticalDayList list = ListCriticalDays(birth - 100, 100, birth, birth - 50);
  // Them, born in the range, has critical days; you none.
  ASSERT_FALSE(list.days.empty());
  for (const CriticalDay& d : list.days) EXPECT_EQ(d.person, Person::Them);
  EXPECT_TRUE(list.shared.empty());
  EXPECT_EQ(list.days.front().day, birth - 50);
  EXPECT_EQ(list.days.front().kind, CriticalKind::Triple);
}

TEST(CriticalDays, ListAgreesWithTheDayByDayRuleOverLongRanges) {
  // Births before, inside and after the range; the list walks the days
  // without dividing, so compare it with the rule on each day.
  const DayNo from = Day({2023, 1, 1});
  const std::int32_t count = 3660;
  const DayNo births[][2] = {{Day({1985, 3, 14}), Day({1990, 11, 2})},
                             {from + 100, from - 1},
                             {from + count, from + count - 1},
                             {from - 7, from - 7}};
  for (const auto& [you, them] : births) {
    SCOPED_TRACE(std::to_string(you) + " " + std::to_string(them));
    const CriticalDayList list = ListCriticalDays(from, count, you, them);
    std::size_t next = 0, nextShared = 0;
    for (DayNo d = from; d < from + count; ++d) {
      const CycleSet yours = CriticalCyclesOn(you, d), theirs = CriticalCyclesOn(them, d);
      for (const auto& [person, cycles] : {std::pair{Person::You, yours}, {Person::Them, theirs}}) {
        if (cycles.Empty()) continue;
        ASSERT_LT(next, list.days.size());
        const CriticalDay& e = list.days[next++];
        ASSERT_EQ(e.day, d);
        ASSERT_EQ(e.person, person);
        ASSERT_EQ(e.cycles, cycles);
        ASSERT_EQ(e.date, CalendarDateOf(d));
      }
      if (!(yours & theirs).Empty()) {
        ASSERT_LT(nextShared, list.shared.size());
        ASSERT_EQ(list.shared[nextShared].day, d);
        ASSERT_EQ(list.shared[nextShared++].cycles, yours & theirs);
      }
    }
    EXPECT_EQ(next, list.days.size());
    EXPECT_EQ(nextShared, list.shared.size());
  }
}

TEST(CriticalDays, SharedDaysOfPartnersElevenDaysApart) {
  // Them is born on your t = 11. Physical: yours at 0, 11 (mod 23), theirs
  // at 11, 22: shared every 23 days from their birth. Emotional: 0 against
  // 11 (mod 14), Intellectual: {0, 16} against {11, 27} (mod 33): never.
  const DayNo you = Day(kBirth);
  const DayNo them = Day({2000, 2, 12});
  const CriticalDayList list = ListCriticalDays(you, 200, you, them);
  ASSERT_EQ(list.shared.size(), 9U);  // t = 11, 34, ..., 195
  for (std::size_t i = 0; i < list.shared.size(); ++i) {
    EXPECT_EQ(list.shared[i].day, them + 23 * static_cast<DayNo>(i));
    EXPECT_EQ(list.shared[i].cycles, P);
  }
  EXPECT_EQ(list.shared[1].date, (CalendarDate{2000, 3, 6}));

  // On their birth day both appear, you first: your Physical, their triple.
  const CriticalDay* theirBirth = nullptr;
  for (std::size_t i = 0; i + 1 < list.days.size(); ++i) {
    if (list.days[i].day == them) {
      EXPECT_EQ(list.days[i].person, Person::You);
      EXPECT_EQ(list.days[i].cycles, P);
      theirBirth = &list.days[i + 1];
      break;
    }
  }
  ASSERT_NE(theirBirth, nullptr);
  EXPECT_EQ(theirBirth->person, Person::Them);
  EXPECT_EQ(theirBirth->day, them);
  EXPECT_EQ(theirBirth->kind, CriticalKind::Triple);
}

TEST(CriticalDays, SameBirthDayShareEveryCriticalCycle) {
  const DayNo b = Day({1990, 5, 15});
  const CriticalDayList list = ListCriticalDays(b + 1000, 400, b, b);
  ASSERT_EQ(list.days.size(), 2 * list.shared.size());
  for (std::size_t i = 0; i < list.shared.size(); ++i) {
    const CriticalDay& you = list.days[2 * i];
    const CriticalDay& them = list.days[2 * i + 1];
    EXPECT_EQ(you.person, Person::You);
    EXPECT_EQ(them.person, Person::Them);
    EXPECT_EQ(you.day, list.shared[i].day);
    EXPECT_EQ(them.day, list.shared[i].day);
    EXPECT_EQ(you.cycles, list.shared[i].cycles);
    EXPECT_EQ(them.cycles, list.shared[i].cycles);
  }
}

TEST(CriticalDays, EmptyAndOneDayRanges) {
  const DayNo b = Day(kBirth);
  EXPECT_TRUE(ListCriticalDays(b, 0, b, b).days.empty());
  const CriticalDayList one = ListCriticalDays(b + 11, 1, b);
  ASSERT_EQ(one.days.size(), 1U);
  EXPECT_EQ(one.firstDay, one.lastDay);
  EXPECT_EQ(one.days[0].cycles, P);
  EXPECT_TRUE(ListCriticalDays(b + 12, 1, b).days.empty());
}

TEST(CriticalDayRange, RangesMayEndOnTheLastDayOfYear9999AndNoLater) {
  const DayNo last = DayNumber(9999, 12, 31);
  // Given: from and days.
  const auto endsOnLast = CriticalDayRange({2025, 1, 1}, CalendarDate{9999, 12, 22}, 10);
  ASSERT_TRUE(endsOnLast);
  EXPECT_EQ(endsOnLast->first, DayNumber(9999, 12, 22));
  EXPECT_EQ(endsOnLast->first + endsOnLast->count - 1, last);
  EXPECT_FALSE(CriticalDayRange({2025, 1, 1}, CalendarDate{9999, 12, 22}, 11));
  EXPECT_FALSE(CriticalDayRange({2025, 1, 1}, CalendarDate{9999, 12, 25}, 10));
  // Implied by today: the chart's three months from the 1st of its month.
  const auto october = CriticalDayRange({9999, 10, 31}, std::nullopt, 0);
  ASSERT_TRUE(october);
  EXPECT_EQ(october->first, DayNumber(9999, 10, 1));
  EXPECT_EQ(october->first + october->count - 1, last);
  EXPECT_FALSE(CriticalDayRange({9999, 11, 1}, std::nullopt, 0));
  EXPECT_FALSE(CriticalDayRange({9999, 12, 31}, std::nullopt, 0));
  const auto march = CriticalDayRange({2025, 3, 15}, std::nullopt, 0);
  ASSERT_TRUE(march);
  EXPECT_EQ(march->first, DayNumber(2025, 3, 1));
  EXPECT_EQ(march->count, 31 + 30 + 31);
}

TEST(CriticalDayUid, NamesNoOneAndDependsOnBirthDayDayAndCyclesOnly) {
  const DayNo born = Day({1990, 5, 12});
  const DayNo day = Day({2025, 3, 10});
  const std::string uid = CriticalDayUid(born, day, I);
  // 32 hexadecimal digits at a domain: neither date nor role in clear.
  ASSERT_EQ(uid.size(), 32 + std::string("@oscivant.org").size());
  EXPECT_EQ(uid.substr(32), "@oscivant.org");
  EXPECT_EQ(uid.find_first_not_of("0123456789abcdef"), 32U);
  for (const char* clear : {"1990", "19900512", "0512", "2025", "20250310", "you", "them"})
    EXPECT_EQ(uid.find(clear), std::string::npos) << clear;

  // The same on every call; another birth day, day, cycle set or twin
  // flag gives another.
  EXPECT_EQ(CriticalDayUid(born, day, I), uid);
  const std::string others[] = {
      CriticalDayUid(born + 1, day, I),   CriticalDayUid(born, day + 1, I),
      CriticalDayUid(born, day, P),       CriticalDayUid(born, day, I | E),
      CriticalDayUid(born, day, I, true), SharedCriticalDayUid(born, born, day, I),
  };
  std::set<std::string> all{uid};
  for (const std::string& other : others) all.insert(other);
  EXPECT_EQ(all.size(), 1 + std::size(others));
}

TEST(CriticalDayUid, SharedDaysIgnoreTheOrderOfThePartners) {
  const DayNo you = Day({1990, 5, 12});
  const DayNo them = Day({1985, 11, 2});
  const DayNo day = Day({2025, 4, 12});
  EXPECT_EQ(SharedCriticalDayUid(you, them, day, E), SharedCriticalDayUid(them, you, day, E));
  EXPECT_NE(SharedCriticalDayUid(you, them, day, E), SharedCriticalDayUid(you, them + 1, day, E));
}

TEST(CriticalDayUid, UniqueOverYearsOfTwoPersonsTwinsIncluded) {
  for (const auto& [born, partner] : {std::pair{Day({1990, 5, 12}), Day({1985, 11, 2})},
                                      std::pair{Day({1990, 5, 12}), Day({1990, 5, 12})}}) {
    const CriticalDayList list = ListCriticalDays(Day({2020, 1, 1}), 3660, born, partner);
    std::set<std::string> uids;
    for (const CriticalDay& d : list.days) {
      const bool second = d.person == Person::Them && born == partner;
      uids.insert(
          CriticalDayUid(d.person == Person::You ? born : partner, d.day, d.cycles, second));
    }
    for (const SharedCriticalDay& s : list.shared)
      uids.insert(SharedCriticalDayUid(born, partner, s.day, s.cycles));
    EXPECT_EQ(uids.size(), list.days.size() + list.shared.size());
  }
}

}  // namespace
}  // namespace oscivant::tests
