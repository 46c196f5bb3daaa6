// Today's local date, behind an interface so tests can fix the day.
#pragma once

#include "calc/calendar.h"

namespace oscivant {

class Clock {
 public:
  virtual ~Clock() = default;
  // Date part of the local time; read afresh on every call.
  virtual CalendarDate Today() const = 0;
};

class SystemClock final : public Clock {
 public:
  CalendarDate Today() const override;
};

// A clock stuck on one day: a chart made for a chosen date, and tests.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(CalendarDate today = {}) : today_(today) {}
  CalendarDate Today() const override { return today_; }
  void Set(CalendarDate today) { today_ = today; }

 private:
  CalendarDate today_;
};

// The process-wide clock used where no clock is handed in.
const Clock& DefaultClock();

}  // namespace oscivant
