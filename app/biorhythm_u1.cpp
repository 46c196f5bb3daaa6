#include "app/biorhythm_u1.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>

#include "app/accessibility.h"
#include "app/chart_commands.h"
#include "app/chart_days.h"
#include "app/focus_marks.h"
#include "app/shape_box.h"
#include "app/translator.h"
#include "app/window_layout.h"
#include "app/window_palette.h"
#include "calc/birth_date.h"
#include "calc/calculate.h"
#include "calc/chart_day.h"
#include "calc/chart_description.h"
#include "chart/chart_drawing.h"
#include "chart/fan_out_stages.h"
#include "chart/legend_font.h"
#include "chart/pdf_canvas.h"
#include "chart/qimage_canvas.h"
#include "chart/qt_color.h"
#include "chart/qt_text.h"
#include "chart/recorded_canvas.h"
#include "i18n/guide_file.h"
#include "i18n/translation.h"
#include "output/chart_words.h"
#include "output/report_words.h"
#include "ui_biorhythm_u1.h"

TfBiorhythm* fBiorhythm = nullptr;

// Shown through QtTr with these contexts; the English stays here for tests.
// Translators: the usage help dialog's caption. The English keeps its full
// stop; a caption in your language has none (and its own quotes).
const char* const kHelpTitle = oscivant::TrMark("usage help dialog", "\"Oscivant\" Help.");
// Translators: the usage help dialog's text.
const char* const kHelpText = oscivant::TrMark(
    "usage help dialog",
    "Enter your birth date, and the one of your partner. Select the graph that you want to "
    "display "
    "by checking one of the 5 radio buttons. Push \"Calculate\" to draw the graph and to "
    "determine the "
    "biorhythm compatibility between you and your partner.\r\n"
    "For details about how to interpret the calculations, use \"Help > Biorhythm\" from the "
    "menu bar.");
// Translators: the about dialog's caption and text.
const char* const kAboutTitle = oscivant::TrMark("about dialog", "About \"Oscivant\"");
const char* const kAboutText = oscivant::TrMark(
    "about dialog",
    "Biorhythm partner compatibility.\r\n"
    "Graph of the physical, intellectual, and emotional biorhythm cycles for you, or "
    "your partner. Comparison of your and their graph for a given cycle. Determination "
    "of the biorhythm compatibility between you and your partner.\r\n\r\n"
    "Version 1.0, August 2025.");

namespace {

// The one error the window shows comes from calc/ in English; its
// translation is looked up here, where it is shown (oscivant-chart words a
// refused date in a command line's sentence of its own).
// Translators: the caption of the dialog for a birth date that is not valid.
constexpr const char* kDateErrorCaptionText = oscivant::TrMark("date error dialog", "Date error");
static_assert(std::string_view(kDateErrorCaptionText) == oscivant::kDateErrorCaption);

// The compatibility figures' names as a screen reader says them.
constexpr const char* kItemContext = "compatibility bar, figure";
[[maybe_unused]] constexpr const char* kItemNames[] = {
    // Translators: a figure's name (also Intellectual, Emotional, Average)
    // for %1 of "%1 compatibility %2", in the form that goes with the word
    // for compatibility.
    oscivant::TrMark("compatibility bar, figure", "Physical"),
    oscivant::TrMark("compatibility bar, figure", "Intellectual"),
    oscivant::TrMark("compatibility bar, figure", "Emotional"),
    oscivant::TrMark("compatibility bar, figure", "Average"),
};

QString ErrorText(std::string_view english) {
  if (english == oscivant::kDateErrorCaption)
    return oscivant::QtTr("date error dialog", kDateErrorCaptionText);
  if (english == oscivant::kDateErrorText)
    return oscivant::ToQString(oscivant::output::ShownRefusalWords().badDate);
  return oscivant::ToQString(english);
}

// The layout's percentage column leaves 41 pixels of the client area: too
// few for "100%" in common faces. A label that would pass the edge moves
// left just enough to end 2 pixels inside, never onto the frames.
constexpr int kPercentEdgeMargin = 2;

int PercentLabelLeft(int labelWidth) {
  return std::max(
      oscivant::kFramesRight + 1,
      std::min(oscivant::kPercentLeft, oscivant::kClientWidth - kPercentEdgeMargin - labelWidth));
}

}  // namespace

