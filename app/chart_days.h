// The chart's days: the day under the pointer in a tooltip, the chart read
// day by day from the keyboard, and charts of other months. Items of the
// chart's menu, enabled once a chart is shown; the day chooser and the day
// cursor are built when first used. The chosen chart day lasts for this run
// of the program only; without one every chart is today's.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "calc/calculate.h"
#include "calc/chart_day.h"
#include "i18n/translation.h"

class QAction;
class QLabel;
class QWidget;

namespace oscivant {

class Announcer;
class MessageDialogs;

inline constexpr const char* kEarlierMonthsText = TrMark("chart menu", "Earlier months");
inline constexpr const char* kLaterMonthsText = TrMark("chart menu", "Later months");
inline constexpr const char* kChartDayText = TrMark("chart menu", "Chart day…");
inline constexpr const char* kBackToTodayText = TrMark("chart menu", "Back to today");
inline constexpr const char* kReadDayByDayText = TrMark("chart menu", "Read day by day");

// A day of the chart in the program's language: the date in the language's
// long form, then each curve's value.
QString DayReadingText(const ChartDayReading& reading);

class ChartDays final : public QObject {
  Q_OBJECT

 public:
  // Draws the accepted run's inputs anew for a chart day (nullopt: today);
  // false when that chart was refused and nothing changed.
  using Rechart = std::function<bool(std::optional<CalendarDate>, const CalculationRun&)>;

  // window owns the shortcuts; chart is the image control.
  ChartDays(QWidget& window, QLabel& chart, Announcer& announcer, MessageDialogs& messages,
            Rechart rechart);

  // A chart was shown for this run.
  void Accept(const CalculationRun& run);
  // The chosen chart day; nullopt while the charts are today's.
  const std::optional<CalendarDate>& chartDay() const { return chartDay_; }
  // Says why no chart was made for day.
  void ShowRefusal(ChartDayRefusal refusal, CalendarDate day);

  // The items of the chart's menu, in its order.
  QList<QAction*> actions() const;
  QAction* earlierAction() const { return earlier_; }
  QAction* laterAction() const { return later_; }
  QAction* chooseAction() const { return choose_; }
  QAction* todayAction() const { return today_; }
  QAction* readAction() const { return read_; }

  // While reading: the day index read, else nullopt.
  std::optional<std::int32_t> dayRead() const;
  // The day cursor while reading; nullptr before the first reading.
  QWidget* dayCursor() const { return cursor_; }

  void MoveMonths(std::int32_t months);
  void ChooseDay();
  void BackToToday();
  void StartReading();
  void EndReading();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* AddAction(const char* text, const QList<QKeySequence>& keys);
  bool ChartOn(std::optional<CalendarDate> day);
  void ReadDay(std::int32_t index);

  QWidget& window_;
  QLabel& chart_;
  Announcer& announcer_;
  MessageDialogs& messages_;
  Rechart rechart_;
  QAction* earlier_ = nullptr;
  QAction* later_ = nullptr;
  QAction* choose_ = nullptr;
  QAction* today_ = nullptr;
  QAction* read_ = nullptr;
  QWidget* cursor_ = nullptr;
  std::optional<CalculationRun> run_;
  std::optional<CalendarDate> chartDay_;
  std::int32_t readIndex_ = 0;
  bool reading_ = false;
  QWidget* focusBefore_ = nullptr;
  QString descriptionBefore_;
};

}  // namespace oscivant
