// "Critical days…": the critical days of the chart's three months for both
// persons, one row per day and person (date, person, cycles, kind) and the
// days both share, in two lists a keyboard and a screen reader walk row by
// row, with "Save to calendar…" and "Close".
#pragma once

#include <QDialog>

#include "i18n/translation.h"
#include "output/critical_documents.h"

class QPushButton;
class QTreeWidget;

namespace oscivant {

// Shown through QtTr(kCriticalDaysContext, ...).
inline constexpr const char* kCriticalDaysContext = "critical days dialog";
// Translators: the critical days dialog's caption.
inline constexpr const char* kCriticalDaysTitle = TrMark("critical days dialog", "Critical days");
// Translators: a button of the critical days dialog; also the save dialog's caption.
inline constexpr const char* kSaveCalendarText =
    TrMark("critical days dialog", "Save to calendar…");

class CriticalDaysDialog final : public QDialog {
  Q_OBJECT

 public:
  CriticalDaysDialog(QWidget* parent, const output::CriticalRun& run);

  QTreeWidget* daysList() const { return days_; }
  QTreeWidget* sharedList() const { return shared_; }
  QPushButton* saveButton() const { return save_; }
  QPushButton* closeButton() const { return close_; }

 signals:
  // "Save to calendar…" was pressed; the dialog stays open.
  void saveRequested();

 private:
  QTreeWidget* days_ = nullptr;
  QTreeWidget* shared_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace oscivant
