// The chart's days on the real window, offscreen: the day under the pointer
// and the day read from the keyboard against oscivant-chart's numbers for
// the same inputs and day, and charts of other months against
// oscivant-chart --today.
#include "app/chart_days.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <cmath>
#include <functional>
#include <set>

#include "app/accessibility.h"
#include "app/chart_commands.h"
#include "app/critical_days_dialog.h"
#include "app/translator.h"
#include "chart/chart_drawing.h"
#include "program_run.h"
#include "window_fixture.h"

namespace oscivant::tests {
namespace {

Finished RunChart(const QStringList& arguments) {
  return RunProgram(QStringLiteral(OSCIVANT_CHART_EXE), arguments, 20000);
}

// Takes the plot's origin and step from PlotGeometry, so the pointer positions follow the drawing
// if its layout changes. Indexes count from 1 for the first day of the chart's three months, as
// everywhere in these tests.
std::int32_t XOf(std::int32_t index) {
  const PlotGeometry g;
  return DayX(index, g.DayOriginX, g.DayStepX);
}

// English's long date in the desktop's region (August 15 or 15 August).
QString EnglishDate(const QDate& date) {
  // The language is fixed to English but the territory is the machine's own, so the expected text
  // has the day and month in the order that region uses.
  return QLocale(QLocale::English, QLocale::system().territory())
      .toString(date, QLocale::LongFormat);
}

QString IsoText(CalendarDate date) { return QString::fromStdString(IsoDateText(date)); }

// What oscivant-chart says of a chart: each curve's value per day, and the
// critical days (person key, ISO date, cycle name).
struct CommandDays {
  struct Curve {
    QString person, cycle;
    std::vector<double> values;
  };
  // The order matters: the curves stay as the JSON lists them, and a spoken sentence is compared
  // with them position by position.
  std::vector<Curve> curves;
  std::set<std::tuple<QString, QString, QString>> critical;
};
// Runs the command twice for the same dates and day: once for the curves of one chart, once for
// the critical days. The second run gets no --chart, so each lookup in the result must name the
// person as well as the date and cycle. A failed run is reported with EXPECT, because gtest's
// ASSERT macros cannot be used in a function that returns a value.
CommandDays AskCommand(const QString& you, const QString& them, const QString& chart,
                       CalendarDate day) {
  const QStringList common{"--you", you, "--them", them, "--today", IsoText(day)};
  CommandDays days;
  const Finished json = RunChart(QStringList(common) << "--chart" << chart << "--json");
  EXPECT_EQ(json.status, 0);
  for (const QJsonValue curve : QJsonDocument::fromJson(json.out)["curves"].toArray()) {
    CommandDays::Curve c{curve["person"].toString(), curve["cycle"].toString(), {}};
    for (const QJsonValue v : curve["values"].toArray()) c.values.push_back(v.toDouble());
    days.curves.push_back(c);
  }
  const Finished critical = RunChart(QStringList(common) << "--critical"
                                                         << "--json");
  EXPECT_EQ(critical.status, 0);
  for (const QJsonValue entry : QJsonDocument::fromJson(critical.out)["critical_days"].toArray()) {
    // One entry may name several cycles. A day critical for Physical and Emotional becomes two
    // tuples, so a single cycle can be looked up on its own.
    for (const QJsonValue cycle : entry["cycles"].toArray())
      days.critical.insert(
          {entry["person"].toString(), entry["date"].toString(), cycle.toString()});
  }
  return days;
}

// A day's sentence taken apart: the date, then each curve's person, cycle,
// percentage and critical mark, in order.
struct ReadCurve {
  QString person, cycle;
  int percent;
  bool critical;
};
struct ReadSentence {
  QString date;
  std::vector<ReadCurve> curves;
};
// Splits at the first ". ": the date stands before it, the curves after it. Text the pattern does
// not match adds no curve, so a misspelt entry shows up later as a wrong number of curves.
ReadSentence Parse(const QString& text) {
  // The groups are person, cycle, sign, digits and critical mark. The minus is U+2212; an ASCII
  // hyphen would stop the entry from matching. The names are the English ones, so the window must
  // run in English.
  static const QRegularExpression curve(QStringLiteral(
      "(You|Them), (Physical|Intellectual|Emotional): ([+\u2212]?)([0-9]+)%(, critical day)?"));
  ReadSentence sentence;
  const qsizetype dot = text.indexOf(QStringLiteral(". "));
  sentence.date = text.left(dot);
  EXPECT_TRUE(text.endsWith(QLatin1Char('.'))) << text.toStdString();
  for (const auto& m : curve.globalMatch(text.mid(dot))) {
    const int magnitude = m.captured(4).toInt();
    const int percent = m.captured(3) == QStringLiteral("\u2212") ? -magnitude : magnitude;
    // Both directions are checked: "+5%" needs its sign, and zero must have none. A value of 0.004
    // rounds to 0 and so has to read "0%", not "+0%".
    EXPECT_EQ(m.captured(3).isEmpty(), magnitude == 0) << "a sign on every non-zero value";
    sentence.curves.push_back({m.captured(1), m.captured(2), percent, !m.captured(5).isEmpty()});
  }
  return sentence;
}

// The sentence of day index i against the command's numbers for that day.
void ExpectDayAsCommandSays(const QString& text, const CommandDays& command, CalendarDate first,
                            std::int32_t index) {
  SCOPED_TRACE("day index " + std::to_string(index) + ": " + text.toStdString());
  // Index 1 is first itself, so with 1 August 2025 as first, index 15 is 15 August.
  const QDate date = QDate(first.year, first.month, first.day).addDays(index - 1);
  const ReadSentence sentence = Parse(text);
  EXPECT_EQ(sentence.date, EnglishDate(date));
  EXPECT_TRUE(sentence.date.startsWith(QLocale(QLocale::English).dayName(date.dayOfWeek())));
  // Stops here when the counts differ, because the loop below indexes both lists with the same k.
  ASSERT_EQ(sentence.curves.size(), command.curves.size());
  for (std::size_t k = 0; k < command.curves.size(); ++k) {
    const CommandDays::Curve& curve = command.curves[k];
    EXPECT_EQ(sentence.curves[k].person.toLower(), curve.person);
    EXPECT_EQ(sentence.curves[k].cycle, curve.cycle);
    // The values start at element 0 for day index 1. at() throws if the command gave fewer days
    // than the index asks for, instead of reading past the end.
    const double value = curve.values.at(index - 1);
    // Rounds to the nearest whole percent, halves away from zero: -0.367 becomes -36.7 and then
    // -37. Truncating would give -36.
    EXPECT_EQ(sentence.curves[k].percent, static_cast<int>(std::lround(value * 100)))
        << curve.cycle.toStdString() << " " << value;
    // Compares presence with the mark, so a critical day left unmarked fails just as an ordinary
    // day marked critical does.
    EXPECT_EQ(sentence.curves[k].critical,
              command.critical.count({curve.person, date.toString(Qt::ISODate), curve.cycle}) == 1)
        << curve.cycle.toStdString();
  }
}

class ChartDaysTest : public MainWindowTest {
 protected:
  ChartDays& Days() { return window_->chartDays(); }
  QLabel* Chart() { return ui().imCharts; }

