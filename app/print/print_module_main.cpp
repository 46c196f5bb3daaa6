// oscivant-print: Qt's print support for the window, loaded on the first
// print (app/print_module.h). Only plain C entries, found by name.
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#define OSCIVANT_PRINT_EXPORT extern "C" __attribute__((visibility("default")))

OSCIVANT_PRINT_EXPORT QPagedPaintDevice* oscivant_print_new_printer() {
  auto* printer = new QPrinter(QPrinter::HighResolution);
  printer->setPageOrientation(QPageLayout::Landscape);
  printer->setDocName(QStringLiteral("Biorhythm chart"));
  return printer;
}

OSCIVANT_PRINT_EXPORT int oscivant_print_ask(QWidget* parent, QPagedPaintDevice* device) {
  auto* printer = dynamic_cast<QPrinter*>(device);
  if (!printer) return 0;
  QPrintDialog dialog(printer, parent);
  dialog.setWindowTitle(QStringLiteral("Print chart"));
  return dialog.exec() == QDialog::Accepted ? 1 : 0;
}
