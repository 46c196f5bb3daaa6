// oscivant-print: Qt's print support for the window, loaded on the first
// print (app/print_module.h). Only plain C entries, found by name.
#include <QCoreApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#define OSCIVANT_PRINT_EXPORT extern "C" __attribute__((visibility("default")))

OSCIVANT_PRINT_EXPORT QPagedPaintDevice* oscivant_print_new_printer() {
  auto* printer = new QPrinter(QPrinter::HighResolution);
  printer->setPageOrientation(QPageLayout::Landscape);
  // Through Qt's translate(), which the window's catalogue answers: this
  // module links nothing of ours. Translators: the print job's name.
  printer->setDocName(QCoreApplication::translate("print job", "Biorhythm chart"));
  return printer;
}

OSCIVANT_PRINT_EXPORT int oscivant_print_ask(QWidget* parent, QPagedPaintDevice* device) {
  auto* printer = dynamic_cast<QPrinter*>(device);
  if (!printer) return 0;
  QPrintDialog dialog(printer, parent);
  // Translators: the print dialog's caption.
  dialog.setWindowTitle(QCoreApplication::translate("print dialog", "Print chart"));
  return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

// The file a "Print to File" (PDF) goes to, or none: the window writes that
// file itself, whole or not at all, rather than have the printer truncate it
// first.
OSCIVANT_PRINT_EXPORT int oscivant_print_file_name(QPagedPaintDevice* device, QString* name) {
  auto* printer = dynamic_cast<QPrinter*>(device);
  if (!printer || printer->outputFormat() != QPrinter::PdfFormat ||
      printer->outputFileName().isEmpty())
    return 0;
  *name = printer->outputFileName();
  return 1;
}