// The Calculate command's operations, bound to the controls and fields.
class TfBiorhythm::View final : public oscivant::CalculateView {
 public:
  explicit View(TfBiorhythm& window) : w_(window) {}

  // The inputs of this run instead of the controls', while it is set.
  void UseInputs(const oscivant::CalculationRun* inputs) { inputs_ = inputs; }

  std::string BirthDateText(oscivant::Person person) const override {
    if (inputs_) return person == oscivant::Person::You ? inputs_->TextYour : inputs_->TextTheir;
    return Edit(person)->text().toStdString();
  }
  void FocusBirthDate(oscivant::Person person) override {
    Edit(person)->setFocus(Qt::OtherFocusReason);
  }
  void ShowErrorDialog(std::string_view caption, std::string_view text) override {
    w_.dialogs_.ShowError(&w_, ErrorText(caption), ErrorText(text));
  }
  bool BiorhythmYourChecked() const override {
    if (inputs_) return inputs_->Mode == oscivant::ChartMode::YourCycles;
    return w_.ui_->rbBiorhythmYour->isChecked();
  }
  bool BiorhythmTheirChecked() const override {
    if (inputs_) return inputs_->Mode == oscivant::ChartMode::TheirCycles;
    return w_.ui_->rbBiorhythmTheir->isChecked();
  }
  std::uint32_t SelectedCycle() const override {
    return inputs_ ? inputs_->Cycle : w_.SelectedCycle;
  }
  std::int32_t ChartWidth() const override { return w_.ChartWidth; }
  std::int32_t ChartHeight() const override { return w_.ChartHeight; }
  void SetTitle(std::string_view title) override {
    w_.ui_->stTitle->setText(oscivant::ToQString(title));
    w_.ui_->stTitle->adjustSize();
  }
  oscivant::ChartStages& Chart() override {
    // Laid out at the first chart: start-up measures no font.
    if (!w_.stages_) {
      // The chart is recorded beside its 1x pixels, to be drawn again at a
      // scaled screen's resolution.
      w_.recorded_ = std::make_unique<oscivant::RecordedCanvas>();
      w_.stages_ = std::make_unique<oscivant::FanOutChartStages>(
          std::vector<oscivant::ChartCanvas*>{w_.ChartBitmap.get(), w_.recorded_.get()},
          oscivant::LayOutLegend(oscivant::output::ChartLegendWords(), w_.ChartWidth),
          w_.chartCommands_->Look());
    }
    return *w_.stages_;
  }
  // The label keeps the layout's "85%" in every language: "100 %" with a
  // space before the sign would not fit beside the frames in every common
  // face. What is spoken has the language's form.
  void ShowPercentLabel(oscivant::CompatibilityItem item, std::int32_t percent) override {
    const Row row = RowOf(item);
    row.label->setText(oscivant::ToQString(oscivant::PercentLabelText(percent)));
    row.label->adjustSize();
    row.label->move(PercentLabelLeft(row.label->width()), row.label->y());
    row.label->setVisible(true);
    // Screen readers get the value with the bar it belongs to.
    const QString caption = oscivant::ToQString(oscivant::output::ShownPercent(percent));
    // Translators: spoken for a compatibility bar; %1 is the figure's name
    // (Physical, Intellectual, Emotional, Average), %2 its percentage, as 75%.
    const QString spoken =
        oscivant::QtTr("compatibility bar", "%1 compatibility %2")
            .arg(oscivant::QtTr(kItemContext, std::string(row.name).c_str()), caption);
    row.bar->setAccessibleName(spoken);
    row.bar->setAccessibleDescription(spoken);
    row.label->setAccessibleDescription(spoken);
  }
  void ShowBar(oscivant::CompatibilityItem item, std::int32_t width) override {
    oscivant::ShapeBox* bar = RowOf(item).bar;
    bar->resize(width, bar->height());
    bar->setVisible(true);
  }

