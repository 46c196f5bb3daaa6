/*
 * Keeps the last accepted run and makes the clipboard picture, chart file, printed page or
 * critical-days calendar from it when an action asks. Accept stores the run before it enables the
 * four actions, and each handler still returns at once when no run is stored. Chart output goes
 * through AcceptedInputs, which joins the run to the look chosen at that moment; the critical days
 * take the run alone. Saving a chart and saving a calendar share lastFolder_ and WriteFile, whose
 * false result opens the save dialog again on the chosen name.
 */
#include "app/chart_commands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPagedPaintDevice>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <memory>

#include "app/critical_days_dialog.h"
#include "app/message_dialogs.h"
#include "app/output_dialogs.h"
#include "app/print_module.h"
#include "app/translator.h"
#include "calc/calendar.h"
#include "output/chart_documents.h"
#include "output/critical_documents.h"
#include "output/output_file.h"

namespace oscivant {
namespace {

struct KindRow {
  ChartFileKind kind;
  output::ChartDocumentKind document;
  const char* label;
  const char* extension;
  QStandardPaths::StandardLocation folder;
};
// The rows must stand in the order of ChartFileKind: RowOf indexes them by the enum's value, and
// SaveChart uses the same number as the filter's position in the dialog. Pdf is 2, so it must be
// the third row.
constexpr std::array<KindRow, 3> kKinds{{
    {ChartFileKind::Png, output::ChartDocumentKind::Png,
     TrMark("save chart dialog, file type", "PNG image (*.png)"), "png",
     QStandardPaths::PicturesLocation},
    {ChartFileKind::Svg, output::ChartDocumentKind::Svg,
     TrMark("save chart dialog, file type", "SVG drawing (*.svg)"), "svg",
     QStandardPaths::PicturesLocation},
    {ChartFileKind::Pdf, output::ChartDocumentKind::Pdf,
     TrMark("save chart dialog, file type", "PDF report (*.pdf)"), "pdf",
     QStandardPaths::DocumentsLocation},
}};

// What a printed document names as its maker.
const QString kPrintCreator = QStringLiteral("oscivant");

const KindRow& RowOf(ChartFileKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

QString DayText(const CalculationRun& run) {
  return QString::fromStdString(IsoDateText({run.TodayYear, run.TodayMonth, run.TodayDay}));
}

// The folder of a kind of file, or the home folder where the desktop has none.
QString StandardFolder(QStandardPaths::StandardLocation location) {
  const QString folder = QStandardPaths::writableLocation(location);
  // The desktop can name a folder that has not been created, so a non-empty name is not enough.
  return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

// Edit boxes keep their own context menu and Copy.
bool IsTextBox(const QWidget* widget) {
  // qobject_cast gives null for a null pointer, so the answer is false when no widget has the
  // focus; KeyboardMenu passes focusWidget() unchecked and relies on this.
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

}  // namespace

QString SuggestedFileName(const char* pattern, const QString& isoDay) {
  QString name = QtTr(kSuggestedNameContext, pattern).arg(isoDay);
  for (QChar& c : name) {
    // Each unwanted character becomes one "-", so the length is kept: a translated "a/b %1" gives
    // "a-b 2027-01-03".
    const QChar::Category kind = c.category();
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || kind == QChar::Other_Control ||
        kind == QChar::Separator_Line || kind == QChar::Separator_Paragraph)
      c = QLatin1Char('-');
  }
  while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(' '))) name.remove(0, 1);
  name = name.trimmed();
  // Checked after the clean-up, so that a translation without %1, or one reduced to nothing, is
  // caught here. The fallback is the untranslated pattern, as in "biorhythm-2027-01-03".
  if (!name.contains(isoDay)) return QString::fromUtf8(pattern).arg(isoDay);
  return name;
}

ChartFileChoice ResolveChartFileName(const QString& path, ChartFileKind chosenFilter) {
  // Only the part after the last dot counts. With the Png filter, "a.PDF" stays as typed and is a
  // Pdf, while "chart.v2" has the unknown suffix "v2" and becomes "chart.v2.png".
  const QString suffix = QFileInfo(path).suffix().toLower();
  for (const KindRow& row : kKinds) {
    if (suffix == QLatin1String(row.extension)) return {path, row.kind};
  }
  return {path + QLatin1Char('.') + QLatin1String(RowOf(chosenFilter).extension), chosenFilter};
}

ChartCommands::ChartCommands(QWidget& window, QLabel& chart, MessageDialogs& messages,
                             OutputDialogs& outputDialogs)
    : QObject(&window),
      window_(window),
      chart_(chart),
      messages_(messages),
      outputDialogs_(outputDialogs) {
  copy_ = AddAction(kCopyChartText, {QKeySequence(QKeySequence::Copy)});
  save_ = AddAction(kSaveChartText, {QKeySequence(QKeySequence::Save)});
  print_ = AddAction(kPrintChartText, {QKeySequence(QKeySequence::Print)});
  critical_ = AddAction(kCriticalDaysText, {});
  // A disabled action ignores its shortcut too, so Ctrl+S and the like do nothing before the first
  // Accept. The two check items made below stay enabled, as a look can be chosen before there is a
  // chart.
  for (QAction* action : {copy_, save_, print_, critical_}) action->setEnabled(false);
  connect(copy_, &QAction::triggered, this, &ChartCommands::CopyChart);
  connect(save_, &QAction::triggered, this, &ChartCommands::SaveChart);
  connect(print_, &QAction::triggered, this, &ChartCommands::PrintChart);
  connect(critical_, &QAction::triggered, this, &ChartCommands::ShowCriticalDays);
  patterns_ = AddAction(kCyclePatternsText, {});
  colourBlind_ = AddAction(kColourBlindText, {});
  for (QAction* action : {patterns_, colourBlind_}) {
    action->setCheckable(true);
    // Signal to signal: lookChanged goes out on a change of state made by a click or by
    // setChecked, and a receiver reads the new state through Look().
    connect(action, &QAction::toggled, this, &ChartCommands::lookChanged);
  }

  // This action is added to the window for its keys and is not put into the menu itself.
  keyboardMenu_ = AddAction(TrMark("chart menu", "Chart menu"),
                            {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
  connect(keyboardMenu_, &QAction::triggered, this, &ChartCommands::KeyboardMenu);

  // With this policy the label emits customContextMenuRequested, in its own coordinates, which is
  // what ShowMenu expects.
  chart_.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&chart_, &QWidget::customContextMenuRequested, this, &ChartCommands::ShowMenu);
}

ChartCommands::~ChartCommands() = default;

QAction* AddChartMenuAction(QObject* owner, QWidget& window, const char* text,
                            const QList<QKeySequence>& keys) {
  auto* action = new QAction(QtTr(kChartMenuContext, text), owner);
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  // A shortcut works only once its action belongs to a widget; without this line the keys would be
  // dead until the menu was built.
  window.addAction(action);
  return action;
}

QAction* ChartCommands::AddAction(const char* text, const QList<QKeySequence>& keys) {
  return AddChartMenuAction(this, window_, text, keys);
}

void ChartCommands::Accept(const CalculationRun& run) {
  accepted_ = run;
  for (QAction* action : {copy_, save_, print_, critical_}) action->setEnabled(true);
  chart_.setToolTip(QtTr(kChartMenuContext, kChartToolTip));
}

ChartLook ChartCommands::Look() const {
  return LookOf(colourBlind_->isChecked() ? kColourBlindPalette : kStandardPalette,
                patterns_->isChecked());
}

// A run must have been accepted: the optional is dereferenced without a test, so callers check
// accepted_ first. The look is set last and replaces the one InputsOf gave.
output::ChartInputs ChartCommands::AcceptedInputs() const {
  output::ChartInputs inputs = output::InputsOf(*accepted_);
  inputs.look = Look();
  return inputs;
}

void ChartCommands::ShowMenu(const QPoint& pos) {
  // Built once and then reused, so items given to AddMenuItems must arrive before the first
  // request to be shown. The chart owns the menu.
  if (!menu_) {
    menu_ = new QMenu(&chart_);
    menu_->setObjectName(QStringLiteral("chartMenu"));
    // Translators: the chart menu's name, for screen readers.
    menu_->setAccessibleName(QtTr("chart menu", "Chart"));
    menu_->addActions({copy_, save_, print_, critical_});
    if (!moreItems_.isEmpty()) {
      menu_->addSeparator();
      menu_->addActions(moreItems_);
    }
    menu_->addSeparator();
    menu_->addActions({patterns_, colourBlind_});
  }
  // popup returns without waiting for a choice, which lets KeyboardMenu set the active item
  // afterwards.
  menu_->popup(chart_.mapToGlobal(pos));
}

void ChartCommands::KeyboardMenu() {
  QWidget* focus = QApplication::focusWidget();
  // The window's shortcut takes the key before the text box sees it, so the event is made here and
  // sent on to the box.
  if (IsTextBox(focus)) {
    // The box's own menu, where its text cursor is, as the key gives elsewhere.
    const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
    QApplication::sendEvent(focus, &event);
    return;
  }
  // There is no mouse position to use, so the menu opens at the chart's middle: (200, 150) for a
  // chart of 400 by 300.
  ShowMenu(QPoint(chart_.width() / 2, chart_.height() / 2));
  // From the keyboard the first item is where the arrows start.
  menu_->setActiveAction(copy_);
}

void ChartCommands::CopyChart() {
  if (!accepted_) return;
  // The picture the PNG file holds, whatever the screen's scale shows; the
  // clipboard offers it as image/png among others.
  if (const std::optional<QImage> picture = output::ChartPicture(AcceptedInputs())) {
    // When no picture could be made, the clipboard keeps what it held.
    QApplication::clipboard()->setImage(*picture);
  }
}

QString ChartCommands::SuggestedFolder(ChartFileKind kind) const {
  return lastFolder_.isEmpty() ? StandardFolder(RowOf(kind).folder) : lastFolder_;
}

void ChartCommands::SaveChart() {
  if (!accepted_) return;
  const QString title = QtTr("save chart dialog", kSaveChartCaption);
  const QString name = SuggestedFileName(kChartFileName, DayText(*accepted_));
  // After a failed write the dialog opens again on the name and kind chosen.
  std::optional<ChartFileChoice> retry;
  for (;;) {
    std::vector<SaveFilter> filters;
    // In the first round each kind has its own folder until something has been saved. In a retry
    // all kinds share the failed path's folder and base name: after "/a/x.svg" fails, the Svg row
    // offers that very path and the Png row "/a/x.png".
    for (const KindRow& row : kKinds) {
      const QString folder =
          retry ? QFileInfo(retry->path).absolutePath() : SuggestedFolder(row.kind);
      const QString base = retry ? QFileInfo(retry->path).completeBaseName() : name;
      filters.push_back(
          {QtTr("save chart dialog, file type", row.label), QString::fromLatin1(row.extension),
           retry && retry->kind == row.kind
               ? retry->path
               : QDir(folder).filePath(base + QLatin1Char('.') + QLatin1String(row.extension))});
    }
    const int initial = retry ? static_cast<int>(retry->kind) : 0;
    const auto answer = outputDialogs_.AskSaveName(&window_, title, filters, initial);
    if (!answer || answer->path.isEmpty()) return;
    // Keeps the dialog's filter number inside the table: -1 becomes 0, and 3 or more becomes 2.
    const int index = std::clamp(answer->filter, 0, static_cast<int>(kKinds.size()) - 1);
    const ChartFileChoice choice = ResolveChartFileName(answer->path, kKinds[index].kind);
    // Remembered before the write, so the folder is kept even when the write fails.
    lastFolder_ = QFileInfo(choice.path).absolutePath();

    // Made in full before the file is touched; a failure here ends the command, while a failed
    // write goes round the loop again.
    const auto document = output::MakeChartDocument(AcceptedInputs(), RowOf(choice.kind).document);
    if (!document) {
      // Translators: %1 is the file's path.
      messages_.ShowError(
          &window_, title,
          QtTr("save chart error", "The chart could not be made for %1").arg(choice.path));
      return;
    }
    if (WriteFile(&window_, choice.path, *document, title)) return;
    retry = choice;
  }
}

bool ChartCommands::WriteFile(QWidget* parent, const QString& path, const QByteArray& data,
                              const QString& what) {
  // Always a path, never "-" (standard output for the writer).
  const QString absolute = QFileInfo(path).absoluteFilePath();
  // The size is passed along because PNG and PDF data hold zero bytes, at which a plain C string
  // would end.
  const auto error = output::WriteOutputFile(QFile::encodeName(absolute).toStdString(),
                                             std::string(data.constData(), data.size()));
  if (!error) return true;
  // The system's reason on a line of its own.
  messages_.ShowError(parent, what,
                      QtTr("file write error", "The file was not written.") +
                          QStringLiteral("\r\n") + QString::fromStdString(error->message));
  return false;
}

void ChartCommands::PrintChart() {
  if (!accepted_) return;
  const QString title = QtTr("print error", kPrintCaption);
  QString failure;
  const PrintModule* module = PrintModule::Load(&failure);
  if (!module) {
    // The reason on a line of its own.
    messages_.ShowError(
        &window_, title,
        QtTr("print error", "Printing is not available.") + QStringLiteral("\r\n") + failure);
    return;
  }
  // A PDF printed from the dialog carries the chart's title and this program.
  const std::unique_ptr<QPagedPaintDevice> printer =
      module->NewPrinter(QString::fromStdString(accepted_->Title), kPrintCreator);
  // The printer is handed to the dialog to be set up, so the file name must be read after this
  // call. Cancelling ends the command without a message.
  if (!outputDialogs_.AskPrinter(&window_, *printer)) return;
  // A file is made in memory and written whole like every saved file: the
  // printer itself would truncate it first and leave it broken on a full
  // disk, without a word.
  if (const QString file = module->FileName(*printer); !file.isEmpty()) {
    const auto page = output::PrintedReportFile(
        AcceptedInputs(), *printer, QString::fromStdString(accepted_->Title), kPrintCreator);
    if (!page) {
      messages_.ShowError(&window_, title,
                          QtTr("save chart error", "The chart could not be made for %1").arg(file));
      return;
    }
    // The result is not needed: WriteFile has shown its own error, and printing does not ask for
    // another name.
    WriteFile(&window_, file, *page, title);
    return;
  }
  if (!output::PaintReportPage(AcceptedInputs(), *printer)) {
    messages_.ShowError(&window_, title, QtTr("print error", "The printer could not be started."));
  }
}

void ChartCommands::ShowCriticalDays() {
  if (!accepted_) return;
  CriticalDaysDialog dialog(&window_, output::CriticalRunOf(*accepted_));
  // The dialog lives on the stack and exec blocks until it closes, so the captured reference stays
  // valid for each save asked for meanwhile.
  connect(&dialog, &CriticalDaysDialog::saveRequested, this,
          [this, &dialog] { SaveCalendar(dialog); });
  dialog.exec();
}

void ChartCommands::SaveCalendar(CriticalDaysDialog& dialog) {
  if (!accepted_) return;
  const QString title = QtTr("save calendar dialog", kSaveCalendarCaption);
  // The names typed in the dialog, as --you-name and --them-name give them.
  output::CriticalRun run = output::CriticalRunOf(*accepted_);
  QString problem;
  // On refused names the reason is shown over the critical-days dialog, which stays open for a
  // correction.
  if (!dialog.Names(&run.labels, &problem)) {
    messages_.ShowError(&dialog, title, problem);
    return;
  }
  QString path =
      QDir(lastFolder_.isEmpty() ? StandardFolder(QStandardPaths::DocumentsLocation) : lastFolder_)
          .filePath(SuggestedFileName(kCalendarFileName, DayText(*accepted_)) +
                    QStringLiteral(".ics"));
  // After a failed write the dialog opens again on the name chosen.
  for (;;) {
    const std::vector<SaveFilter> filters{
        {QtTr("save calendar dialog, file type", "iCalendar file (*.ics)"), QStringLiteral("ics"),
         path}};
    const auto answer = outputDialogs_.AskSaveName(&dialog, title, filters, 0);
    if (!answer || answer->path.isEmpty()) return;
    path = answer->path;
    // Any other ending is kept and extended: "days.txt" becomes "days.txt.ics", while "days.ICS"
    // stays as it is.
    if (QFileInfo(path).suffix().toLower() != QLatin1String("ics")) path += QStringLiteral(".ics");
    lastFolder_ = QFileInfo(path).absolutePath();
    const std::string ics = output::CriticalIcs(run);
    if (WriteFile(&dialog, path, QByteArray::fromStdString(ics), title)) return;
  }
}

}  // namespace oscivant
