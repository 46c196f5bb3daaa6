// What the print module (oscivant-print) exports for the window
// (app/print_module.h): plain functions over Qt's print support behind one
// stamped entry.
#pragma once

#include "i18n/module_stamp.h"

class QPagedPaintDevice;
class QString;
class QWidget;

namespace oscivant {

// Raise it whenever the entry below changes.
inline constexpr int kPrintInterfaceRevision = 3;
inline constexpr const char* kPrintEntryName = "oscivant_print_entry";

struct PrintModuleEntry {
  ModuleStamp stamp;
  // A printer in high resolution, its page in landscape, for a document of
  // this title made by creator (both UTF-8); the caller owns it.
  QPagedPaintDevice* (*newPrinter)(const char* title, const char* creator);
  // The platform's print dialog on a printer of newPrinter; 1 when accepted.
  int (*ask)(QWidget* parent, QPagedPaintDevice* printer);
  // The file a print to file (PDF) goes to: 1 and *name set, else 0.
  int (*fileName)(QPagedPaintDevice* printer, QString* name);
};

}  // namespace oscivant
