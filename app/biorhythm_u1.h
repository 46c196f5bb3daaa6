// The main window: the controls of the layout, the chart bitmap, and the
// handlers of the Calculate button, the radio buttons and the menu.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/document_opener.h"
#include "app/message_dialogs.h"
#include "app/output_dialogs.h"
#include "calc/calendar.h"
#include "calc/clock.h"
#include "chart/recorded_canvas.h"

namespace Ui {
class TfBiorhythm;
}
namespace oscivant {
class Announcer;
class QImageCanvas;
class FanOutChartStages;
class ChartCommands;
class ChartDays;
struct CalculationRun;
}  // namespace oscivant
class QImage;

inline constexpr char kInitialTitle[] = "Biorhythm charts.";
inline constexpr char kDocumentName[] = "biorhythms.pdf";
extern const char* const kHelpTitle;
extern const char* const kHelpText;
extern const char* const kAboutTitle;
extern const char* const kAboutText;

class TfBiorhythm : public QMainWindow {
  Q_OBJECT

 public:
  // The defaults are the real clock, QMessageBox, the desktop's viewer and
  // the save and print dialogs.
  explicit TfBiorhythm(const oscivant::Clock& clock = oscivant::DefaultClock(),
                       oscivant::MessageDialogs& dialogs = oscivant::DefaultMessageDialogs(),
                       oscivant::DocumentOpener& opener = oscivant::DefaultDocumentOpener(),
                       oscivant::OutputDialogs& outputDialogs = oscivant::DefaultOutputDialogs(),
                       QWidget* parent = nullptr);
  ~TfBiorhythm() override;

  // Read-only views for start-up checks and tests.
  std::uint32_t selectedCycle() const { return SelectedCycle; }
  // The chart at 1x, as saved and copied; shown as it is on an unscaled
  // screen.
  const QImage& chartImage() const;
  Ui::TfBiorhythm& controls() const { return *ui_; }
  // The chart's context menu and its commands.
  oscivant::ChartCommands& chartCommands() const { return *chartCommands_; }
  // The chart's days: tooltip, reading day by day, other months.
  oscivant::ChartDays& chartDays() const { return *chartDays_; }
  // Where Help > Biorhythm help finds the installed guides; by default the
  // folder beside the program (tests give another).
  void setGuideFolder(std::string folder) { guideFolder_ = std::move(folder); }

  // Each handler takes the control that raised the event and ignores it.
  void FormCreate(QObject* Sender);
  void mBiorhythmExitClick(QObject* Sender);
  void mHelpBiorhythmClick(QObject* Sender);
  void mHelpHelpClick(QObject* Sender);
  void mHelpAboutClick(QObject* Sender);
  void rbPhysicalChange(QObject* Sender);
  void rbIntellectualChange(QObject* Sender);
  void rbEmotionalChange(QObject* Sender);
  void btCalculateClick(QObject* Sender);

 protected:
  // A change of the desktop's theme or palette gets the rules of the start.
  bool event(QEvent* event) override;
  // Up and Down among the chart buttons.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Where the screen is too small for the window, the client area scrolls.
  void showEvent(QShowEvent* event) override;

 private:
  class View;

  void ApplyLayoutDetails();
  void ApplyPalette();
  void ConnectHandlers();
  void ShowChart();
  // One Calculate, with the chart of the chosen day when there is one; the
  // inputs are the controls', or those of a run given (a chart of another
  // month for the chart shown). True when a chart was shown.
  bool Calculate(const std::optional<oscivant::CalendarDate>& chartDay,
                 const oscivant::CalculationRun* inputs);
  void FitScreen();
  // The look chosen in the chart's menu: the bars, the chart shown, the next charts.
  void ApplyLook();

  std::unique_ptr<Ui::TfBiorhythm> ui_;
  std::unique_ptr<oscivant::QImageCanvas> ChartBitmap;
  std::int32_t ChartLeft = 0;
  std::int32_t ChartTop = 0;
  std::int32_t ChartWidth = 0;
  std::int32_t ChartHeight = 0;
  std::uint32_t SelectedCycle = 0;

  const oscivant::Clock& clock_;
  oscivant::MessageDialogs& dialogs_;
  oscivant::DocumentOpener& opener_;
  std::unique_ptr<oscivant::FanOutChartStages> stages_;
  // The last chart's drawing, drawn again at a scaled screen's resolution.
  std::unique_ptr<oscivant::RecordedCanvas> recorded_;
  oscivant::RecordedCanvas shownDrawing_;
  qreal shownRatio_ = 1.0;
  std::unique_ptr<View> view_;
  oscivant::Announcer* announcer_ = nullptr;
  oscivant::ChartCommands* chartCommands_ = nullptr;
  oscivant::ChartDays* chartDays_ = nullptr;
  std::string guideFolder_;  // empty: the program's own, looked up when asked
  bool built_ = false;
  bool fitted_ = false;
  bool applyingPalette_ = false;
};

// The application's one main window; set as soon as it starts being built.
extern TfBiorhythm* fBiorhythm;
