// The whole Calculate command on a fake window and the real drawing stages.
// Input: one byte of radio buttons (bit 0 "your", bit 1 "their") and the
// look (bit 6 the colour-blind palette, bit 7 patterns), one byte
// of the selected cycle, four bytes of today, then the user's text up to a
// '\n' and the partner's text as the rest.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "calc/birth_date.h"
#include "calc/calculate.h"
#include "chart/chart_canvas.h"
#include "chart/chart_drawing.h"
#include "chart/chart_look.h"
#include "fuzz/fuzz_input.h"

namespace {

using namespace oscivant;

// Runs CalculateCommand on dates and button states taken from the input and aborts when a property
// fails. The fake window answers the command's questions and records what it is told to show, so a
// wrong order of calls fails at the call itself. Its chart stages draw on a canvas that paints
// nothing and tests positions, colours and sizes instead. Afterwards the entry point compares the
// recorded counts with the returned run: a refused date may leave just a focus and one dialog,
// while two accepted dates need the complete display.
constexpr std::int32_t kWidth = kChartSize.width;
constexpr std::int32_t kHeight = kChartSize.height;

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
  }
}

bool OnChart(std::int32_t x, std::int32_t y) {
  return x >= 0 && x < kWidth && y >= 0 && y < kHeight;
}

// A colour of the look's palette.
bool KnownColor(const Palette& p, Color c) {
  // Index 0 of cycles and persons is left out, so drawing with a colour found just there counts as
  // a failure.
  for (Color known : {p.background, p.axis, p.ticks, p.marker, p.caption, p.cycles[1], p.cycles[2],
                      p.cycles[3], p.persons[1], p.persons[2]}) {
    if (c == known) return true;
  }
  return false;
}

// Checks every coordinate as it is drawn.
class CheckingCanvas final : public ChartCanvas {
 public:
  explicit CheckingCanvas(const Palette& palette) : palette_(palette) {}
  void SetPenWidth(std::int32_t width) override { Check(width == 1 || width == 2, "pen width"); }
  void SetPenColor(Color color) override { Check(KnownColor(palette_, color), "pen colour"); }
  void SetFillColor(Color color) override { Check(KnownColor(palette_, color), "fill colour"); }
  void SetFontColor(Color color) override { Check(KnownColor(palette_, color), "font colour"); }
  void SetTextSize(std::int32_t pixels) override { Check(pixels >= 0, "text size"); }
  void DrawRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    // Right and bottom edges are exclusive.
    Check(OnChart(x1, y1) && x2 > x1 && x2 <= kWidth && y2 > y1 && y2 <= kHeight,
          "rectangle on chart");
    ++operations;
  }
  void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    Check(OnChart(x1, y1) && OnChart(x2, y2), "line on chart");
    ++operations;
  }
  void MovePenTo(std::int32_t x, std::int32_t y) override {
    Check(OnChart(x, y), "pen moved on chart");
    ++operations;
  }
  void DrawLineTo(std::int32_t x, std::int32_t y) override {
    Check(OnChart(x, y), "line end on chart");
    ++operations;
  }
  void DrawTextAt(std::int32_t x, std::int32_t y, std::string_view text) override {
    Check(OnChart(x, y) && !text.empty(), "text on chart");
    ++operations;
  }
  // Counts shapes, texts and pen moves but not the setters, so a refused run's zero shows that
  // nothing was placed on the chart, not that no colour was set.
  int operations = 0;

 private:
  // A reference, not a copy: the palette has to outlive the canvas. Here it belongs to the look of
  // the FuzzView that also holds the canvas.
  const Palette& palette_;
};

class FuzzView final : public CalculateView {
 public:
  // The look and the radio buttons share one byte: 193 is 128 + 64 + 1, which gives patterns, the
  // colour-blind palette and "your" checked.
  FuzzView(std::string your, std::string their, std::uint8_t buttons, std::uint32_t cycle)
      : look(LookOf(buttons & 64 ? kColourBlindPalette : kStandardPalette, buttons & 128)),
        canvas(look.palette),
        stages(canvas, LegendAtFixedOffsets(), look),
        your_(std::move(your)),
        their_(std::move(their)),
        buttons_(buttons),
        cycle_(cycle) {}

