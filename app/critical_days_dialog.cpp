#include "app/critical_days_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/focus_marks.h"
#include "app/translator.h"
#include "calc/calendar.h"
#include "calc/critical_days.h"
#include "calc/cycles.h"
#include "calc/person_name.h"
#include "chart/color_contrast.h"
#include "chart/qt_color.h"
#include "chart/qt_text.h"
#include "output/date_words.h"
#include "output/report_words.h"

namespace oscivant {
namespace {

QString Date(const CalendarDate& date) { return ToQString(IsoDateText(date)); }

QString Cycles(CycleSet cycles) { return ToQString(output::ShownCycleList(cycles)); }

// A list of rows with headed columns: Tab enters it, the arrow keys walk its
// rows, and a screen reader reads each cell with its column's name.
QTreeWidget* NewList(const char* englishName, const QStringList& columns) {
  // Made without a parent; the dialog owns the list once its layout takes it in. englishName is
  // both the object name, which stays the same in every language, and the key for the translated
  // accessible name.
  auto* list = new QTreeWidget;
  list->setObjectName(QString::fromUtf8(englishName));
  list->setAccessibleName(QtTr(kCriticalDaysContext, englishName));
  list->setHeaderLabels(columns);
  list->setRootIsDecorated(false);
  list->setItemsExpandable(false);
  list->setUniformRowHeights(true);
  list->setAlternatingRowColors(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setAllColumnsShowFocus(true);
  list->header()->setStretchLastSection(true);
  list->header()->setSectionsMovable(false);
  return list;
}

// Translators: said of a row of the critical days dialog whose day is
// before today (the chart's day).
constexpr const char* kBeforeToday = TrMark("critical days dialog", "before today");

// Days before today stand apart: in italics, in a colour between the text's
// and the list's that stays readable on it, and said so to a screen reader.
void AddRow(QTreeWidget* list, const QStringList& cells, bool beforeToday) {
  auto* item = new QTreeWidgetItem(list, cells);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  if (!beforeToday) return;
  const QPalette palette = list->palette();
  const Color text = ToColor(palette.color(QPalette::Text));
  const Color base = ToColor(palette.color(QPalette::Base));
  const Color alternate = ToColor(palette.color(QPalette::AlternateBase));
  // The farthest from the text, up to half-way to the list's colour, that
  // stays readable on both row colours, with room for the glyphs' smoothed
  // edges.
  constexpr double kWanted = kReadableContrast + 1.0;
  Color shown = text;
  for (int step = 10; step > 0; --step) {
    const auto toward = [step](std::uint8_t from, std::uint8_t to) {
      return static_cast<std::uint8_t>(from + (to - from) * step / 20);
    };
    const Color blended{toward(text.r, base.r), toward(text.g, base.g), toward(text.b, base.b)};
    if (ContrastRatio(blended, base) >= kWanted && ContrastRatio(blended, alternate) >= kWanted) {
      shown = blended;
      break;
    }
  }
  QFont italic = list->font();
  italic.setItalic(true);
  const QString said = QtTr(kCriticalDaysContext, kBeforeToday);
  for (int c = 0; c < list->columnCount(); ++c) {
    item->setFont(c, italic);
    item->setForeground(c, ToQColor(shown));
    item->setData(c, Qt::AccessibleDescriptionRole, said);
  }
}

// A caption the list is reached by: Alt with its underlined letter.
QLabel* Caption(const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text);
  label->setBuddy(buddy);
  return label;
}

// Call this after the rows are in, since widths come from their contents. The last column is left
// out because it stretches: of four columns, 0 to 2 are fitted.
void FitColumns(QTreeWidget* list) {
  for (int c = 0; c + 1 < list->columnCount(); ++c) list->resizeColumnToContents(c);
  // Makes the first row current so the arrow keys have a starting point. The placeholder row is
  // not selectable and is passed over.
  QTreeWidgetItem* first = list->topLevelItem(0);
  if (first && (first->flags() & Qt::ItemIsSelectable)) list->setCurrentItem(first);
}

}  // namespace

CriticalDaysDialog::CriticalDaysDialog(QWidget* parent, const output::CriticalRun& run)
    : QDialog(parent) {
  setObjectName(QStringLiteral("criticalDaysDialog"));
  setWindowTitle(QtTr(kCriticalDaysContext, kCriticalDaysTitle));
  const CriticalDayList& list = run.list;

  auto* heading =
      // Translators: %1 and %2 are the first and last day, written as the
      // "date in documents" entry says (2025-05-01 in English).
      new QLabel(QtTr("critical days dialog", "Critical days from %1 to %2")
                     .arg(ToQString(output::ShownDocumentDate(CalendarDateOf(list.firstDay))),
                          ToQString(output::ShownDocumentDate(CalendarDateOf(list.lastDay)))));
  heading->setObjectName(QStringLiteral("criticalDaysHeading"));
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  auto* rule = new QLabel(QtTr("critical days dialog",
                               "A cycle is critical on the day its curve crosses the zero line."));
  rule->setWordWrap(true);

  days_ = NewList(
      TrMark("critical days dialog", "Critical days"),
      {QtTr("critical days dialog, column", "Date"), QtTr("critical days dialog, column", "Person"),
       QtTr("critical days dialog, column", "Cycles"),
       QtTr("critical days dialog, column", "Kind")});
  const DayNo today = DayNumber(run.today.year, run.today.month, run.today.day);
  for (const CriticalDay& d : list.days) {
    AddRow(days_,
           {Date(d.date), ToQString(output::ShownName({}, d.person)), Cycles(d.cycles),
            QString::fromUtf8(output::KindWord(d.kind))},
           d.day < today);
  }
  shared_ = NewList(TrMark("critical days dialog", "Shared critical days"),
                    {QtTr("critical days dialog, column", "Date"),
                     QtTr("critical days dialog, column", "Cycles")});
  for (const SharedCriticalDay& d : list.shared) {
    AddRow(shared_, {Date(d.date), Cycles(d.cycles)}, d.day < today);
  }
  // An empty list says so in a row of its own, which is no day to select;
  // it is the list's current row and its description, so a screen reader
  // entering the list says it.
  for (QTreeWidget* empty : {days_, shared_}) {
    if (empty->topLevelItemCount() > 0) continue;
    const QString none = QtTr("critical days dialog", "None in these months");
    auto* row = new QTreeWidgetItem(empty, {none});
    row->setFlags(Qt::ItemIsEnabled);
    empty->setCurrentItem(row);
    empty->setAccessibleDescription(none);
  }
  FitColumns(days_);
  FitColumns(shared_);

  // Optional names for the calendar's entries, as --you-name and
  // --them-name give them.
  youName_ = new QLineEdit;
  youName_->setObjectName(QStringLiteral("yourName"));
  themName_ = new QLineEdit;
  themName_->setObjectName(QStringLiteral("theirName"));
  auto* names = new QFormLayout;
  // Translators: & marks the letter that reaches the box with Alt; keep one.
  names->addRow(Caption(QtTr("critical days dialog", "&Your name:"), youName_), youName_);
  names->addRow(Caption(QtTr("critical days dialog", "&Their name:"), themName_), themName_);
  // Translators: what the name boxes are for, for screen readers.
  const QString namesHelp =
      QtTr("critical days dialog", "Optional: the name the calendar's entries give this person.");
  youName_->setAccessibleDescription(namesHelp);
  themName_->setAccessibleDescription(namesHelp);

  // The focus marks of the main window, on the lists and the name boxes.
  for (QWidget* control : std::initializer_list<QWidget*>{days_, shared_, youName_, themName_}) {
    control->setStyle(SharedFocusMarkStyle());
  }

  auto* buttons = new QDialogButtonBox;
  save_ = buttons->addButton(QtTr(kCriticalDaysContext, kSaveCalendarText),
                             QDialogButtonBox::ActionRole);
  save_->setObjectName(QStringLiteral("saveToCalendar"));
  close_ = buttons->addButton(QDialogButtonBox::Close);
  // Translators: the dialog's button that closes it.
  close_->setText(QtTr("critical days dialog", "Close"));
  close_->setObjectName(QStringLiteral("close"));
  connect(save_, &QPushButton::clicked, this, &CriticalDaysDialog::saveRequested);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(rule);
  // Translators: & marks the letter that reaches the list with Alt; keep one.
  layout->addWidget(Caption(QtTr("critical days dialog", "&Critical days, by person:"), days_));
  layout->addWidget(days_, 3);
  layout->addWidget(Caption(
      QtTr("critical days dialog", "&Shared critical days (the same cycle for both):"), shared_));
  layout->addWidget(shared_, 1);
  layout->addLayout(names);
  layout->addWidget(buttons);
  setTabOrder(days_, shared_);
  setTabOrder(shared_, youName_);
  setTabOrder(youName_, themName_);
  setTabOrder(themName_, save_);
  setTabOrder(save_, close_);
  days_->setFocus();
  resize(560, 560);
}

bool CriticalDaysDialog::Names(output::PersonLabels* labels, QString* problem) const {
  const struct {
    QLineEdit* box;
    std::optional<std::string> output::PersonLabels::*slot;
    const char* caption;
  } boxes[] = {
      {youName_, &output::PersonLabels::you, TrMark("critical days dialog, name", "Your name")},
      {themName_, &output::PersonLabels::them, TrMark("critical days dialog, name", "Their name")},
  };
  output::PersonLabels names;
  for (const auto& b : boxes) {
    // A box left empty, or holding blanks only, gives no name.
    if (b.box->text().trimmed().isEmpty()) continue;
    const std::string name = b.box->text().toStdString();
    if (const auto why = PersonNameProblem(name, output::ShownRefusalWords())) {
      // Translators: %1 is "Your name" or "Their name", %2 why it cannot be used.
      *problem = QtTr("critical days dialog", "%1: %2")
                     .arg(QtTr("critical days dialog, name", b.caption), ToQString(*why));
      b.box->setFocus(Qt::OtherFocusReason);
      return false;
    }
    names.*b.slot = name;
  }
  *labels = std::move(names);
  return true;
}

}  // namespace oscivant
