// oscivant-print: Qt's print support for the window, loaded on the first
// print (app/print_module.h). Only plain C entries, found by name.
#include <QCoreApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>

#define OSCIVANT_PRINT_EXPORT extern "C" __attribute__((visibility("default")))

// title and creator are UTF-8; the job's name and a PDF's title are the
// title, a PDF's creator the creator.
OSCIVANT_PRINT_EXPORT QPagedPaintDevice* oscivant_print_new_printer(const char* title,
                                                                    const char* creator) {
  auto* printer = new QPrinter(QPrinter::HighResolution);
  printer->setPageOrientation(QPageLayout::Landscape);
  printer->setDocName(QString::fromUtf8(title));
  printer->setCreator(QString::fromUtf8(creator));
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
