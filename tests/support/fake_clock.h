// A clock that tests move by hand, counting its reads.
#pragma once

#include <cstddef>
#include <vector>

#include "calc/clock.h"

namespace oscivant::tests {

// Today is whatever the test last set; every read is counted. When a
// sequence is queued, each read takes the next date of it (the last one
// repeats), which lets a test move the date between reads of one run.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(CalendarDate today) : dates_{today} {}

  void Set(CalendarDate today) {
    dates_ = {today};
    next_ = 0;
  }
  void Queue(std::vector<CalendarDate> dates) {
    dates_ = std::move(dates);
    next_ = 0;
  }
  CalendarDate Today() const override {
    ++reads_;
    const CalendarDate today = dates_[next_];
    if (next_ + 1 < dates_.size()) ++next_;
    return today;
  }
  int Reads() const { return reads_; }

 private:
  std::vector<CalendarDate> dates_;
  mutable std::size_t next_ = 0;
  mutable int reads_ = 0;
};

}  // namespace oscivant::tests