  // Fills in both dates, picks the mode and presses Calculate, with your cycles as the mode when
  // no button is given. It does not check that the dates were accepted; a test that depends on
  // this looks at dialogs_.shown.
  void Calculate(const QString& you, const QString& them, QRadioButton* button = nullptr) {
    Type(ui().edBirthDateYour, you);
    Type(ui().edBirthDateTheir, them);
    Click(button ? button : ui().rbBiorhythmYour);
    ClickCalculate();
  }
  // The tooltip a pointer resting at x gets.
  QString ToolTipAt(int x) {
    QToolTip::hideText();
    const QPoint pos(x, 100);
    QHelpEvent help(QEvent::ToolTip, pos, Chart()->mapToGlobal(pos));
    // sendEvent returns only after the chart has handled the event, so the tooltip can be read on
    // the next line without waiting. The height is the same for each query and only x varies.
    QApplication::sendEvent(Chart(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }
  // Reads the last announcement from the accessible name of the Announcer under the central
  // widget, or gives an empty string when there is no such widget.
  QString Spoken() {
    const auto* announcer = ui().centralwidget->findChild<Announcer*>();
    return announcer ? announcer->accessibleName() : QString();
  }
  // Picks day in the next chart-day dialog and presses OK there.
  void ChooseDay(CalendarDate day) {
    // Must be queued before the trigger below: the modal dialog runs its own event loop inside
    // trigger(), and the timer fires in that loop. Code placed after the trigger would run only
    // once the dialog had closed.
    QTimer::singleShot(0, [day] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* calendar = dialog->findChild<QCalendarWidget*>();
      ASSERT_NE(calendar, nullptr);
      calendar->setSelectedDate(QDate(day.year, day.month, day.day));
      dialog->accept();
    });
    Days().chooseAction()->trigger();
  }
  QString Title() { return ui().stTitle->text(); }

  QTemporaryDir scratch_;
};

// Covers the three kinds of chart: all cycles of you, all cycles of them, and one cycle of both.
// Today is 15 August 2025, so the chart holds 31 + 30 + 31 = 92 days from 1 August; indexes 31 and
// 32 are the step from August to September.
TEST_F(ChartDaysTest, TheTooltipGivesEachCurvesValueAsOscivantChartComputesIt) {
  struct Case {
    const char* name;
    QString you, them;
    QRadioButton* (*button)(Ui::TfBiorhythm&);
    const char* chart;
  };
  const Case cases[] = {
      {"your cycles", "12/05/1990", "03/03/1991",
       [](Ui::TfBiorhythm& u) { return u.rbBiorhythmYour; }, "your"},
      {"their cycles", "29/02/1988", "01/07/2025",
       [](Ui::TfBiorhythm& u) { return u.rbBiorhythmTheir; }, "their"},
      {"one cycle of both", "31/12/1970", "01/01/2025",
       [](Ui::TfBiorhythm& u) { return u.rbIntellectual; }, "intellectual"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Calculate(c.you, c.them, c.button(ui()));
    const CommandDays command = AskCommand(c.you, c.them, c.chart, kFixedToday);
    // Without this check an empty answer from the command would match a sentence without curves.
    ASSERT_FALSE(command.curves.empty());
    // Each day's tick, a pixel either side of it, and the window's ends.
    for (const int index : {1, 2, 3, 4, 15, 31, 32, 60, 91, 92}) {
      // A day answers from 4 pixels left of its tick to 3 right of it, 8 pixels in all. The checks
      // after the loop go one pixel further at each end of the chart, where the hint must appear
      // instead.
      for (const int dx : {-4, 0, 3})
        ExpectDayAsCommandSays(ToolTipAt(XOf(index) + dx), command, {2025, 8, 1}, index);
    }
  }
  // Beside the days the chart's own tip stays.
  const QString hint = QtTr(kChartMenuContext, kChartToolTip);
  EXPECT_EQ(ToolTipAt(XOf(1) - 5), hint);
  EXPECT_EQ(ToolTipAt(XOf(92) + 4), hint);
  EXPECT_EQ(ToolTipAt(790), hint);
}

TEST_F(ChartDaysTest, NoDayIsReadBeforeAChartAndNothingIsDrawnForTheTooltip) {
  EXPECT_EQ(ToolTipAt(XOf(10)), QString());
  for (QAction* action : Days().actions()) EXPECT_FALSE(action->isEnabled());
  Days().readAction()->trigger();
  EXPECT_FALSE(Days().dayRead().has_value());

  Calculate("12/05/1990", "03/03/1991");
  // A deep copy, so that painting into the window's image could not change the picture it is
  // compared with.
  const QImage before = window_->chartImage().copy();
  const QPixmap shown = Chart()->pixmap();
  EXPECT_FALSE(ToolTipAt(XOf(10)).isEmpty());
  EXPECT_EQ(window_->chartImage(), before);
  EXPECT_EQ(Chart()->pixmap().toImage(), shown.toImage());
  // The cursor does not exist until a day is read from the keyboard. Afterwards the object stays
  // and is only hidden, as the reading test relies on.
  EXPECT_EQ(Days().dayCursor(), nullptr);
  EXPECT_FALSE(Days().todayAction()->isEnabled()) << "no chart day chosen yet";
}

TEST_F(ChartDaysTest, ReadingDayByDayMovesByDayWeekAndToTheEndsAndSpeaksEachDay) {
  Calculate("12/05/1990", "03/03/1991");
  const CommandDays command = AskCommand("12/05/1990", "03/03/1991", "your", kFixedToday);
  const QString chartDescription = Chart()->accessibleDescription();
  // Gives Escape a known widget to return the focus to, which is checked further down.
  ui().btCalculate->setFocus();
  Days().readAction()->trigger();
  ASSERT_TRUE(Chart()->hasFocus());

  struct Step {
    Qt::Key key;
    int index;
  };
  // Each row starts where the one before ended, so their order counts. Key_unknown presses nothing
  // and checks the starting day. The arrows move by 1 and the page keys by 7, held within 1 to 92:
  // from 92 Page Down stays, Page Up gives 85, and from 2 Page Up gives 1, not -5.
  const Step steps[] = {
      {Qt::Key_unknown, 15}, {Qt::Key_Left, 14},    {Qt::Key_Right, 15}, {Qt::Key_PageDown, 22},
      {Qt::Key_PageUp, 15},  {Qt::Key_End, 92},     {Qt::Key_Right, 92}, {Qt::Key_PageDown, 92},
      {Qt::Key_PageUp, 85},  {Qt::Key_Home, 1},     {Qt::Key_Left, 1},   {Qt::Key_Right, 2},
      {Qt::Key_PageUp, 1},   {Qt::Key_PageDown, 8},
  };
  for (const Step& step : steps) {
    if (step.key != Qt::Key_unknown) QTest::keyClick(Chart(), step.key);
    SCOPED_TRACE("to day index " + std::to_string(step.index));
    ASSERT_EQ(Days().dayRead(), step.index);
    const QString spoken = Spoken();
    ExpectDayAsCommandSays(spoken, command, {2025, 8, 1}, step.index);
    // While a day is read, its sentence replaces the chart's own description, which has to come
    // back after Escape.
    EXPECT_EQ(Chart()->accessibleDescription(), spoken);
    EXPECT_EQ(ToolTipAt(XOf(step.index)), spoken) << "the tooltip's sentence";
    ASSERT_NE(Days().dayCursor(), nullptr);
    EXPECT_TRUE(Days().dayCursor()->isVisible());
    // A pixel wide, over the plot's 301 rows and clear of the legend.
    EXPECT_EQ(Days().dayCursor()->geometry(), QRect(XOf(step.index), 0, 1, 301));
  }
  // The focus stays on the chart while reading: the keys are its own.
  EXPECT_TRUE(Chart()->hasFocus());

  QTest::keyClick(Chart(), Qt::Key_Escape);
  EXPECT_FALSE(Days().dayRead().has_value());
  EXPECT_FALSE(Days().dayCursor()->isVisible());
  EXPECT_TRUE(ui().btCalculate->hasFocus()) << "back where reading began";
  EXPECT_EQ(Chart()->accessibleDescription(), chartDescription);

  // Reading starts at the chart's day; leaving the chart ends it too.
  Days().readAction()->trigger();
  // The earlier reading ended on index 8, yet a new one begins at the chart's day again, index 15.
  EXPECT_EQ(Days().dayRead(), 15);
  ui().edBirthDateYour->setFocus();
  EXPECT_FALSE(Days().dayRead().has_value());
  EXPECT_FALSE(Days().dayCursor()->isVisible());
}

TEST_F(ChartDaysTest, OtherMonthsChartTheDayAsOscivantChartTodayDoesAndHoldForLaterCalculates) {
  ASSERT_TRUE(scratch_.isValid());
  const QString you = "12/05/1990";
  const QString them = "03/03/1991";
  Calculate(you, them);
  ui().btCalculate->setFocus();

  struct Move {
    const char* name;
    std::function<void()> act;
    CalendarDate day;
    QString title;
  };
  // The moves build on each other and cannot be reordered. 31 December plus a month is 31 January,
  // then 28 February as 2025 has no 29th. Going back gives 28 January, not 31: the step starts
  // from the clamped day.
  const Move moves[] = {
      {"Ctrl+Page Down",
       [&] { QTest::keyClick(window_.get(), Qt::Key_PageDown, Qt::ControlModifier); },
       {2025, 9, 15},
       "Biorhythm chart from September to November 2025: Your cycles."},
      {"Ctrl+Page Up twice",
       [&] {
         QTest::keyClick(window_.get(), Qt::Key_PageUp, Qt::ControlModifier);
         QTest::keyClick(window_.get(), Qt::Key_PageUp, Qt::ControlModifier);
       },
       {2025, 7, 15},
       "Biorhythm chart from July to September 2025: Your cycles."},
      {"a chosen day",
       [&] {
         ChooseDay({2024, 12, 31});
       },
       {2024, 12, 31},
       "Biorhythm chart from December 2024 to February 2025: Your cycles."},
      {"later, clamped",
       [&] { Days().laterAction()->trigger(); },
       {2025, 1, 31},
       "Biorhythm chart from January to March 2025: Your cycles."},
      {"later again",
       [&] { Days().laterAction()->trigger(); },
       {2025, 2, 28},
       "Biorhythm chart from February to April 2025: Your cycles."},
      {"earlier keeps the clamped day",
       [&] { Days().earlierAction()->trigger(); },
       {2025, 1, 28},
       "Biorhythm chart from January to March 2025: Your cycles."},
  };
  for (const Move& move : moves) {
    SCOPED_TRACE(move.name);
    move.act();
    // The message after << is evaluated only when the assertion fails, so front() is not called on
    // an empty list.
    ASSERT_TRUE(dialogs_.shown.empty()) << dialogs_.shown.front().text.toStdString();
    EXPECT_EQ(Days().chartDay(), move.day);
    EXPECT_EQ(Title(), move.title);
    EXPECT_TRUE(Days().todayAction()->isEnabled());
    // The chart and every saved file are oscivant-chart's for that day.
    const QString prefix = scratch_.filePath(IsoText(move.day));
    const Finished run =
        RunChart({"--you", you, "--them", them, "--today", IsoText(move.day), "--png",
                  prefix + "-cli.png", "--svg", prefix + "-cli.svg", "--pdf", prefix + "-cli.pdf"});
    ASSERT_EQ(run.status, 0);
    // QImage's comparison treats different pixel formats as unequal, so both sides are converted
    // to the same one first.
    EXPECT_EQ(window_->chartImage().convertToFormat(QImage::Format_RGB32),
              QImage(prefix + "-cli.png").convertToFormat(QImage::Format_RGB32));
    for (const char* kind : {"png", "svg", "pdf"}) {
      const QString saved = prefix + "-window." + kind;
      // The answer names filter 0 for all three kinds, so the SVG and PDF must get their format
      // from the file's extension.
      outputDialogs_.saveAnswer = SaveAnswer{saved, 0};
      window_->chartCommands().saveAction()->trigger();
      // The two files are written at different moments, so the creation time is taken out before
      // the comparison.
      EXPECT_EQ(WithoutCreationTime(ReadAll(saved)),
                WithoutCreationTime(ReadAll(prefix + "-cli." + kind)))
          << kind;
    }
    // The suggested name is the chart day's.
    EXPECT_EQ(QFileInfo(outputDialogs_.saveQuestions.back().filters[0].suggestedPath).fileName(),
              "biorhythm-" + IsoText(move.day) + ".png");
    // The spoken day is that chart's too.
    const CommandDays command = AskCommand(you, them, "your", move.day);
    EXPECT_FALSE(ToolTipAt(XOf(1)).isEmpty());
    ExpectDayAsCommandSays(ToolTipAt(XOf(1)), command, {move.day.year, move.day.month, 1}, 1);
  }

  // In a date box Ctrl+Page Down is the box's.
  ui().edBirthDateYour->setFocus();
  QTest::keyClick(ui().edBirthDateYour, Qt::Key_PageDown, Qt::ControlModifier);
  // The extra parentheses are needed: without them the commas inside the braces would split the
  // macro's arguments.
  EXPECT_EQ(Days().chartDay(), (CalendarDate{2025, 1, 28}));

  // A later Calculate with other dates and mode keeps the chosen day.
  Calculate("01/01/2000", "03/03/1991", ui().rbBiorhythmTheir);
  ASSERT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(Title(), "Biorhythm chart from January to March 2025: Their cycles.");
  EXPECT_EQ(Days().chartDay(), (CalendarDate{2025, 1, 28}));

  // A screen reader hears of the chosen day, not of today.
  EXPECT_TRUE(Chart()->accessibleDescription().endsWith(
      "the chosen day, 28 January 2025, is marked by a vertical line."))
      << Chart()->accessibleDescription().toStdString();
  Days().todayAction()->trigger();
  // No chosen day means the chart follows the clock again. The dates and mode of the last accepted
  // Calculate remain, hence "Their cycles" in the title below.
  EXPECT_EQ(Days().chartDay(), std::nullopt);
  EXPECT_TRUE(Chart()->accessibleDescription().endsWith(
      "today, 15 August 2025, is marked by a vertical line."))
      << Chart()->accessibleDescription().toStdString();
  EXPECT_EQ(Title(), "Biorhythm chart from August to October 2025: Their cycles.");
  EXPECT_FALSE(Days().todayAction()->isEnabled());
}

// Compares the dialog's list and its saved calendar with the command's output for a chosen day in
// another year, so that a dialog still using today's date would fail.
TEST_F(ChartDaysTest, TheCriticalDaysAndTheirCalendarAreThoseOfTheChartDay) {
  ASSERT_TRUE(scratch_.isValid());
  const QString you = "12/05/1990";
  const QString them = "03/03/1991";
  Calculate(you, them);
  ChooseDay({2024, 12, 31});
  ASSERT_TRUE(dialogs_.shown.empty());
  const QString ics = scratch_.filePath("cli.ics");
  const Finished json =
      RunChart({"--critical", "--you", you, "--them", them, "--today", "2024-12-31", "--json"});
  ASSERT_EQ(
      RunChart({"--critical", "--you", you, "--them", them, "--today", "2024-12-31", "--ics", ics})
          .status,
      0);
  // Each person's days as "date person": the command's, then the dialog's.
  QStringList expected;
  for (const QJsonValue day : QJsonDocument::fromJson(json.out)["critical_days"].toArray())
    expected << day["date"].toString() + " " + day["name"].toString();
  // Keeps the comparison below meaningful: if the dialog never opened, listed would stay empty and
  // must then differ from expected.
  ASSERT_FALSE(expected.isEmpty());
  EXPECT_TRUE(expected.front().startsWith("2024-12-")) << expected.front().toStdString();
  EXPECT_TRUE(expected.back().startsWith("2025-02-")) << expected.back().toStdString();

  QStringList listed;
  // Capturing by reference works because the trigger below returns only once the dialog has
  // closed. The save answer is set before the key press that asks for it, and reject() ends the
  // dialog's loop.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<CriticalDaysDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    QTreeWidget* list = dialog->daysList();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      listed << list->topLevelItem(i)->text(0) + " " + list->topLevelItem(i)->text(1);
    outputDialogs_.saveAnswer = SaveAnswer{scratch_.filePath("window.ics"), 0};
    QTest::keyClick(dialog->saveButton(), Qt::Key_Space);
    dialog->reject();
  });
  window_->chartCommands().criticalDaysAction()->trigger();
  EXPECT_EQ(listed, expected);
  ASSERT_FALSE(outputDialogs_.saveQuestions.empty());
  EXPECT_EQ(QFileInfo(outputDialogs_.saveQuestions.back().filters[0].suggestedPath).fileName(),
            "critical-days-2024-12-31.ics");
  // Compared byte for byte with nothing taken out, so the calendar must not contain anything that
  // changes from one run to the next.
  EXPECT_EQ(ReadAll(scratch_.filePath("window.ics")), ReadAll(ics));
}

TEST_F(ChartDaysTest, AChartDayOnWhichOscivantChartRefusesADateIsRefusedWithItsReason) {
  const QString you = "12/05/1990";
  const QString them = "03/03/1991";
  Calculate(you, them);
  const QString title = Title();
  struct Case {
    CalendarDate day;
    const char* says;
  };
  // 10 March 1991 lies after their birth on 3 March, but the chart would begin on 1 March, before
  // it; 20 May 1990 is the same for your 12 May. 1 February 2091 is over 100 years after your
  // birth but not after theirs, so yours is named. November 9999 would need January 10000.
  const Case cases[] = {
      {{1991, 3, 10}, "their birth date is not valid on that day"},
      {{1990, 5, 20}, "your birth date is not valid on that day"},
      {{2091, 2, 1}, "your birth date is not valid on that day"},
      {{9999, 11, 1}, "run past 31 December 9999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(IsoDateText(c.day));
    // The dialogs add up over the test, so each case clears them before counting exactly one.
    dialogs_.shown.clear();
    ChooseDay(c.day);
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].title, "Chart day");
    const QDate date(c.day.year, c.day.month, c.day.day);
    EXPECT_TRUE(dialogs_.shown[0].text.contains(QLatin1String(c.says)))
        << dialogs_.shown[0].text.toStdString();
    EXPECT_TRUE(dialogs_.shown[0].text.contains(EnglishDate(date)));
    // A refused day must change nothing: the old chart stays and no chosen day is recorded.
    EXPECT_EQ(Title(), title);
    EXPECT_EQ(Days().chartDay(), std::nullopt);
    if (c.day.year < 9999) {
      EXPECT_NE(RunChart({"--you", you, "--them", them, "--today", IsoText(c.day)}).status, 0)
          << "the command refuses it too";
    }
  }
  // The day before a refused one is charted, as the command charts it.
  dialogs_.shown.clear();
  ChooseDay({1991, 4, 1});
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(RunChart({"--you", you, "--them", them, "--today", "1991-04-01"}).status, 0);
  EXPECT_EQ(Title(), "Biorhythm chart from April to June 1991: Your cycles.");

