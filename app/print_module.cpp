#include "app/print_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPagedPaintDevice>
#include <QStringList>
#include <vector>

#include "app/translator.h"
#include "oscivant/print_module_path.h"

namespace oscivant {
namespace {

// Each module loaded, kept to the end: its printers and dialogs are deleted
// through it. (Deleting a QLibrary does not unload the library.)
struct Entry {
  explicit Entry(const QString& path) : library(path) {}
  QLibrary library;
  std::unique_ptr<PrintModule> module;
};
std::vector<std::unique_ptr<Entry>>& Entries() {
  static std::vector<std::unique_ptr<Entry>> entries;
  return entries;
}
const PrintModule* loaded = nullptr;

}  // namespace

const PrintModule* PrintModule::LoadFrom(const QString& path, QString* failure) {
  auto entry = std::make_unique<Entry>(path);
  const auto newPrinter =
      reinterpret_cast<NewPrinterFunction>(entry->library.resolve("oscivant_print_new_printer"));
  const auto ask = reinterpret_cast<AskFunction>(entry->library.resolve("oscivant_print_ask"));
  const auto fileName =
      reinterpret_cast<FileNameFunction>(entry->library.resolve("oscivant_print_file_name"));
  if (!newPrinter || !ask || !fileName) {
    if (failure) *failure = entry->library.errorString();
    return nullptr;
  }
  entry->module = std::make_unique<PrintModule>(newPrinter, ask, fileName);
  const PrintModule* module = entry->module.get();
  Entries().push_back(std::move(entry));
  if (!loaded) loaded = module;
  return module;
}

const PrintModule* PrintModule::Load(QString* failure) {
  if (loaded) return loaded;
  // Beside the program in the build tree, in its library folder once installed.
  const QDir programDir(QCoreApplication::applicationDirPath());
  const QStringList candidates{
      programDir.filePath(QStringLiteral(OSCIVANT_PRINT_MODULE_NAME)),
      programDir.filePath(
          QStringLiteral(OSCIVANT_PRINT_MODULE_INSTALLED_DIR "/" OSCIVANT_PRINT_MODULE_NAME)),
  };
  for (const QString& candidate : candidates) {
    if (!QFileInfo::exists(candidate)) continue;
    return LoadFrom(QFileInfo(candidate).absoluteFilePath(), failure);
  }
  if (failure) {
    // Translators: %1 is the file name of the print support module.
    *failure = QtTr("print error", "The print support (%1) is not installed.")
                   .arg(QStringLiteral(OSCIVANT_PRINT_MODULE_NAME));
  }
  return nullptr;
}

const PrintModule* PrintModule::Loaded() { return loaded; }

std::unique_ptr<QPagedPaintDevice> PrintModule::NewPrinter() const {
  return std::unique_ptr<QPagedPaintDevice>(newPrinter_());
}

bool PrintModule::Ask(QWidget* parent, QPagedPaintDevice& printer) const {
  return ask_(parent, &printer) != 0;
}

QString PrintModule::FileName(QPagedPaintDevice& printer) const {
  QString name;
  return fileName_(&printer, &name) != 0 ? name : QString();
}

}  // namespace oscivant
