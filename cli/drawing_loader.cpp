#include "cli/drawing_loader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "i18n/program_file.h"
#include "i18n/translation.h"
#include "oscivant/version.h"

namespace oscivant::cli {
namespace {

// Where the module of this program is, from the program's own path.
std::string DrawingModulePath(const std::string& programPath) {
  // The program's path has its links resolved, so ".." can be taken away
  // by the letter.
  const std::filesystem::path folder = std::filesystem::path(programPath).parent_path();
  return (folder / OSCIVANT_DRAWING_MODULE).lexically_normal().string();
}

template <typename T>
bool ReadAt(int fd, T& value, std::uint64_t offset) {
  return ::pread(fd, &value, sizeof value, static_cast<off_t>(offset)) ==
         static_cast<ssize_t>(sizeof value);
}

// A shared object cut short (a copy or an unpacking that did not finish) is
// mapped all the same, and touching its missing pages kills the program with
// SIGBUS instead of an error. Its headers say how long it must be: every
// loaded segment and the section table (which the linker puts at the end)
// must lie within the file. Returns the reason it is unusable.
std::optional<std::string> CheckObjectFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::string(std::strerror(errno));
  struct stat st {};
  std::optional<std::string> problem;
  ElfW(Ehdr) header{};
  if (::fstat(fd, &st) != 0) {
    problem = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode) || !ReadAt(fd, header, 0) ||
             std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
             header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
             header.e_type != ET_DYN || header.e_phentsize != sizeof(ElfW(Phdr))) {
    problem = "not a shared object";
  } else {
    const auto size = static_cast<std::uint64_t>(st.st_size);
    auto within = [size](std::uint64_t offset, std::uint64_t length) {
      return offset <= size && length <= size - offset;
    };
    bool whole = within(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr))) &&
                 (header.e_shoff == 0 ||
                  within(header.e_shoff, std::uint64_t{header.e_shnum} * header.e_shentsize));
    for (std::uint16_t i = 0; whole && i < header.e_phnum; ++i) {
      ElfW(Phdr) segment{};
      whole = ReadAt(fd, segment, header.e_phoff + std::uint64_t{i} * sizeof segment) &&
              (segment.p_type != PT_LOAD || within(segment.p_offset, segment.p_filesz));
    }
    if (!whole) problem = "the file is cut short";
  }
  ::close(fd);
  return problem;
}

std::variant<const DrawingModuleEntry*, std::string> Load() {
  const std::optional<std::string> program = ProgramFile();
  if (!program || !program->starts_with('/')) {
    const int error = program ? ENOENT : errno;
    // Translators: %1 is the system's reason.
    return FillPattern(Tr("oscivant-chart message", "cannot find the drawing module: %1"),
                       {std::string("/proc/self/exe: ") + std::strerror(error)});
  }
  const std::string path = DrawingModulePath(*program);
  if (const auto problem = CheckObjectFile(path))
    // Translators: %1 is the module's path and the reason it is unusable.
    return FillPattern(Tr("oscivant-chart message", "cannot load the drawing module: %1"),
                       {path + ": " + *problem});
  // Kept to itself, so it cannot interpose on anything the program uses.
  // The module and Qt are linked to be bound at once (-z now), so a module
  // lacking a symbol fails here and not in the middle of a drawing; RTLD_NOW
  // would also bind every library they bring that is not (the C++ library,
  // fontconfig, GLib...), thousands of lookups the run never needs, which
  // the program did not do when it was linked to Qt.
  void* module = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (module == nullptr)
    return FillPattern(Tr("oscivant-chart message", "cannot load the drawing module: %1"),
                       {::dlerror()});
  const auto* entry = static_cast<const DrawingModuleEntry*>(::dlsym(module, kDrawingEntryName));
  if (entry == nullptr || entry->interfaceRevision != kDrawingInterfaceRevision ||
      entry->version == nullptr || std::strcmp(entry->version, OSCIVANT_VERSION) != 0 ||
      entry->open == nullptr) {
    // Translators: %1 is the module's path.
    return FillPattern(Tr("oscivant-chart message",
                          "the drawing module %1 is damaged or belongs to another build"),
                       {path});
  }
  // Never unloaded: the objects it made live until the program ends.
  return entry;
}

}  // namespace

std::variant<const DrawingModuleEntry*, std::string> LoadDrawingModule() {
  static const std::variant<const DrawingModuleEntry*, std::string> loaded = Load();
  return loaded;
}

}  // namespace oscivant::cli
