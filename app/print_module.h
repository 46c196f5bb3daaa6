// Qt's print support, loaded when the first print is asked for: linked into
// the program, it would be loaded and bound at every start for a command
// most runs never use. The module (oscivant-print, app/print/) is a small
// library of ours over Qt's print support, found and checked as every
// private module is (i18n/private_module.h).
#pragma once

#include <QString>
#include <memory>

class QPagedPaintDevice;
class QWidget;

namespace oscivant {

class PrintModule {
 public:
  // Loads the module from the program's private module folder at its first
  // call; nullptr when it cannot be loaded, with the reason in *failure.
  static const PrintModule* Load(QString* failure);
  // The module once loaded, else nullptr.
  static const PrintModule* Loaded();
  // Loads the module from this file (the first one loaded is Loaded()).
  static const PrintModule* LoadFrom(const QString& path, QString* failure);

  // A printer in high resolution, its page in landscape, for a document of
  // this title (the print job's name, a PDF's title) made by creator.
  std::unique_ptr<QPagedPaintDevice> NewPrinter(const QString& title, const QString& creator) const;
  // The platform's print dialog on a printer of NewPrinter.
  bool Ask(QWidget* parent, QPagedPaintDevice& printer) const;
  // The PDF file the printer was set to print to, or an empty name for a
  // real printer.
  QString FileName(QPagedPaintDevice& printer) const;

  using NewPrinterFunction = QPagedPaintDevice* (*)(const char* title, const char* creator);
  using AskFunction = int (*)(QWidget*, QPagedPaintDevice*);
  using FileNameFunction = int (*)(QPagedPaintDevice*, QString*);
  PrintModule(NewPrinterFunction newPrinter, AskFunction ask, FileNameFunction fileName)
      : newPrinter_(newPrinter), ask_(ask), fileName_(fileName) {}

 private:
  NewPrinterFunction newPrinter_;
  AskFunction ask_;
  FileNameFunction fileName_;
};

}  // namespace oscivant
