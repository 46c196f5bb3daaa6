// Test doubles for the Calculate command: a clock that tests move by hand
// and a view that records what the command did to the window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculate.h"
#include "calc/clock.h"

namespace oscivant::testing_support {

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

class RecordingStages final : public ChartStages {
 public:
  void DrawChartBackground(std::int32_t, std::int32_t, const ChartWindow& window,
                           ChartMode) override {
    backgrounds.push_back(window);
  }
  void DrawCycleCurves(std::int32_t, std::int32_t, const ChartWindow& window, DayNo, DayNo,
                       ChartMode, std::uint32_t) override {
    curves.push_back(window);
  }
  std::vector<ChartWindow> backgrounds;
  std::vector<ChartWindow> curves;
};

class FakeView final : public CalculateView {
 public:
  FakeView(std::string your, std::string their)
      : your_(std::move(your)), their_(std::move(their)) {}

  std::string BirthDateText(Person person) const override {
    return person == Person::You ? your_ : their_;
  }
  void FocusBirthDate(Person person) override { focus = person; }
  void ShowErrorDialog(std::string_view, std::string_view) override { ++dialogs; }
  bool BiorhythmYourChecked() const override { return true; }
  bool BiorhythmTheirChecked() const override { return false; }
  std::uint32_t SelectedCycle() const override { return 1; }
  std::int32_t ChartWidth() const override { return 800; }
  std::int32_t ChartHeight() const override { return 350; }
  void SetTitle(std::string_view text) override { title = std::string(text); }
  ChartStages& Chart() override { return stages; }
  void ShowPercentLabel(CompatibilityItem, std::string_view) override {}
  void ShowBar(CompatibilityItem, std::int32_t) override {}

  std::optional<Person> focus;
  int dialogs = 0;
  std::string title;
  RecordingStages stages;

 private:
  std::string your_;
  std::string their_;
};

}  // namespace oscivant::testing_support