  // The bars in the palette's colours; the layout's are the standard ones.
  void ColourBars(const oscivant::Palette& palette) {
    for (const oscivant::CompatibilityEntry& entry : oscivant::CompatibilityItems) {
      RowOf(entry.item)
          .bar->setFillColor(oscivant::ToQColor(palette.figures[oscivant::SlotOf(entry.item)]));
    }
  }

  // What a completed run shows, for screen readers: each bar's figure as its
  // value, the chart in words, and the whole result on the Calculate button,
  // which keeps the focus; the same result is spoken as a notification.
  // chosenDay: the run's day was chosen by the user, not today.
  void DescribeRun(const oscivant::CalculationRun& run, bool chosenDay) {
    for (const oscivant::CompatibilityEntry& entry : oscivant::CompatibilityItems) {
      RowOf(entry.item).bar->setValue(run.Compatibility.*entry.percent);
    }
    const oscivant::DescriptionWords words = oscivant::output::ChartDescriptionWords();
    w_.ui_->imCharts->setAccessibleDescription(
        oscivant::ToQString(oscivant::ComposeChartDescription(run, words, chosenDay)));
    const QString summary = oscivant::ToQString(oscivant::ComposeResultSummary(run, words));
    w_.ui_->btCalculate->setAccessibleDescription(summary);
    w_.announcer_->Announce(summary);
  }

 private:
  QLineEdit* Edit(oscivant::Person person) const {
    return person == oscivant::Person::You ? w_.ui_->edBirthDateYour : w_.ui_->edBirthDateTheir;
  }
  // The label and the bar that show one compatibility figure.
  struct Row {
    QLabel* label;
    oscivant::ShapeBox* bar;
    std::string_view name;
  };
  Row RowOf(oscivant::CompatibilityItem item) const {
    const Ui::TfBiorhythm& ui = *w_.ui_;
    const std::string_view name = oscivant::EntryOf(item).name;
    switch (item) {
      case oscivant::CompatibilityItem::Physical:
        return {ui.laPhysical, ui.shPhysical, name};
      case oscivant::CompatibilityItem::Intellectual:
        return {ui.laIntellectual, ui.shIntellectual, name};
      case oscivant::CompatibilityItem::Emotional:
        return {ui.laEmotional, ui.shEmotional, name};
      case oscivant::CompatibilityItem::Average:
        break;
    }
    return {ui.laAverage, ui.shAverage, name};
  }

  TfBiorhythm& w_;
  const oscivant::CalculationRun* inputs_ = nullptr;
};

TfBiorhythm::TfBiorhythm(const oscivant::Clock& clock, oscivant::MessageDialogs& dialogs,
                         oscivant::DocumentOpener& opener, oscivant::OutputDialogs& outputDialogs,
                         QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::TfBiorhythm>()),
      clock_(clock),
      dialogs_(dialogs),
      opener_(opener) {
  // Code outside the class reaches the window through this, from the start.
  fBiorhythm = this;
  oscivant::InstallAccessibleInterfaces();
  ui_->setupUi(this);
  ApplyLayoutDetails();
  view_ = std::make_unique<View>(*this);
  announcer_ = new oscivant::Announcer(ui_->centralwidget);
  ConnectHandlers();
  FormCreate(this);
  chartCommands_ = new oscivant::ChartCommands(*this, *ui_->imCharts, dialogs_, outputDialogs);
  chartDays_ = new oscivant::ChartDays(
      *this, *ui_->imCharts, *announcer_, dialogs_,
      [this](std::optional<oscivant::CalendarDate> day, const oscivant::CalculationRun& shown) {
        return Calculate(day, &shown);
      });
  chartCommands_->AddMenuItems(chartDays_->actions());
  connect(chartCommands_, &oscivant::ChartCommands::lookChanged, this, &TfBiorhythm::ApplyLook);
  built_ = true;
}

