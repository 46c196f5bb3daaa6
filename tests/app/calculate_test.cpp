// The Calculate button on the real window: refusals, completed runs and
// the chart modes chosen with the radio buttons.
#include "calc/calculate.h"

#include <QRadioButton>

#include "app/shape_box.h"
#include "chart/chart_drawing.h"
#include "chart/qimage_canvas.h"
#include "window_fixture.h"

namespace oscivant::tests {
namespace {

// Everything a completed run writes, to tell whether a later click changed it.
struct Shown {
  QString title;
  QImage chart;
  QStringList labels;
  QList<int> barWidths;
  // Four labels first, then four bars, as Snapshot() appends them, so a mismatch at index 5 means
  // the second bar.
  QList<bool> hidden;

  // The defaulted comparison covers all the members, so a field added here takes part in the
  // tests' checks without further work, provided Snapshot() fills it.
  friend bool operator==(const Shown&, const Shown&) = default;
};

class CalculateTest : public MainWindowTest {
 protected:
  // Reads the state from the live widgets and the window's image, so two snapshots taken around a
  // click show whether that click changed anything listed in Shown.
  Shown Snapshot() {
    Shown s;
    s.title = ui().stTitle->text();
    // copy() gives the snapshot its own pixels, which a later run drawing into the window's image
    // cannot alter.
    s.chart = window_->chartImage().copy();
    for (QLabel* l : Labels()) {
      s.labels << l->text();
      s.hidden << l->isHidden();
    }
    for (ShapeBox* b : Bars()) {
      s.barWidths << b->width();
      s.hidden << b->isHidden();
    }
    return s;
  }
  // The order must match Bars(): the tests pair a label with its bar and its expected value by
  // index.
  std::vector<QLabel*> Labels() {
    return {ui().laPhysical, ui().laIntellectual, ui().laEmotional, ui().laAverage};
  }
  std::vector<ShapeBox*> Bars() {
    return {ui().shPhysical, ui().shIntellectual, ui().shEmotional, ui().shAverage};
  }
  // Does not look at the outcome. A refused date leaves an entry in dialogs_.shown, which callers
  // check themselves.
  void Run(const QString& your, const QString& their) {
    Type(ui().edBirthDateYour, your);
    Type(ui().edBirthDateTheir, their);
    ClickCalculate();
  }
  // The chart as the chart library draws it for the fixed day.
  static QImage ExpectedChart(const char* your, const char* their, ChartMode mode,
                              std::uint32_t cycle) {
    QImageCanvas canvas(800, 350);
    CanvasChartStages stages(canvas);
    // Uses kFixedToday, not clock_, so the result is no reference for a window whose clock a test
    // has moved.
    const ChartWindow w = ComputeChartWindow(kFixedToday.year, kFixedToday.month, kFixedToday.day);
    // Cuts dd/mm/yyyy at fixed positions: "20/06/1985" gives year 1985, month 6, day 20. There is
    // no validation, so pass two-digit days and months.
    auto day = [](const char* t) {
      const std::string s(t);
      return DayNumber(static_cast<std::uint16_t>(std::stoi(s.substr(6, 4))),
                       static_cast<std::uint16_t>(std::stoi(s.substr(3, 2))),
                       static_cast<std::uint16_t>(std::stoi(s.substr(0, 2))));
    };
    // The background must come before the curves, which are drawn on top of it; the comparison
    // with the window is pixel for pixel.
    stages.DrawChartBackground(800, 350, w, mode);
    stages.DrawCycleCurves(800, 350, w, day(your), day(their), mode, cycle);
    return canvas.Image().copy();
  }
};

TEST_F(CalculateTest, AtStartTheDateIsRefusedAndNothingElseChanges) {
  const Shown before = Snapshot();
  // Starting with the focus on the button makes its move to the edit box observable.
  ui().btCalculate->setFocus();
  ClickCalculate();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_TRUE(dialogs_.shown[0].error);
  EXPECT_EQ(dialogs_.shown[0].title, "Date error");
  EXPECT_EQ(dialogs_.shown[0].text, "Birthdate specified is not valid!");
  // The focus has moved before the dialog opens.
  EXPECT_EQ(dialogs_.shown[0].focusWhenShown, ui().edBirthDateYour);
  EXPECT_EQ(QApplication::focusWidget(), ui().edBirthDateYour);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(ui().stTitle->text(), "Biorhythm charts.");
}

// When both dates are bad, yours wins the focus. The rows refuse a day that does not exist,
// letters, missing leading zeros and a date after the fixed day.
TEST_F(CalculateTest, TheFirstRefusedDateGetsTheFocus) {
  const struct {
    const char* name;
    const char* your;
    const char* their;
    bool theirGetsFocus;
  } rows[] = {
      {"both refused", "31/02/1990", "xx/01/1990", false},
      {"only theirs refused", "01/01/1990", "1/1/1990", true},
      {"theirs in the future", "01/01/1990", "01/01/2026", true},
      {"yours refused, theirs fine", "32/01/1990", "01/01/1990", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The list of dialogs grows across rows; without clearing it the size check would fail from
    // the second row on.
    dialogs_.shown.clear();
    ui().btCalculate->setFocus();
    Run(row.your, row.their);
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].title, "Date error");
    QWidget* expected = row.theirGetsFocus ? ui().edBirthDateTheir : ui().edBirthDateYour;
    EXPECT_EQ(dialogs_.shown[0].focusWhenShown, expected);
    EXPECT_EQ(QApplication::focusWidget(), expected);
    EXPECT_EQ(ui().stTitle->text(), "Biorhythm charts.");
    // No row completes a run, so the average bar stays hidden through the whole loop.
    EXPECT_TRUE(ui().shAverage->isHidden());
  }
}

TEST_F(CalculateTest, ACompletedRunShowsTitleChartPercentagesAndBars) {
  // One day apart: 99, 100, 99, average 99.
  Run("01/01/1990", "02/01/1990");
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(ui().stTitle->text(), "Biorhythm chart from August to October 2025: Your cycles.");
  // The title label grows with its text.
  EXPECT_GE(ui().stTitle->width(), ui().stTitle->sizeHint().width());
  const QStringList labels{"99%", "100%", "99%", "99%"};
  // A full bar is 250 pixels. 99% of that is 247.5 and 248 is expected, so cutting off the
  // fraction would fail here.
  const QList<int> widths{248, 250, 248, 248};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Labels()[i]->text(), labels[i]);
    EXPECT_TRUE(Labels()[i]->isVisible());
    EXPECT_EQ(Bars()[i]->width(), widths[i]);
    EXPECT_EQ(Bars()[i]->height(), 24);
    EXPECT_EQ(Bars()[i]->x(), 840);
    EXPECT_TRUE(Bars()[i]->isVisible());
  }

  const QImage& chart = window_->chartImage();
  // The axis row left of the first day, the today marker above every curve,
  // and the empty corners.
  EXPECT_EQ(chart.pixel(30, 150), qRgb(0, 0, 0));
  // Day n of the first month lies at x = 35 + 8n, so the 15th is at 155. The next check finds the
  // column of the 14th, 147, still white.
  EXPECT_EQ(chart.pixel(35 + 8 * 15, 12), qRgb(255, 0, 255));
  EXPECT_EQ(chart.pixel(35 + 8 * 14, 12), qRgb(255, 255, 255));
  EXPECT_EQ(chart.pixel(5, 5), qRgb(255, 255, 255));
  EXPECT_EQ(chart.pixel(795, 345), qRgb(255, 255, 255));
  // Both sides come from the same drawing code, so a mistake in that code would pass here; the
  // fixed pixels above are what would catch it.
  EXPECT_EQ(chart, ExpectedChart("01/01/1990", "02/01/1990", ChartMode::YourCycles, 0));
  // And the image control shows that very chart.
  EXPECT_EQ(ui().imCharts->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
            chart.convertToFormat(QImage::Format_RGB32));
  // Screen readers hear the percentage with each bar.
  EXPECT_EQ(ui().shPhysical->accessibleName(), "Physical compatibility 99%");
  EXPECT_EQ(ui().shIntellectual->accessibleDescription(), "Intellectual compatibility 100%");
}

