/*
 * Builds the paths to try for the guide's PDFs from the program's own location, without checking
 * that any exists.
 */
#include "i18n/guide_file.h"

#include <filesystem>

#include "i18n/program_file.h"

namespace oscivant {

std::string GuideFolderOf(std::string_view programFile) {
  return BesideProgram(programFile, OSCIVANT_GUIDE_FOLDER);
}

std::string ProgramGuideFolder() {
  const auto program = ProgramFile();
  return program ? GuideFolderOf(*program) : std::string();
}

std::vector<std::string> GuideFilesFor(const std::string& folder, const std::string& language) {
  // An empty folder would leave bare file names, which resolve against the current folder, so it
  // gives no candidates.
  if (folder.empty()) return {};
  const std::filesystem::path base(folder);
  std::vector<std::string> files;
  if (!language.empty()) files.push_back((base / ("biorhythms." + language + ".pdf")).string());
  files.push_back((base / "biorhythms.pdf").string());
  return files;
}

}  // namespace oscivant