  // With that day chosen, a Calculate of dates it refuses says so and keeps the chart;
  // a date refused on the real day gets the usual refusal.
  Type(ui().edBirthDateTheir, "01/06/2024");
  ClickCalculate();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  // 1 June 2024 is before the real day, 15 August 2025, but after the chosen 1 April 1991, so the
  // message has to speak of the chosen day.
  EXPECT_TRUE(dialogs_.shown[0].text.contains("their birth date is not valid on that day"));
  EXPECT_EQ(Title(), "Biorhythm chart from April to June 1991: Your cycles.");
  dialogs_.shown.clear();
  // Their date is now valid on both days, which leaves yours as the only cause. 1 September 2025
  // is later even than the real day, so the usual "Date error" appears and the focus goes to your
  // box.
  Type(ui().edBirthDateTheir, "01/01/1991");
  Type(ui().edBirthDateYour, "01/09/2025");
  ClickCalculate();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].title, "Date error");
  EXPECT_EQ(window_->focusWidget(), ui().edBirthDateYour);

  // Earlier months onto a day that refuses a date.
  dialogs_.shown.clear();
  Type(ui().edBirthDateYour, you);
  Type(ui().edBirthDateTheir, them);
  ClickCalculate();
  ASSERT_TRUE(dialogs_.shown.empty());
  // The chosen day has outlived both refused Calculates and applies again once the dates are
  // valid.
  EXPECT_EQ(Days().chartDay(), (CalendarDate{1991, 4, 1}));
  // A month back from 1 April is 1 March 1991, two days before their birth, so the move is refused
  // and the chart day stays in April.
  Days().earlierAction()->trigger();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_TRUE(dialogs_.shown[0].text.contains("their birth date is not valid on that day"));
  EXPECT_EQ(Days().chartDay(), (CalendarDate{1991, 4, 1}));
}

}  // namespace
}  // namespace oscivant::tests
