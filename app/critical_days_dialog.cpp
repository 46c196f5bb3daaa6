/*
 * Builds a dialog that shows a run's critical days in two lists and offers to save them. The
 * constructor does all the work: it fills each list, gives an empty one a placeholder row, fits
 * the columns and then lays everything out. The rows hold text made from the run, so the run is
 * not needed once the constructor returns. Nothing is saved here: the button only emits
 * saveRequested, and whoever opened the dialog acts on it.
 */
#include "app/critical_days_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/translator.h"
#include "calc/calendar.h"
#include "calc/critical_days.h"
#include "calc/cycles.h"
#include "chart/qt_text.h"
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

// Building the item with the list as its parent appends it and hands over ownership. Cells must
// come in the order of the list's headings.
void AddRow(QTreeWidget* list, const QStringList& cells) {
  auto* item = new QTreeWidgetItem(list, cells);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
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
      // Translators: %1 and %2 are the first and last day, as 2025-05-01.
      new QLabel(QtTr("critical days dialog", "Critical days from %1 to %2")
                     .arg(Date(CalendarDateOf(list.firstDay)), Date(CalendarDateOf(list.lastDay))));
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
  for (const CriticalDay& d : list.days) {
    AddRow(days_, {Date(d.date), ToQString(output::ShownName({}, d.person)), Cycles(d.cycles),
                   QString::fromUtf8(output::KindWord(d.kind))});
  }
  shared_ = NewList(TrMark("critical days dialog", "Shared critical days"),
                    {QtTr("critical days dialog, column", "Date"),
                     QtTr("critical days dialog, column", "Cycles")});
  for (const SharedCriticalDay& d : list.shared) AddRow(shared_, {Date(d.date), Cycles(d.cycles)});
  // An empty list says so in a row of its own, which is no day to select.
  for (QTreeWidget* empty : {days_, shared_}) {
    if (empty->topLevelItemCount() > 0) continue;
    auto* none = new QTreeWidgetItem(empty, {QtTr("critical days dialog", "None in these months")});
    none->setFlags(Qt::ItemIsEnabled);
  }
  FitColumns(days_);
  FitColumns(shared_);

  auto* buttons = new QDialogButtonBox;
  // ActionRole neither accepts nor rejects, so pressing this button leaves the dialog open.
  save_ = buttons->addButton(QtTr(kCriticalDaysContext, kSaveCalendarText),
                             QDialogButtonBox::ActionRole);
  save_->setObjectName(QStringLiteral("saveToCalendar"));
  close_ = buttons->addButton(QDialogButtonBox::Close);
  // Translators: the dialog's button that closes it.
  close_->setText(QtTr("critical days dialog", "Close"));
  close_->setObjectName(QStringLiteral("close"));
  connect(save_, &QPushButton::clicked, this, &CriticalDaysDialog::saveRequested);
  // The standard Close button has the reject role, so it arrives here as rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(rule);
  // Translators: & marks the letter that reaches the list with Alt; keep one.
  layout->addWidget(Caption(QtTr("critical days dialog", "&Critical days, by person:"), days_));
  // The stretch factors 3 and 1 give the list by person about three quarters of the height the two
  // lists share.
  layout->addWidget(days_, 3);
  layout->addWidget(Caption(
      QtTr("critical days dialog", "&Shared critical days (the same cycle for both):"), shared_));
  layout->addWidget(shared_, 1);
  layout->addWidget(buttons);
  // Tab order can only be set between widgets of the same window, so this has to follow the
  // layout, which makes them children of the dialog.
  setTabOrder(days_, shared_);
  setTabOrder(shared_, save_);
  setTabOrder(save_, close_);
  days_->setFocus();
  resize(560, 560);
}

}  // namespace oscivant
