// "Critical days…": the critical days of the chart's three months for both
// persons, one row per day and person (date, person, cycles, kind) and the
// days both share, in two lists a keyboard and a screen reader walk row by
// row (days before today set apart), two optional name boxes for the
// calendar, "Save to calendar…" and "Close".
#pragma once

#include <QDialog>

#include "i18n/translation.h"
#include "output/critical_documents.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace oscivant {

// Shown through QtTr(kCriticalDaysContext, ...).
inline constexpr const char* kCriticalDaysContext = "critical days dialog";
// Translators: the critical days dialog's caption.
inline constexpr const char* kCriticalDaysTitle = TrMark("critical days dialog", "Critical days");
inline constexpr const char* kSaveCalendarText =
    // Translators: a button of the critical days dialog.
    TrMark("critical days dialog", "Save to calendar…");
inline constexpr const char* kSaveCalendarCaption =
    // Translators: the caption of the save dialog for the calendar file (and
    // of its error messages): a title, without the button's "…".
    TrMark("save calendar dialog", "Save to calendar…");

class CriticalDaysDialog final : public QDialog {
  Q_OBJECT

 public:
  CriticalDaysDialog(QWidget* parent, const output::CriticalRun& run);

  QTreeWidget* daysList() const { return days_; }
  QTreeWidget* sharedList() const { return shared_; }
  QPushButton* saveButton() const { return save_; }
  QPushButton* closeButton() const { return close_; }
  QLineEdit* yourNameBox() const { return youName_; }
  QLineEdit* theirNameBox() const { return themName_; }

  // The names typed for the calendar; false, with why in *problem and the
  // box focused, when one cannot name a person.
  bool Names(output::PersonLabels* labels, QString* problem) const;

 signals:
  // "Save to calendar…" was pressed; the dialog stays open.
  void saveRequested();

 private:
  QTreeWidget* days_ = nullptr;
  QTreeWidget* shared_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* close_ = nullptr;
  QLineEdit* youName_ = nullptr;
  QLineEdit* themName_ = nullptr;
};

}  // namespace oscivant
