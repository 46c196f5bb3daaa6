/*
 * Reads the running executable's path from the kernel and joins relative paths to its folder as
 * text alone.
 */
#include "i18n/program_file.h"

#include <unistd.h>

#include <filesystem>
#include <vector>

namespace oscivant {

std::optional<std::string> ProgramFile() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return std::nullopt;
    // readlink truncates silently, so a completely filled buffer may be cut: 4096 bytes returned
    // means another try with 8192.
    if (static_cast<std::size_t>(length) < buffer.size())
      return std::string(buffer.data(), static_cast<std::size_t>(length));
    buffer.resize(buffer.size() * 2);
  }
}

std::string BesideProgram(std::string_view programFile, std::string_view relative) {
  return (std::filesystem::path(programFile).parent_path() / relative).lexically_normal().string();
}

}  // namespace oscivant
