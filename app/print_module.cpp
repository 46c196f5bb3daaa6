/*
 * Turns the print module's exported table of plain functions into an object the window can call.
 * Load finds the private module's path and hands it to LoadFrom, which checks the entry, wraps its
 * function pointers and remembers the first success. Later calls to Load return that one, while a
 * failure stores nothing, so the next call tries again.
 */
#include "app/print_module.h"

#include <QFile>
#include <QPagedPaintDevice>
#include <vector>

#include "app/print/print_entry.h"
#include "app/translator.h"
#include "i18n/private_module.h"

namespace oscivant {
namespace {

// Each module loaded, kept to the end: its printers and dialogs are deleted
// through it.
std::vector<std::unique_ptr<PrintModule>>& Modules() {
  // Held by pointer, so growth of the vector leaves the addresses already handed out valid.
  static std::vector<std::unique_ptr<PrintModule>> modules;
  return modules;
}
const PrintModule* loaded = nullptr;

QString RefusalMessage(const ModuleRefusal& refusal) {
  if (refusal.kind == ModuleRefusal::Kind::kMissing) {
    // Translators: %1 is the file name of the print support module.
    return QtTr("print error", "The print support (%1) is not installed.")
        .arg(QStringLiteral(OSCIVANT_PRINT_MODULE_FILE));
  }
  return QFile::decodeName(refusal.Detail().c_str());
}

}  // namespace

const PrintModule* PrintModule::LoadFrom(const QString& path, QString* failure) {
  const auto entry = LoadModuleEntry(QFile::encodeName(path).toStdString(), kPrintEntryName,
                                     kPrintInterfaceRevision);
  if (const auto* refusal = std::get_if<ModuleRefusal>(&entry)) {
    if (failure) *failure = RefusalMessage(*refusal);
    return nullptr;
  }
  // The cast checks nothing itself: it relies on the revision passed above matching this struct's
  // layout.
  const auto* functions = static_cast<const PrintModuleEntry*>(std::get<const void*>(entry));
  Modules().push_back(
      std::make_unique<PrintModule>(functions->newPrinter, functions->ask, functions->fileName));
  const PrintModule* module = Modules().back().get();
  // A second module is kept and returned, but does not replace the first.
  if (!loaded) loaded = module;
  return module;
}

const PrintModule* PrintModule::Load(QString* failure) {
  if (loaded) return loaded;
  const auto path = PrivateModulePath(OSCIVANT_PRINT_MODULE_FILE);
  if (const auto* refusal = std::get_if<ModuleRefusal>(&path)) {
    if (failure) *failure = RefusalMessage(*refusal);
    return nullptr;
  }
  return LoadFrom(QFile::decodeName(std::get<std::string>(path).c_str()), failure);
}

const PrintModule* PrintModule::Loaded() { return loaded; }

std::unique_ptr<QPagedPaintDevice> PrintModule::NewPrinter(const QString& title,
                                                           const QString& creator) const {
  // The UTF-8 temporaries last only until this call returns; the module copies both texts into the
  // printer.
  return std::unique_ptr<QPagedPaintDevice>(
      newPrinter_(title.toUtf8().constData(), creator.toUtf8().constData()));
}

bool PrintModule::Ask(QWidget* parent, QPagedPaintDevice& printer) const {
  return ask_(parent, &printer) != 0;
}

QString PrintModule::FileName(QPagedPaintDevice& printer) const {
  QString name;
  // On 0 the module leaves name untouched.
  return fileName_(&printer, &name) != 0 ? name : QString();
}

}  // namespace oscivant
