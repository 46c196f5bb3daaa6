#include "i18n/private_module.h"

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
#include <string_view>

#include "i18n/program_file.h"
#include "oscivant/version.h"

namespace oscivant {
namespace {

template <typename T>
bool ReadAt(int fd, T& value, std::uint64_t offset) {
  return ::pread(fd, &value, sizeof value, static_cast<off_t>(offset)) ==
         static_cast<ssize_t>(sizeof value);
}

// A shared object cut short (a copy or an unpacking that did not finish) is
// mapped all the same, and touching its missing pages kills the program with
// SIGBUS instead of an error. Its headers say how long it must be: every
// loaded segment and the section table (which the linker puts at the end)
// must lie within the file.
std::optional<ModuleRefusal> RefusalOfObjectFile(const std::string& path) {
  using Kind = ModuleRefusal::Kind;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    return ModuleRefusal{error == ENOENT ? Kind::kMissing : Kind::kDamaged, path,
                         std::strerror(error)};
  }
  struct stat st {};
  std::optional<ModuleRefusal> problem;
  ElfW(Ehdr) header{};
  if (::fstat(fd, &st) != 0) {
    problem = ModuleRefusal{Kind::kDamaged, path, std::strerror(errno)};
  } else if (!S_ISREG(st.st_mode) || !ReadAt(fd, header, 0) ||
             std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
             header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
             header.e_type != ET_DYN || header.e_phentsize != sizeof(ElfW(Phdr))) {
    problem = ModuleRefusal{Kind::kDamaged, path, "not a shared object"};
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
    if (!whole) problem = ModuleRefusal{Kind::kDamaged, path, "the file is cut short"};
  }
  ::close(fd);
  return problem;
}

}  // namespace

std::variant<std::string, ModuleRefusal> PrivateModulePath(std::string_view fileName) {
  const std::optional<std::string> program = ProgramFile();
  if (!program || !program->starts_with('/')) {
    const int error = program ? ENOENT : errno;
    return ModuleRefusal{ModuleRefusal::Kind::kNoProgramFile, "/proc/self/exe",
                         std::strerror(error)};
  }
  return (std::filesystem::path(BesideProgram(*program, OSCIVANT_PRIVATE_MODULE_FOLDER)) / fileName)
      .string();
}

std::variant<const void*, ModuleRefusal> LoadModuleEntry(const std::string& path,
                                                         const char* entryName, int revision) {
  if (auto problem = RefusalOfObjectFile(path)) return std::move(*problem);
  // The modules and Qt are linked to be bound at once (-z now), so a module
  // lacking a symbol fails here and not in the middle of its work; RTLD_NOW
  // would also bind every library they bring that is not (the C++ library,
  // fontconfig, GLib...), thousands of lookups the run never needs.
  void* module = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (module == nullptr) {
    // dlerror's text begins with the path, which Detail() puts back.
    const char* text = ::dlerror();
    std::string_view error = text ? text : "cannot be loaded";
    if (error.starts_with(path + ": ")) error.remove_prefix(path.size() + 2);
    return ModuleRefusal{ModuleRefusal::Kind::kDamaged, path, std::string(error)};
  }
  const auto* stamp = static_cast<const ModuleStamp*>(::dlsym(module, entryName));
  if (stamp == nullptr || stamp->interfaceRevision != revision || stamp->version == nullptr ||
      std::strcmp(stamp->version, OSCIVANT_VERSION) != 0) {
    return ModuleRefusal{ModuleRefusal::Kind::kForeign, path,
                         "not a module of this build (version " OSCIVANT_VERSION ")"};
  }
  // Never unloaded: the objects it made live until the program ends.
  return static_cast<const void*>(stamp);
}

}  // namespace oscivant