TEST_F(CalculateTest, BarsLeaveTheRestOfTheirWhiteFrameVisible) {
  // Fourteen days is half of the 28-day emotional cycle, hence 0%. Such a bar counts as shown with
  // width 0, not as hidden.
  Run("01/01/1990", "15/01/1990");  // 14 days: 33, 24, 0, average 19
  EXPECT_EQ(ui().laEmotional->text(), "0%");
  EXPECT_TRUE(ui().shEmotional->isVisible());
  EXPECT_EQ(ui().shEmotional->width(), 0);
  const QImage client = window_->centralWidget()->grab().toImage();
  const int physicalWidth = ui().shPhysical->width();
  EXPECT_EQ(client.pixelColor(840 + physicalWidth / 2, 140), QColor(0, 128, 0));
  EXPECT_EQ(client.pixelColor(840 + physicalWidth + 5, 140), QColor(255, 255, 255));
  // The frame spans the 250 pixels from 840, so 1089 is its last column.
  EXPECT_EQ(client.pixelColor(1089, 140), QColor(0, 0, 0));  // the frame's outline
  EXPECT_EQ(client.pixelColor(900, 284), QColor(255, 255, 255));
}

TEST_F(CalculateTest, ARefusalAfterACompletedRunKeepsWhatIsShown) {
  Run("01/01/1990", "08/01/1990");
  ASSERT_TRUE(dialogs_.shown.empty());
  const Shown completed = Snapshot();
  // Month 13: the text would be a date only if read month first.
  Type(ui().edBirthDateTheir, "08/13/1990");
  ClickCalculate();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(Snapshot(), completed);
  EXPECT_EQ(QApplication::focusWidget(), ui().edBirthDateTheir);
}

