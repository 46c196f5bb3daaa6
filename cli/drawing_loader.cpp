/*
 * Finds the drawing module, loads its entry and turns a failure of either step into a translated
 * message. Load takes the path first, then the entry, and passes a refusal to RefusalMessage;
 * LoadDrawingModule keeps the first outcome for all callers.
 */
#include "cli/drawing_loader.h"

#include "calc/fill_pattern.h"
#include "i18n/private_module.h"
#include "i18n/translation.h"

namespace oscivant::cli {
namespace {

std::string RefusalMessage(const ModuleRefusal& refusal) {
  switch (refusal.kind) {
    case ModuleRefusal::Kind::kNoProgramFile:
      // Translators: %1 is the system's reason.
      return FillPattern(Tr("oscivant-chart message", "cannot find the drawing module: %1"),
                         {refusal.Detail()});
    case ModuleRefusal::Kind::kMissing:
    case ModuleRefusal::Kind::kDamaged:
      // Translators: %1 is the module's path and the reason it is unusable.
      return FillPattern(Tr("oscivant-chart message", "cannot load the drawing module: %1"),
                         {refusal.Detail()});
    case ModuleRefusal::Kind::kForeign:
      // Falls out to the message below, which needs only the path and not Detail().
      break;
  }
  // Translators: %1 is the module's path.
  return FillPattern(
      Tr("oscivant-chart message", "the drawing module %1 is damaged or belongs to another build"),
      {refusal.path});
}

std::variant<const DrawingModuleEntry*, std::string> Load() {
  const auto path = PrivateModulePath(OSCIVANT_DRAWING_MODULE_FILE);
  if (const auto* refusal = std::get_if<ModuleRefusal>(&path)) return RefusalMessage(*refusal);
  const std::string& file = std::get<std::string>(path);
  const auto loaded = LoadModuleEntry(file, kDrawingEntryName, kDrawingInterfaceRevision);
  if (const auto* refusal = std::get_if<ModuleRefusal>(&loaded)) return RefusalMessage(*refusal);
  const auto* entry = static_cast<const DrawingModuleEntry*>(std::get<const void*>(loaded));
  // An entry of the right name and revision can still lack its open function; it is refused here,
  // before a caller could call through null.
  if (entry->open == nullptr) return RefusalMessage({ModuleRefusal::Kind::kForeign, file, {}});
  return entry;
}

}  // namespace

std::variant<const DrawingModuleEntry*, std::string> LoadDrawingModule() {
  // Initialised once, even when first calls run concurrently. A failure is kept too, so later
  // calls repeat the message without trying again.
  static const std::variant<const DrawingModuleEntry*, std::string> loaded = Load();
  return loaded;
}

}  // namespace oscivant::cli
