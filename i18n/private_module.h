// The program's private modules (oscivant-chart's drawing module, the
// window's print module): libraries of ours loaded when first needed, so
// that a start that needs none of them loads none of what they bring.
//
// A module is looked for at one place only: the package's own library
// folder, by the path relative to the program's own folder
// (OSCIVANT_PRIVATE_MODULE_FOLDER, from the installed programs' folder),
// resolved against the running program's file as the kernel names it.
// Never the current folder, never a library search path. The build tree
// lays its programs and modules out alike, so one rule serves both.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "i18n/module_stamp.h"

namespace oscivant {

// Why a module cannot be used.
struct ModuleRefusal {
  enum class Kind {
    kNoProgramFile,  // the program's own file is unknown (path: /proc/self/exe)
    kMissing,        // nothing at the module's place
    kDamaged,        // not a shared object, cut short, or not loadable
    kForeign,        // loadable, but no entry of this interface and build
  };
  Kind kind;
  std::string path;
  std::string reason;  // the system's or the loader's, in English

  // "path: reason", the one form every front end shows the details in.
  std::string Detail() const { return path + ": " + reason; }
};

// The file fileName in the private module folder of the running program.
std::variant<std::string, ModuleRefusal> PrivateModulePath(std::string_view fileName);

// Loads the module at path and returns its entry entryName, which must begin
// with a ModuleStamp of revision and this build's version. The module is
// loaded to itself (it cannot interpose on anything the program uses),
// bound lazily, and never unloaded. A file cut short is refused before it
// is mapped: touching its missing pages would kill the program.
std::variant<const void*, ModuleRefusal> LoadModuleEntry(const std::string& path,
                                                         const char* entryName, int revision);

}  // namespace oscivant
