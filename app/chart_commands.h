// The chart's own commands: its context menu (a right-click, Shift+F10 or
// the Menu key) with "Copy chart", "Save chart as…", "Print…" and
// "Critical days…". They act on the chart shown, that is on the inputs and
// the day of the last accepted Calculate, and are disabled until there is
// one. Two check items below them choose the chart's look for the rest of
// the run ("Cycle patterns", "Colour-blind palette"): the chart shown, every
// later one and every file and page made from them; nothing is stored. Only
// the actions exist from the start; the menu, the dialogs and the print
// support are built when first used.
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "calc/calculate.h"
#include "chart/chart_look.h"
#include "i18n/translation.h"
#include "output/document_view.h"

class QAction;
class QLabel;
class QMenu;
class QPoint;
class QWidget;

namespace oscivant {

class MessageDialogs;
class OutputDialogs;
class CriticalDaysDialog;

// The kinds of file "Save chart as…" writes, in the order its dialog offers them.
enum class ChartFileKind { Png, Svg, Pdf };

// What a name left in the save dialog means: a name ending in a known
// extension (in any case) is that kind; any other name is of the chosen
// filter's kind and gets its extension.
struct ChartFileChoice {
  QString path;
  ChartFileKind kind = ChartFileKind::Png;
};
ChartFileChoice ResolveChartFileName(const QString& path, ChartFileKind chosenFilter);

// The names the save dialogs suggest, in English, marked for the catalogue
// (context kSuggestedNameContext); %1 is the chart's day as 2027-01-03.
inline constexpr const char* kSuggestedNameContext = "suggested file name";
// Translators: the name "Save chart as" suggests for the chart, before its
// extension. %1 is the day, as 2027-01-03: keep it. Words of your language
// (blanks are fine, as in a document's name); no "/".
inline constexpr const char* kChartFileName = TrMark("suggested file name", "biorhythm-%1");
// Translators: the name "Save to calendar" suggests for the calendar file,
// before .ics. %1 is the day, as 2027-01-03: keep it. No "/".
inline constexpr const char* kCalendarFileName = TrMark("suggested file name", "critical-days-%1");
// pattern's translation with isoDay: a name for any folder, without "/",
// backslash or control characters, not hidden by a leading dot; the English
// pattern where a translation would lose the day or leave nothing.
QString SuggestedFileName(const char* pattern, const QString& isoDay);

// The chart menu's words in English, marked for the catalogue; shown through
// QtTr(kChartMenuContext, ...).
inline constexpr const char* kChartMenuContext = "chart menu";

// An item of the chart's menu (text one of its words, owned by owner), whose
// keys work anywhere in window.
QAction* AddChartMenuAction(QObject* owner, QWidget& window, const char* text,
                            const QList<QKeySequence>& keys);
// Translators: the chart's context menu.
inline constexpr const char* kCopyChartText = TrMark("chart menu", "Copy chart");
inline constexpr const char* kSaveChartText = TrMark("chart menu", "Save chart as…");
inline constexpr const char* kPrintChartText = TrMark("chart menu", "Print…");
inline constexpr const char* kCriticalDaysText = TrMark("chart menu", "Critical days…");
// Translators: check items of the chart's menu: each curve in a line style of
// its own, and colours that stay apart for colour-blind readers.
inline constexpr const char* kCyclePatternsText = TrMark("chart menu", "Cycle patterns");
inline constexpr const char* kColourBlindText = TrMark("chart menu", "Colour-blind palette");
// The captions of the dialogs those items open and of their error messages.
// In English they stay the menu's words; a caption names the dialog.
// Translators: the caption of the save dialog for the chart (and of its
// error messages): a title, without the menu item's "…".
inline constexpr const char* kSaveChartCaption = TrMark("save chart dialog", "Save chart as…");
// Translators: the caption of the messages when printing fails: a title,
// without the menu item's "…".
inline constexpr const char* kPrintCaption = TrMark("print error", "Print…");
// Translators: the chart's tooltip, shown once a chart is drawn.
inline constexpr const char* kChartToolTip =
    TrMark("chart menu",
           "Right-click the chart (or press Shift+F10) to copy, save or print it, or to list the "
           "critical days.");

class ChartCommands final : public QObject {
  Q_OBJECT

 public:
  // window owns the shortcuts; chart is the image control the menu belongs to.
  ChartCommands(QWidget& window, QLabel& chart, MessageDialogs& messages,
                OutputDialogs& outputDialogs);
  ~ChartCommands() override;

  // A Calculate was accepted and its chart is shown.
  void Accept(const CalculationRun& run);

  QAction* copyAction() const { return copy_; }
  QAction* saveAction() const { return save_; }
  QAction* printAction() const { return print_; }
  QAction* criticalDaysAction() const { return critical_; }
  QAction* patternsAction() const { return patterns_; }
  QAction* colourBlindAction() const { return colourBlind_; }
  // The look the two check items choose.
  ChartLook Look() const;
  // The last accepted run, if any.
  const CalculationRun* Accepted() const { return accepted_ ? &*accepted_ : nullptr; }
  // Built at the first request; nullptr before.
  QMenu* menu() const { return menu_; }

  // Items that follow the four in the menu, after a separator.
  void AddMenuItems(const QList<QAction*>& actions) { moreItems_ += actions; }

  // Opens the menu at pos, in the chart's coordinates.
  void ShowMenu(const QPoint& pos);

  void CopyChart();
  void SaveChart();
  void PrintChart();
  void ShowCriticalDays();

 signals:
  // A check item changed the look.
  void lookChanged();

 private:
  QAction* AddAction(const char* text, const QList<QKeySequence>& keys);
  // The accepted run's inputs in the look chosen now.
  output::ChartInputs AcceptedInputs() const;
  void KeyboardMenu();
  // Writes data through the safe writer; shows the error dialog on failure.
  bool WriteFile(QWidget* parent, const QString& path, const QByteArray& data, const QString& what);
  QString SuggestedFolder(ChartFileKind kind) const;
  void SaveCalendar(CriticalDaysDialog& dialog);

  QWidget& window_;
  QLabel& chart_;
  MessageDialogs& messages_;
  OutputDialogs& outputDialogs_;
  QAction* copy_ = nullptr;
  QAction* save_ = nullptr;
  QAction* print_ = nullptr;
  QAction* critical_ = nullptr;
  QAction* patterns_ = nullptr;
  QAction* colourBlind_ = nullptr;
  QAction* keyboardMenu_ = nullptr;
  QMenu* menu_ = nullptr;  // a child of the chart
  QList<QAction*> moreItems_;
  std::optional<CalculationRun> accepted_;
  // The folder of the last save, for this run of the program only.
  QString lastFolder_;
};

}  // namespace oscivant
