// Where the installed guide behind Help > Biorhythm help is, in each
// language: found from the program's own file, as the catalogues are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oscivant {

// The guide folder for a program at programFile (links resolved): its
// folder and the compiled-in relative path to the documentation folder.
// The build tree has the guides at the same place from app/ and cli/.
std::string GuideFolderOf(std::string_view programFile);

// GuideFolderOf the running program; "" when its file cannot be read.
std::string ProgramGuideFolder();

// The guide's files in folder to try for a catalogue's language ("" is
// English), best first: biorhythms.<language>.pdf, then biorhythms.pdf.
std::vector<std::string> GuideFilesFor(const std::string& folder, const std::string& language);

}  // namespace oscivant