TfBiorhythm::~TfBiorhythm() {
  if (fBiorhythm == this) fBiorhythm = nullptr;
}

const QImage& TfBiorhythm::chartImage() const { return ChartBitmap->Image(); }

void TfBiorhythm::ApplyLayoutDetails() {
  // The pixel font heights and the memo's families come with the layout
  // (ClientArea, MemoBox); the colours follow the desktop's palette as far
  // as they stay readable on the layout's silver.
  ApplyPalette();

  // Labels and radio buttons take the size of their text.
  for (QLabel* label : ui_->centralwidget->findChildren<QLabel*>()) {
    if (label != ui_->imCharts) label->adjustSize();
  }
  // The radio buttons are one stop in the tab order, entered at the checked one.
  for (QRadioButton* radio : ui_->centralwidget->findChildren<QRadioButton*>()) {
    radio->adjustSize();
    radio->setFocusPolicy(radio == ui_->rbBiorhythmYour ? Qt::StrongFocus : Qt::ClickFocus);
    radio->installEventFilter(this);
  }

  // Focus marks that stand out on silver, drawn by one style that every
  // window shares and that lives until the application ends.
  oscivant::FocusMarkStyle* const focusMarks = oscivant::SharedFocusMarkStyle();
  for (QWidget* control : std::initializer_list<QWidget*>{
           ui_->edBirthDateYour, ui_->edBirthDateTheir, ui_->btCalculate, ui_->rbBiorhythmYour,
           ui_->rbBiorhythmTheir, ui_->rbPhysical, ui_->rbIntellectual, ui_->rbEmotional,
           ui_->mMenu}) {
    control->setStyle(focusMarks);
  }

  setAutoFillBackground(true);
  // The client area below the menu bar; the window stays sizeable.
  resize(oscivant::kClientWidth, oscivant::kClientHeight + ui_->mMenu->sizeHint().height());
  move(70, 73);
}

void TfBiorhythm::ApplyPalette() {
  applyingPalette_ = true;
  const QPalette desktop = QApplication::palette();
  const QPalette windowPalette =
      oscivant::WindowPalette(desktop, palette().color(QPalette::Window));
  setPalette(windowPalette);
  ui_->Memo1->setPalette(oscivant::MemoPalette(windowPalette));
  applyingPalette_ = false;
}

bool TfBiorhythm::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::ScreenChangeInternal:
      // Onto a screen of another scale: the chart at its resolution.
      if (built_ && !ui_->imCharts->pixmap().isNull()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
              if (ui_->imCharts->devicePixelRatioF() != shownRatio_) ShowChart();
            },
            Qt::QueuedConnection);
      }
      break;
    case QEvent::ApplicationPaletteChange:
    case QEvent::ThemeChange:
    case QEvent::PaletteChange:
      // Not while the layout is applied, nor for our own setPalette.
      if (built_ && !applyingPalette_) ApplyPalette();
      break;
    default:
      break;
  }
  return QMainWindow::event(event);
}

bool TfBiorhythm::eventFilter(QObject* watched, QEvent* event) {
  // Up and Down go through the chart buttons in the order a screen reader
  // counts them (1 of 5 to 5 of 5), not to the nearest button on screen,
  // and stop at either end; Left and Right stay Qt's.
  if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const int step = key->key() == Qt::Key_Down ? 1 : key->key() == Qt::Key_Up ? -1 : 0;
  if (step == 0 || key->modifiers() != Qt::NoModifier)
    return QMainWindow::eventFilter(watched, event);
  QRadioButton* const order[] = {ui_->rbBiorhythmYour, ui_->rbBiorhythmTheir, ui_->rbPhysical,
                                 ui_->rbIntellectual, ui_->rbEmotional};
  const auto at = std::find(std::begin(order), std::end(order), watched);
  if (at == std::end(order)) return QMainWindow::eventFilter(watched, event);
  const std::ptrdiff_t next = (at - std::begin(order)) + step;
  if (next >= 0 && next < static_cast<std::ptrdiff_t>(std::size(order))) {
    QRadioButton* to = order[next];
    to->setFocus(Qt::TabFocusReason);
    to->click();
  }
  return true;
}

