// oscivant-print: Qt's print support for the window, loaded on the first
// print (app/print_module.h). It links nothing of ours: its one export is
// the stamped entry of print_entry.h.
#include <QCoreApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <string_view>

#include "app/print/print_entry.h"
#include "oscivant/version.h"

namespace {

// title and creator are UTF-8; the job's name and a PDF's title are the
// title, a PDF's creator the creator.
QPagedPaintDevice* NewPrinter(const char* title, const char* creator) {
  auto* printer = new QPrinter(QPrinter::HighResolution);
  printer->setPageOrientation(QPageLayout::Landscape);
  printer->setDocName(QString::fromUtf8(title));
  printer->setCreator(QString::fromUtf8(creator));
  return printer;
}

int Ask(QWidget* parent, QPagedPaintDevice* device) {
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
int FileName(QPagedPaintDevice* device, QString* name) {
  auto* printer = dynamic_cast<QPrinter*>(device);
  if (!printer || printer->outputFormat() != QPrinter::PdfFormat ||
      printer->outputFileName().isEmpty())
    return 0;
  *name = printer->outputFileName();
  return 1;
}

}  // namespace

static_assert(std::string_view(oscivant::kPrintEntryName) == "oscivant_print_entry");
extern "C" __attribute__((visibility("default")))
const oscivant::PrintModuleEntry oscivant_print_entry{
    {oscivant::kPrintInterfaceRevision, OSCIVANT_VERSION}, &NewPrinter, &Ask, &FileName};
