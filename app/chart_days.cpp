/*
 * Lets the user read a drawn chart day by day and move it to other months. Accept stores each run
 * shown, and the tooltips, the keyboard reading and the month steps all work from that stored run,
 * doing nothing until there is one. Stepping, choosing a day and going back to today pass through
 * ChartOn, whose callback redraws the chart or refuses. Reading lasts from StartReading to
 * EndReading: an event filter on the chart turns keys into day indexes, and ReadDay moves the
 * cursor, the accessible description and the announcement together.
 */
#include "app/chart_days.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "app/accessibility.h"
#include "app/chart_commands.h"
#include "app/message_dialogs.h"
#include "app/translator.h"
#include "chart/chart_drawing.h"
#include "chart/qt_text.h"
#include "i18n/translation.h"
#include "output/chart_words.h"
#include "output/date_words.h"

namespace oscivant {
namespace {

constexpr const char* kDayContext = "chart day";

// The locale of the program's language, in the desktop's region where the
// language has none of its own (en, de): the region's forms (15 August or
// August 15). Only the language and region are taken, never the desktop's
// formats, which follow LC_TIME and may be of another language.
QLocale LanguageLocale() {
  const std::string& language = CurrentLanguage();
  if (language.find('_') != std::string::npos) return QLocale(QString::fromStdString(language));
  const QLocale::Language chosen =
      language.empty() ? QLocale::English : QLocale(QString::fromStdString(language)).language();
  // A bare language borrows the desktop's region: "de" on a desktop set to Austria gives German
  // for Austria. A code with an underscore, such as "pt_BR", has already returned with its own
  // region.
  return QLocale(chosen, QLocale::system().territory());
}

QDate ToQDate(CalendarDate date) { return QDate(date.year, date.month, date.day); }

// A day as the tooltip, the spoken day and the refusals name it: from the
// catalogue in a translated language, so that they read as the chart's
// description does; English keeps Qt's long form in the desktop's region.
QString LongDate(CalendarDate date) {
  // An empty language code stands for English here, as in LanguageLocale.
  if (CurrentLanguage().empty())
    return LanguageLocale().toString(ToQDate(date), QLocale::LongFormat);
  return ToQString(output::ShownDateWithWeekday(date));
}

// The x of a day index on the chart.
std::int32_t XOfDay(std::int32_t index) {
  // The horizontal origin and step come from a default-built geometry, so a day's x does not
  // depend on the label's size. Only the vertical extent is derived from that, in ReadDay.
  const PlotGeometry g;
  return DayX(index, g.DayOriginX, g.DayStepX);
}

// The grey of the day cursor: apart from the black axis, the magenta today
// line and every curve's colour.
constexpr QRgb kCursorColor = qRgb(112, 112, 112);

}  // namespace

// Both the tooltip and ReadDay take their text from here, so a day reads the same by pointer and
// by keyboard.
QString DayReadingText(const ChartDayReading& reading) {
  return ToQString(
      ComposeDayReading(reading, LongDate(reading.date).toStdString(), output::ChartDayWords()));
}

ChartDays::ChartDays(QWidget& window, QLabel& chart, Announcer& announcer, MessageDialogs& messages,
                     Rechart rechart)
    : QObject(&window),
      window_(window),
      chart_(chart),
      announcer_(announcer),
      messages_(messages),
      rechart_(std::move(rechart)) {
  earlier_ = AddAction(kEarlierMonthsText, {QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
  later_ = AddAction(kLaterMonthsText, {QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
  choose_ = AddAction(kChartDayText, {});
  today_ = AddAction(kBackToTodayText, {});
  read_ = AddAction(kReadDayByDayText, {});
  // Nothing can be moved or read before a run exists; Accept enables the items.
  for (QAction* action : actions()) action->setEnabled(false);
  connect(earlier_, &QAction::triggered, this, [this] { MoveMonths(-1); });
  connect(later_, &QAction::triggered, this, [this] { MoveMonths(1); });
  connect(choose_, &QAction::triggered, this, &ChartDays::ChooseDay);
  connect(today_, &QAction::triggered, this, &ChartDays::BackToToday);
  connect(read_, &QAction::triggered, this, &ChartDays::StartReading);
  // The chart's events now pass through eventFilter before the label handles them.
  chart_.installEventFilter(this);
}

QAction* ChartDays::AddAction(const char* text, const QList<QKeySequence>& keys) {
  return AddChartMenuAction(this, window_, text, keys);
}

QList<QAction*> ChartDays::actions() const { return {earlier_, later_, choose_, today_, read_}; }

void ChartDays::Accept(const CalculationRun& run) {
  // Stored before anything else, because ReadDay below takes its day count and values from run_.
  run_ = run;
  for (QAction* action : actions()) action->setEnabled(true);
  // The loop has just enabled every item, so this one is set again: going back to today makes
  // sense only with a chosen day.
  today_->setEnabled(chartDay_.has_value());
  if (reading_) {
    // The new chart's description is the one to come back to.
    descriptionBefore_ = chart_.accessibleDescription();
    // Keeps the reader's place across charts as far as the new one reaches: index 92 on a chart of
    // 90 days becomes 90. The call also replaces the description and announces the day from the
    // new run.
    ReadDay(std::min<std::int32_t>(readIndex_, run.Window.DayCount));
  }
}

std::optional<std::int32_t> ChartDays::dayRead() const {
  if (!reading_) return std::nullopt;
  return readIndex_;
}

bool ChartDays::ChartOn(std::optional<CalendarDate> day) {
  if (!run_) return false;
  // A copy, because Accept overwrites run_; a reference into it would change under the callback if
  // redrawing leads there.
  const CalculationRun shown = *run_;
  if (!rechart_(day, shown)) return false;
  // Recorded only after the callback succeeds, so a refused day leaves the earlier choice
  // standing. The item is updated here too, since an Accept during the callback would still have
  // seen the old chartDay_.
  chartDay_ = day;
  today_->setEnabled(chartDay_.has_value());
  return true;
}

void ChartDays::MoveMonths(std::int32_t months) {
  // Ctrl+Page Up/Down stay the date boxes' own.
  if (!run_ || qobject_cast<QLineEdit*>(QApplication::focusWidget())) return;
  // Steps count from the run's own day, so they add up as each new run is accepted.
  const CalendarDate from{run_->TodayYear, run_->TodayMonth, run_->TodayDay};
  const std::optional<CalendarDate> to = MonthsFrom(from, months);
  if (!to) {
    ShowRefusal(ChartDayRefusal::PastCalendarEnd, from);
    return;
  }
  ChartOn(*to);
}

void ChartDays::ChooseDay() {
  if (!run_) return;
  QDialog dialog(&window_);
  dialog.setWindowTitle(QtTr("chart day dialog", "Chart day"));
  auto* layout = new QVBoxLayout(&dialog);
  // Translators: above the calendar of the chart day dialog.
  auto* label = new QLabel(QtTr("chart day dialog",
                                "The chart shows the month of this day and "
                                "the two after it."),
                           &dialog);
  label->setWordWrap(true);
  layout->addWidget(label);
  auto* calendar = new QCalendarWidget(&dialog);
  calendar->setObjectName(QStringLiteral("chartDayCalendar"));
  calendar->setLocale(LanguageLocale());
  calendar->setFirstDayOfWeek(LanguageLocale().firstDayOfWeek());
  // These bounds also keep the year within 1 to 9999, so the narrowing to 16 bits below loses
  // nothing.
  calendar->setMinimumDate(QDate(1, 1, 1));
  calendar->setMaximumDate(QDate(9999, 12, 31));
  calendar->setSelectedDate(QDate(run_->TodayYear, run_->TodayMonth, run_->TodayDay));
  label->setBuddy(calendar);
  layout->addWidget(calendar);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Activating a day in the calendar, by double click or Enter, counts as OK.
  connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  calendar->setFocus();
  if (dialog.exec() != QDialog::Accepted) return;
  const QDate chosen = calendar->selectedDate();
  ChartOn(CalendarDate{static_cast<std::uint16_t>(chosen.year()),
                       static_cast<std::uint16_t>(chosen.month()),
                       static_cast<std::uint16_t>(chosen.day())});
}

void ChartDays::BackToToday() {
  // With no chosen day the chart is already today's, so nothing is redrawn.
  if (chartDay_) ChartOn(std::nullopt);
}

void ChartDays::ShowRefusal(ChartDayRefusal refusal, CalendarDate day) {
  const QString date = LongDate(day);
  QString text;
  switch (refusal) {
    case ChartDayRefusal::YourBirthDate:
      // Translators: %1 is the chosen day in the language's long form.
      text = QtTr("chart day error",
                  "No chart can be drawn for %1: your birth date is not valid on that day. A birth "
                  "date must lie before that day's month, and in its year or the 100 years "
                  "before.");
      break;
    case ChartDayRefusal::TheirBirthDate:
      // Translators: as above, for the partner's birth date.
      text = QtTr("chart day error",
                  "No chart can be drawn for %1: their birth date is not valid on that day. A "
                  "birth date must lie before that day's month, and in its year or the 100 years "
                  "before.");
      break;
    case ChartDayRefusal::PastCalendarEnd:
      // Translators: %1 is the chosen day in the language's long form.
      text = QtTr("chart day error",
                  "No chart can be drawn for %1: its three months would run past 31 December "
                  "9999.");
      break;
  }
  // An open modal dialog becomes the parent, so the message appears over it and not behind it.
  QWidget* parent = QApplication::activeModalWidget();
  messages_.ShowError(parent ? parent : &window_, QtTr("chart day dialog", "Chart day"),
                      text.arg(date));
}

void ChartDays::StartReading() {
  if (!run_) return;
  // Starting again while reading must not store these anew: the description would by then be a
  // day's reading, and EndReading would restore that instead of the chart's own.
  if (!reading_) {
    focusBefore_ = QApplication::focusWidget();
    descriptionBefore_ = chart_.accessibleDescription();
    reading_ = true;
    readIndex_ = run_->Window.TodayIndex;
  }
  // Focus moves only after the previous focus widget is remembered, and the keys reach the filter
  // only while the chart has it.
  chart_.setFocus(Qt::OtherFocusReason);
  ReadDay(readIndex_);
}

void ChartDays::EndReading() {
  if (!reading_) return;
  // Cleared before focus moves below, so the FocusOut this causes finds no reading in progress and
  // does not end it a second time.
  reading_ = false;
  if (cursor_) cursor_->hide();
  chart_.setAccessibleDescription(descriptionBefore_);
  QWidget* back = focusBefore_;
  focusBefore_ = nullptr;
  // Focus goes back only if the chart still holds it; if it has moved elsewhere, it stays there.
  if (back && back != &chart_ && chart_.hasFocus()) back->setFocus(Qt::OtherFocusReason);
}

void ChartDays::ReadDay(std::int32_t index) {
  // Day indexes start at 1, and callers may pass one beyond either end: a week back from day 3
  // asks for -4 and gets 1. run_ must be set.
  readIndex_ = std::clamp<std::int32_t>(index, 1, run_->Window.DayCount);
  if (!cursor_) {
    cursor_ = new QWidget(&chart_);
    cursor_->setObjectName(QStringLiteral("dayCursor"));
    // Pointer events pass through the line to the chart, so tooltips still work on the day it
    // covers.
    cursor_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = cursor_->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kCursorColor));
    cursor_->setPalette(palette);
    // Without this the plain widget would not paint its palette's window colour.
    cursor_->setAutoFillBackground(true);
  }
  // The plot's rows only, above the legend; longer than the today line.
  const PlotGeometry g = DerivePlotGeometry(chart_.width(), chart_.height());
  // One pixel wide; the added 1 includes the bottom row, so rows 10 to 200 make a height of 191.
  cursor_->setGeometry(XOfDay(readIndex_), g.PlotTop, 1, g.PlotBottom - g.PlotTop + 1);
  cursor_->show();
  cursor_->raise();
  const QString text = DayReadingText(ReadChartDay(*run_, readIndex_));
  chart_.setAccessibleDescription(text);
  announcer_.Announce(text);
}

bool ChartDays::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &chart_) return false;
  switch (event->type()) {
    case QEvent::ToolTip: {
      if (!run_) return false;
      const auto* help = static_cast<QHelpEvent*>(event);
      const std::optional<std::int32_t> index = DayIndexAt(help->pos().x(), run_->Window.DayCount);
      if (!index) return false;  // the chart's own tip
      const PlotGeometry g;
      // The tip stays while the pointer is within this day's column, centred on its x: with a step
      // of 8 and a day at x 100, it spans 96 to 103.
      const QRect column(XOfDay(*index) - g.DayStepX / 2, 0, g.DayStepX, chart_.height());
      QToolTip::showText(help->globalPos(), DayReadingText(ReadChartDay(*run_, *index)), &chart_,
                         column);
      return true;
    }
    case QEvent::KeyPress: {
      if (!reading_) return false;
      const auto* key = static_cast<QKeyEvent*>(event);
      // Keypad arrows carry the keypad modifier and are accepted. Other combinations pass on,
      // which leaves Ctrl+Page Up and Ctrl+Page Down to the month steps.
      if (key->modifiers() & ~Qt::KeypadModifier) return false;
      switch (key->key()) {
        case Qt::Key_Left:
          ReadDay(readIndex_ - 1);
          return true;
        case Qt::Key_Right:
          ReadDay(readIndex_ + 1);
          return true;
        case Qt::Key_PageUp:
          // Page keys move by a week; ReadDay stops them at the chart's ends.
          ReadDay(readIndex_ - 7);
          return true;
        case Qt::Key_PageDown:
          ReadDay(readIndex_ + 7);
          return true;
        case Qt::Key_Home:
          ReadDay(1);
          return true;
        case Qt::Key_End:
          ReadDay(run_->Window.DayCount);
          return true;
        case Qt::Key_Escape:
          EndReading();
          return true;
        default:
          return false;
      }
    }
    case QEvent::FocusOut:
      if (reading_ && QApplication::focusWidget() != &chart_) {
        // The user has already moved on, so the remembered widget is dropped before EndReading
        // could give it focus.
        focusBefore_ = nullptr;
        EndReading();
      }
      // The event is only observed; the label still gets it.
      return false;
    default:
      return false;
  }
}

}  // namespace oscivant