void TfBiorhythm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  FitScreen();
}

void TfBiorhythm::FitScreen() {
  // Once, where the window does not fit the screen it is shown on (200 % on
  // a 1600 x 1000 screen): the client area, still of its fixed size, moves
  // into a scroll area and the window takes what the screen has. Where it
  // fits nothing changes.
  if (fitted_ || !screen()) return;
  fitted_ = true;
  const QRect available = screen()->availableGeometry();
  const QSize frame = frameGeometry().size() - geometry().size();
  const QSize room = available.size() - frame;
  if (width() <= room.width() && height() <= room.height()) return;
  QWidget* client = takeCentralWidget();
  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("clientScroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(false);
  scroll->viewport()->setAutoFillBackground(false);
  scroll->setWidget(client);
  client->setFixedSize(oscivant::kClientWidth, oscivant::kClientHeight);
  setCentralWidget(scroll);
  resize(std::min(width(), room.width()), std::min(height(), room.height()));
  // And on the screen as a whole, its place moved in as far as needed.
  const QRect outer = frameGeometry();
  move(std::clamp(outer.x(), available.left(), available.right() + 1 - outer.width()),
       std::clamp(outer.y(), available.top(), available.bottom() + 1 - outer.height()));
}

void TfBiorhythm::ConnectHandlers() {
  connect(ui_->mBiorhythmExit, &QAction::triggered, this,
          [this] { mBiorhythmExitClick(ui_->mBiorhythmExit); });
  connect(ui_->mHelpBiorhythm, &QAction::triggered, this,
          [this] { mHelpBiorhythmClick(ui_->mHelpBiorhythm); });
  connect(ui_->mHelpHelp, &QAction::triggered, this, [this] { mHelpHelpClick(ui_->mHelpHelp); });
  connect(ui_->mHelpAbout, &QAction::triggered, this, [this] { mHelpAboutClick(ui_->mHelpAbout); });
  connect(ui_->rbPhysical, &QRadioButton::toggled, this,
          [this] { rbPhysicalChange(ui_->rbPhysical); });
  connect(ui_->rbIntellectual, &QRadioButton::toggled, this,
          [this] { rbIntellectualChange(ui_->rbIntellectual); });
  connect(ui_->rbEmotional, &QRadioButton::toggled, this,
          [this] { rbEmotionalChange(ui_->rbEmotional); });
  connect(ui_->btCalculate, &QPushButton::clicked, this,
          [this] { btCalculateClick(ui_->btCalculate); });
  // F10 enters the menu bar as a lone Alt does: the first title marked, the
  // arrow keys move, Escape goes back. Qt keeps that keyboard mode to itself,
  // so F10 hands the focused control such an Alt, once the F10 key event is
  // done with.
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(f10, &QShortcut::activated, this, [this] {
    QMetaObject::invokeMethod(
        this,
        [this] {
          QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
          QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
          QCoreApplication::sendEvent(target, &override);
          QKeyEvent down(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
          QCoreApplication::sendEvent(target, &down);
          QKeyEvent up(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
          QCoreApplication::sendEvent(target, &up);
        },
        Qt::QueuedConnection);
  });
}

void TfBiorhythm::FormCreate(QObject*) {
  ChartLeft = 10;
  ChartTop = 40;
  ChartWidth = oscivant::kChartSize.width;
  ChartHeight = oscivant::kChartSize.height;
  ui_->imCharts->setGeometry(ChartLeft, ChartTop, ChartWidth, ChartHeight);
  ChartBitmap = std::make_unique<oscivant::QImageCanvas>(ChartWidth, ChartHeight);
  // Until the first chart the image control paints the white of a cleared
  // chart itself, so the chart's 1.1 MB of pixels are allocated at its first
  // drawing instead of at start; every chart begins with ClearChart.
  QPalette white = ui_->imCharts->palette();
  white.setColor(QPalette::Window, Qt::white);
  ui_->imCharts->setPalette(white);
  ui_->imCharts->setAutoFillBackground(true);
}

void TfBiorhythm::ShowChart() {
  const qreal ratio = ui_->imCharts->devicePixelRatioF();
  shownRatio_ = ratio;
  if (ratio == 1.0) {
    ui_->imCharts->setPixmap(QPixmap::fromImage(ChartBitmap->Image()));
    return;
  }
  // On a scaled screen the same drawing at the screen's resolution, rather
  // than the 1x picture enlarged.
  ui_->imCharts->setPixmap(
      QPixmap::fromImage(oscivant::DrawAtRatio(shownDrawing_, ChartWidth, ChartHeight, ratio)));
}

void TfBiorhythm::ApplyLook() {
  const oscivant::ChartLook look = chartCommands_->Look();
  view_->ColourBars(look.palette);
  if (!stages_) return;
  stages_->SetLook(look);
  // The chart shown is drawn again as its Calculate drew it, in the new look.
  const oscivant::CalculationRun* run = chartCommands_->Accepted();
  if (!run) return;
  recorded_->Clear();
  oscivant::DrawRunChart(*stages_, ChartWidth, ChartHeight, *run);
  shownDrawing_ = *recorded_;
  ShowChart();
}

void TfBiorhythm::mBiorhythmExitClick(QObject*) { close(); }

void TfBiorhythm::mHelpBiorhythmClick(QObject*) {
  // biorhythms.pdf of the current working directory when one is there, else
  // the installed guide in the window's language; with neither there is
  // nothing to open, and nothing is said. The guide is looked up only now.
  const std::string folder = guideFolder_.empty() ? oscivant::ProgramGuideFolder() : guideFolder_;
  if (const std::optional<QUrl> document =
          oscivant::BiorhythmHelpDocument(kDocumentName, folder, oscivant::CurrentLanguage())) {
    opener_.Open(*document);
  }
}

void TfBiorhythm::mHelpHelpClick(QObject*) {
  dialogs_.ShowInformation(this, oscivant::QtTr("usage help dialog", kHelpTitle),
                           oscivant::QtTr("usage help dialog", kHelpText));
}

void TfBiorhythm::mHelpAboutClick(QObject*) {
  dialogs_.ShowInformation(this, oscivant::QtTr("about dialog", kAboutTitle),
                           oscivant::QtTr("about dialog", kAboutText));
}

void TfBiorhythm::rbPhysicalChange(QObject*) {
  if (ui_->rbPhysical->isChecked()) SelectedCycle = 1;
}

void TfBiorhythm::rbIntellectualChange(QObject*) {
  if (ui_->rbIntellectual->isChecked()) SelectedCycle = 2;
}

void TfBiorhythm::rbEmotionalChange(QObject*) {
  if (ui_->rbEmotional->isChecked()) SelectedCycle = 3;
}

void TfBiorhythm::btCalculateClick(QObject*) { Calculate(chartDays_->chartDay(), nullptr); }

bool TfBiorhythm::Calculate(const std::optional<oscivant::CalendarDate>& chartDay,
                            const oscivant::CalculationRun* inputs) {
  if (recorded_) recorded_->Clear();
  view_->UseInputs(inputs);
  const oscivant::TitleWords words = oscivant::output::ChartTitleWords();
  const oscivant::ChartDayOutcome outcome =
      chartDay ? oscivant::CalculateCommandOn(*view_, clock_, *chartDay, words)
               : oscivant::ChartDayOutcome{oscivant::CalculateCommand(*view_, clock_, words), {}};
  view_->UseInputs(nullptr);
  if (outcome.refusal) chartDays_->ShowRefusal(*outcome.refusal, *chartDay);
  if (!outcome.run) return false;
  shownDrawing_ = *recorded_;
  ShowChart();
  view_->DescribeRun(*outcome.run, chartDay.has_value());
  chartCommands_->Accept(*outcome.run);
  chartDays_->Accept(*outcome.run);
  return true;
}
