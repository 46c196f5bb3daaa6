#include "calc/critical_days.h"

#include <algorithm>

#include "calc/chart_window.h"
#include "calc/sha256.h"

namespace oscivant {
namespace {

// The zero k T / 2 of a cycle falls within day floor(k T / 2) since birth,
// so one person's critical days of one cycle are those days for k = 0, 1,
// 2, ...: the list jumps from one to the next instead of testing each day.
class ZeroCrossings {
 public:
  ZeroCrossings(DayNo birthDay, std::int32_t period, DayNo firstDay)
      : birthDay_(birthDay), period_(period) {
    const std::int64_t t = firstDay > birthDay ? static_cast<std::int64_t>(firstDay) - birthDay : 0;
    k_ = (2 * t + period - 1) / period;  // the first k with k T >= 2t
    next_ = DayOf(k_);
  }
  std::int64_t Next() const { return next_; }
  void Advance() { next_ = DayOf(++k_); }

 private:
  std::int64_t DayOf(std::int64_t k) const { return birthDay_ + (k * period_) / 2; }

  std::int64_t birthDay_;
  std::int64_t period_;
  std::int64_t k_ = 0;
  std::int64_t next_ = 0;
};

// The three cycles of one person, advanced past the day they report.
class PersonCrossings {
 public:
  PersonCrossings(DayNo birthDay, DayNo firstDay)
      : cycles_{ZeroCrossings(birthDay, CyclePeriods[1], firstDay),
                ZeroCrossings(birthDay, CyclePeriods[2], firstDay),
                ZeroCrossings(birthDay, CyclePeriods[3], firstDay)} {}

  std::int64_t Next() const {
    return std::min({cycles_[0].Next(), cycles_[1].Next(), cycles_[2].Next()});
  }

  // The cycles critical on day, each then moved on to its next crossing.
  CycleSet Take(std::int64_t day) {
    CycleSet set;
    for (std::uint32_t k = 1; k <= 3; ++k) {
      if (cycles_[k - 1].Next() != day) continue;
      set.Add(k);
      cycles_[k - 1].Advance();
    }
    return set;
  }

 private:
  ZeroCrossings cycles_[3];
};

void StepDate(CalendarDate& date) {
  if (++date.day <= DaysOfMonth(date.month, date.year)) return;
  date.day = 1;
  if (++date.month <= 12) return;
  date.month = 1;
  ++date.year;
}

}  // namespace

CycleSet CriticalCyclesOn(DayNo birthDay, DayNo day) {
  CycleSet set;
  const std::int32_t t = day - birthDay;
  for (std::uint32_t k = 1; k <= CyclePeriods.size(); ++k)
    if (IsCriticalDay(t, CyclePeriods[k])) set.Add(k);
  return set;
}

CriticalKind KindOf(CycleSet cycles) {
  const std::int32_t n = cycles.Count();
  return n >= 3 ? CriticalKind::Triple : n == 2 ? CriticalKind::Double : CriticalKind::Single;
}

CriticalDayList ListCriticalDays(DayNo firstDay, std::int32_t dayCount, DayNo birthDayYour,
                                 std::optional<DayNo> birthDayTheir) {
  CriticalDayList list;
  list.firstDay = firstDay;
  list.lastDay = firstDay + dayCount - 1;
  if (dayCount <= 0) return list;

  // About 0.22 critical days a day per person.
  const std::size_t perPerson = static_cast<std::size_t>(dayCount) / 4 + 4;
  list.days.reserve(birthDayTheir ? 2 * perPerson : perPerson);

  PersonCrossings you(birthDayYour, firstDay);
  std::optional<PersonCrossings> them;
  if (birthDayTheir) them.emplace(*birthDayTheir, firstDay);
  const std::int64_t last = list.lastDay;
  DayNo dateDay = firstDay;
  CalendarDate date = CalendarDateOf(firstDay);
  for (;;) {
    const std::int64_t next = them ? std::min(you.Next(), them->Next()) : you.Next();
    if (next > last) break;
    const DayNo day = static_cast<DayNo>(next);
    const CycleSet yours = you.Take(next);
    const CycleSet theirs = them ? them->Take(next) : CycleSet{};
    // Stepping the date between critical days is cheaper than converting.
    while (dateDay < day) {
      StepDate(date);
      ++dateDay;
    }
    if (!yours.Empty()) list.days.push_back({day, date, Person::You, yours, KindOf(yours)});
    if (!theirs.Empty()) list.days.push_back({day, date, Person::Them, theirs, KindOf(theirs)});
    const CycleSet both = yours & theirs;
    if (!both.Empty()) list.shared.push_back({day, date, both});
  }
  return list;
}

std::optional<DayRange> CriticalDayRange(CalendarDate today, std::optional<CalendarDate> from,
                                         std::int32_t days) {
  DayRange range;
  if (from) {
    range = {DayNumber(from->year, from->month, from->day), days};
  } else {
    const ChartWindow window = ComputeChartWindow(today.year, today.month, today.day);
    range = {window.FirstDay, window.DayCount};
  }
  if (range.first + static_cast<std::int64_t>(range.count) - 1 > DayNumber(9999, 12, 31))
    return std::nullopt;
  return range;
}

namespace {

std::string CycleDigits(CycleSet cycles) {
  std::string digits;
  for (std::uint32_t k = 1; k <= 3; ++k)
    if (cycles.Has(k)) digits += static_cast<char>('0' + k);
  return digits;
}

// 128 bits of the digest are plenty to keep a file's events apart.
std::string UidOf(const std::string& what) {
  return Sha256Hex("oscivant critical day\n" + what).substr(0, 32) + "@oscivant.org";
}

}  // namespace

std::string CriticalDayUid(DayNo birthDay, DayNo day, CycleSet cycles, bool secondOfTwins) {
  std::string what = "born " + IsoDateText(CalendarDateOf(birthDay)) + "\nday " +
                     IsoDateText(CalendarDateOf(day)) + "\ncycles " + CycleDigits(cycles);
  if (secondOfTwins) what += "\nsecond";
  return UidOf(what);
}

std::string SharedCriticalDayUid(DayNo birthDayA, DayNo birthDayB, DayNo day, CycleSet cycles) {
  const DayNo first = std::min(birthDayA, birthDayB);
  const DayNo second = std::max(birthDayA, birthDayB);
  return UidOf("shared\nborn " + IsoDateText(CalendarDateOf(first)) + " and " +
               IsoDateText(CalendarDateOf(second)) + "\nday " + IsoDateText(CalendarDateOf(day)) +
               "\ncycles " + CycleDigits(cycles));
}

}  // namespace oscivant
