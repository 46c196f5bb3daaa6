#include "cli/drawing_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "oscivant/version.h"

namespace oscivant::cli {
namespace {

// The running program's file, or nothing with errno set.
std::optional<std::string> ProgramPath() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return std::nullopt;
    if (static_cast<std::size_t>(length) < buffer.size())
      return std::string(buffer.data(), static_cast<std::size_t>(length));
    buffer.resize(buffer.size() * 2);
  }
}

std::variant<const DrawingModuleEntry*, std::string> Load() {
  const std::optional<std::string> program = ProgramPath();
  if (!program || !program->starts_with('/')) {
    const int error = program ? ENOENT : errno;
    return std::string("cannot find the drawing module: /proc/self/exe: ") + std::strerror(error);
  }
  const std::string path = DrawingModulePath(*program);
  // Resolved now, so that a module lacking a symbol fails here and not in
  // the middle of a drawing; kept to itself, so it cannot interpose on
  // anything the program uses.
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) return std::string("cannot load the drawing module: ") + ::dlerror();
  const auto* entry = static_cast<const DrawingModuleEntry*>(::dlsym(module, kDrawingEntryName));
  if (entry == nullptr || entry->interfaceRevision != kDrawingInterfaceRevision ||
      entry->version == nullptr || std::strcmp(entry->version, OSCIVANT_VERSION) != 0 ||
      entry->open == nullptr) {
    return "the drawing module " + path + " is damaged or belongs to another build";
  }
  // Never unloaded: the objects it made live until the program ends.
  return entry;
}

}  // namespace

std::string DrawingModulePath(const std::string& programPath) {
  return programPath.substr(0, programPath.rfind('/') + 1) + OSCIVANT_DRAWING_MODULE;
}

std::variant<const DrawingModuleEntry*, std::string> LoadDrawingModule() {
  static const std::variant<const DrawingModuleEntry*, std::string> loaded = Load();
  return loaded;
}

}  // namespace oscivant::cli