TEST_F(CalculateTest, ChartModeFollowsTheRadioButtonsAtTheNextCalculate) {
  Run("01/01/1990", "20/06/1985");
  // Taken before any radio button is clicked, as the baseline for both the unchanged display and
  // the later change of mode.
  const Shown yours = Snapshot();

  Click(ui().rbIntellectual);
  ASSERT_TRUE(ui().rbIntellectual->isChecked());
  EXPECT_EQ(window_->selectedCycle(), 2u);
  Click(ui().rbBiorhythmTheir);
  ASSERT_TRUE(ui().rbBiorhythmTheir->isChecked());
  // Choosing a whole-chart mode leaves the cycle at 2, yet the chart expected below is drawn with
  // cycle 0: in this mode the cycle must not influence the picture.
  EXPECT_EQ(window_->selectedCycle(), 2u);
  // No redraw until Calculate.
  EXPECT_EQ(Snapshot(), yours);

  ClickCalculate();
  EXPECT_EQ(ui().stTitle->text(), "Biorhythm chart from August to October 2025: Their cycles.");
  EXPECT_EQ(window_->chartImage(),
            ExpectedChart("01/01/1990", "20/06/1985", ChartMode::TheirCycles, 0));
  // Needs two different birth dates; with equal ones both modes would have the same curves to
  // draw.
  EXPECT_NE(window_->chartImage(), yours.chart);
  // The mode changes the chart, never the percentages.
  EXPECT_EQ(Snapshot().labels, yours.labels);
  EXPECT_EQ(Snapshot().barWidths, yours.barWidths);
}

TEST_F(CalculateTest, SingleCycleButtonsChooseTheComparedCycle) {
  const struct {
    const char* button;
    std::uint32_t cycle;
    const char* suffix;
  } rows[] = {
      {"rbPhysical", 1, ": Physical cycle."},
      {"rbIntellectual", 2, ": Intellectual cycle."},
      {"rbEmotional", 3, ": Emotional cycle."},
  };
  // Typed once for all rows, since a completed run leaves the edit boxes usable for the next
  // click.
  Type(ui().edBirthDateYour, "01/01/1990");
  Type(ui().edBirthDateTheir, "20/06/1985");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.button);
    // Looked up by object name, so renaming a button in the form fails here at run time and not
    // when compiling.
    auto* button = window_->findChild<QRadioButton*>(row.button);
    ASSERT_NE(button, nullptr);
    Click(button);
    EXPECT_EQ(window_->selectedCycle(), row.cycle);
    ClickCalculate();
    EXPECT_EQ(ui().stTitle->text(),
              QString("Biorhythm chart from August to October 2025") + row.suffix);
    EXPECT_EQ(window_->chartImage(),
              ExpectedChart("01/01/1990", "20/06/1985", ChartMode::OneCycle, row.cycle));
  }
  // Leaving the single-cycle buttons keeps the last choice.
  Click(ui().rbBiorhythmYour);
  // 3 is the cycle of the last row, so reordering the rows changes this value.
  EXPECT_EQ(window_->selectedCycle(), 3u);
}

TEST_F(CalculateTest, ANewDayMovesTheChartWindowAndTheTitle) {
  Run("01/01/1990", "01/01/1990");
  // The window reads the new day at the next Calculate. November to January crosses a year, so the
  // title names both years.
  clock_.Set({2025, 11, 30});
  ClickCalculate();
  EXPECT_EQ(ui().stTitle->text(),
            "Biorhythm chart from November 2025 to January 2026: Your cycles.");
  const QImage& chart = window_->chartImage();
  // The 30th lies at 35 + 240 = 275. The old marker's column, 155, must be white again, which
  // shows that the earlier chart was cleared.
  EXPECT_EQ(chart.pixel(35 + 8 * 30, 12), qRgb(255, 0, 255));
  EXPECT_EQ(chart.pixel(35 + 8 * 15, 12), qRgb(255, 255, 255));
  // Equal birth dates are zero days apart, so all four percentages are 100 and the bars fill their
  // 250 pixels, whatever the current day.
  for (QLabel* l : Labels()) EXPECT_EQ(l->text(), "100%");
  for (ShapeBox* b : Bars()) EXPECT_EQ(b->width(), 250);
}

}  // namespace
}  // namespace oscivant::tests