  std::string BirthDateText(Person person) const override {
    return person == Person::You ? your_ : their_;
  }
  // The focus has to move before the dialog appears, and a second call fails because focus is
  // already set.
  void FocusBirthDate(Person person) override {
    Check(!focus && dialogs == 0, "focus moved once, before the dialog");
    focus = person;
  }
  void ShowErrorDialog(std::string_view caption, std::string_view text) override {
    Check(caption == kDateErrorCaption && text == kDateErrorText, "dialog texts");
    ++dialogs;
  }
  // The two bits are independent, so the command also meets both buttons checked and neither
  // checked.
  bool BiorhythmYourChecked() const override { return buttons_ & 1; }
  bool BiorhythmTheirChecked() const override { return buttons_ & 2; }
  std::uint32_t SelectedCycle() const override { return cycle_; }
  std::int32_t ChartWidth() const override { return kWidth; }
  std::int32_t ChartHeight() const override { return kHeight; }
  void SetTitle(std::string_view text) override {
    Check(!title, "title set once");
    title = std::string(text);
  }
  ChartStages& Chart() override { return stages; }
  // The item's value must equal the number of labels shown so far, so the items have to arrive as
  // 0, 1, 2, 3; a repeated or skipped one fails. No label may follow the first bar.
  void ShowPercentLabel(CompatibilityItem item, std::int32_t percent) override {
    Check(static_cast<int>(item) == labels && bars == 0, "labels in display order");
    Check(percent >= 0 && percent <= 100, "label 0%..100%");
    ++labels;
  }
  void ShowBar(CompatibilityItem item, std::int32_t width) override {
    Check(labels == 4 && static_cast<int>(item) == bars, "bars after labels, in order");
    Check(width >= 0 && width <= 250, "bar width 0..250");
    ++bars;
  }

  // Members are initialised in the order of their declaration: canvas binds to look.palette and
  // stages is given both, so look has to stay first and canvas before stages.
  ChartLook look;
  CheckingCanvas canvas;
  CanvasChartStages stages;
  std::optional<Person> focus;
  int dialogs = 0;
  std::optional<std::string> title;
  int labels = 0;
  int bars = 0;

 private:
  std::string your_;
  std::string their_;
  std::uint8_t buttons_;
  std::uint32_t cycle_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::InputReader input(data, size);
  const std::uint8_t buttons = input.Byte();
  // The remainder is taken before the addition, so every byte gives a cycle from 1 to 3: 0 gives
  // 1, 2 gives 3 and 255 gives 1.
  const std::uint32_t cycle = 1 + input.Byte() % 3;
  const CalendarDate today = input.Today();
  const std::string your(input.Line());
  const std::string their(input.Rest());

  FuzzView view(your, their, buttons, cycle);
  const FixedClock clock(today);
  const std::optional<CalculationRun> run = CalculateCommand(view, clock);

  // Each text is judged again outside the command, which tells the checks below which of the two
  // outcomes to demand.
  const bool yourOk = IsValidBirthDate(your, FixedClock(today));
  const bool theirOk = IsValidBirthDate(their, FixedClock(today));
  if (!yourOk || !theirOk) {
    Check(!run, "a refused date ends the run");
    Check(view.dialogs == 1, "one dialog");
    // When both dates are refused the user's comes first, so the focus must be on You; it is on
    // Them just when the user's own date is accepted.
    Check(view.focus == (yourOk ? Person::Them : Person::You), "focus on the first refused date");
    Check(!view.title && view.labels == 0 && view.bars == 0 && view.canvas.operations == 0,
          "nothing else changed");
    return 0;
  }

  Check(run.has_value(), "two accepted dates complete the run");
  Check(view.dialogs == 0 && !view.focus, "no dialog, no focus");
  Check(view.labels == 4 && view.bars == 4, "four labels and four bars");
  Check(view.canvas.operations > 0, "something drawn");
  const ChartWindow& w = run->Window;
  Check(w.FirstYear == today.year && w.FirstMonth == today.month, "window starts this month");
  Check(w.TodayIndex == today.day && w.TodayIndex < w.MonthStarts[1], "today in first month");
  // The shortest window starts in February of a common year, 28 + 31 + 30 = 89 days with months
  // starting at 1, 29 and 60; July to September gives 31 + 31 + 30 = 92.
  Check(w.DayCount >= 89 && w.DayCount <= 92, "three months of days");
  Check(w.MonthStarts[0] == 1 && w.MonthStarts[1] < w.MonthStarts[2] &&
            w.MonthStarts[2] <= w.DayCount,
        "month starts ordered");
  Check(view.title && *view.title == run->Title &&
            run->Title.starts_with("Biorhythm chart from ") && run->Title.ends_with("."),
        "title shown");
  const CompatibilityResult& c = run->Compatibility;
  Check(c.Average == (c.Physical + c.Intellectual + c.Emotional) / 3, "average of three");
  // Worked out afresh from the run's own birth days, the partner's first, so a result that belongs
  // to other dates fails here.
  Check(c == PartnerCompatibility(run->BirthDayTheir, run->BirthDayYour), "order of persons");
  return 0;
}
