// Test doubles for the Calculate command: a window that records every call
// the command makes, in order, as text, and the drawing stages it hands out.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/calculate.h"
#include "calc/clock.h"
#include "chart/chart_canvas.h"

namespace oscivant::tests {

inline std::string_view ItemName(CompatibilityItem item) { return EntryOf(item).name; }

inline std::string_view PersonName(Person person) { return person == Person::You ? "You" : "Them"; }

inline std::string_view ModeName(ChartMode mode) {
  switch (mode) {
    case ChartMode::YourCycles:
      return "YourCycles";
    case ChartMode::TheirCycles:
      return "TheirCycles";
    case ChartMode::OneCycle:
      return "OneCycle";
  }
  return "?";
}

// The calls go into the log shared with the view, so the order of drawing
// against the other window operations shows; the arguments are kept whole.
class RecordingChartStages final : public ChartStages {
 public:
  struct Background {
    std::int32_t width;
    std::int32_t height;
    ChartWindow window;
    ChartMode mode;
  };
  struct Curves {
    std::int32_t width;
    std::int32_t height;
    ChartWindow window;
    DayNo birthDayYour;
    DayNo birthDayTheir;
    ChartMode mode;
    std::uint32_t cycle;
  };

  explicit RecordingChartStages(std::vector<std::string>& log) : log_(log) {}

  void DrawChartBackground(std::int32_t chartWidth, std::int32_t chartHeight,
                           const ChartWindow& window, ChartMode mode) override {
    backgrounds.push_back({chartWidth, chartHeight, window, mode});
    log_.push_back("DrawChartBackground " + std::string(ModeName(mode)));
  }
  void DrawCycleCurves(std::int32_t chartWidth, std::int32_t chartHeight, const ChartWindow& window,
                       DayNo birthDayYour, DayNo birthDayTheir, ChartMode mode,
                       std::uint32_t cycle) override {
    curves.push_back({chartWidth, chartHeight, window, birthDayYour, birthDayTheir, mode, cycle});
    log_.push_back("DrawCycleCurves " + std::string(ModeName(mode)));
  }

  std::vector<Background> backgrounds;
  std::vector<Curves> curves;

 private:
  std::vector<std::string>& log_;
};

// Holds what a real window would show, so a test can see both the calls
// and what they left on screen. Getters are logged too: a refused run may
// read nothing beyond the two texts.
class RecordingView final : public CalculateView {
 public:
  // Starts as the window does: initial texts, "your cycles" checked.
  RecordingView() : stages(log) {}
  RecordingView(std::string your, std::string their) : RecordingView() {
    textYour = std::move(your);
    textTheir = std::move(their);
  }

  std::string BirthDateText(Person person) const override {
    log.push_back("BirthDateText " + std::string(PersonName(person)));
    return person == Person::You ? textYour : textTheir;
  }
  void FocusBirthDate(Person person) override {
    log.push_back("FocusBirthDate " + std::string(PersonName(person)));
    focus = person;
  }
  void ShowErrorDialog(std::string_view caption, std::string_view text) override {
    log.push_back("ShowErrorDialog " + std::string(caption) + " | " + std::string(text));
    ++dialogs;
  }
  bool BiorhythmYourChecked() const override {
    log.push_back("BiorhythmYourChecked");
    return yourChecked;
  }
  bool BiorhythmTheirChecked() const override {
    log.push_back("BiorhythmTheirChecked");
    return theirChecked;
  }
  std::uint32_t SelectedCycle() const override {
    log.push_back("SelectedCycle");
    return selectedCycle;
  }
  std::int32_t ChartWidth() const override {
    log.push_back("ChartWidth");
    return chartWidth;
  }
  std::int32_t ChartHeight() const override {
    log.push_back("ChartHeight");
    return chartHeight;
  }
  void SetTitle(std::string_view text) override {
    log.push_back("SetTitle " + std::string(text));
    title = text;
  }
  ChartStages& Chart() override {
    log.push_back("Chart");
    return stages;
  }
  void ShowPercentLabel(CompatibilityItem item, std::int32_t percent) override {
    const std::string caption = PercentLabelText(percent);
    log.push_back("ShowPercentLabel " + std::string(ItemName(item)) + " " + caption);
    labels[item] = caption;
  }
  void ShowBar(CompatibilityItem item, std::int32_t width) override {
    log.push_back("ShowBar " + std::string(ItemName(item)) + " " + std::to_string(width));
    bars[item] = width;
  }

  // Inputs.
  std::string textYour = "dd/mm/yyyy";
  std::string textTheir = "dd/mm/yyyy";
  bool yourChecked = true;
  bool theirChecked = false;
  std::uint32_t selectedCycle = 1;
  std::int32_t chartWidth = kChartSize.width;
  std::int32_t chartHeight = kChartSize.height;

  // What the window shows; a label or bar is visible once it has an entry.
  std::string title = "Biorhythm charts.";
  std::optional<Person> focus;
  int dialogs = 0;
  std::map<CompatibilityItem, std::string> labels;
  std::map<CompatibilityItem, std::int32_t> bars;

  mutable std::vector<std::string> log;
  RecordingChartStages stages;
};

}  // namespace oscivant::tests
