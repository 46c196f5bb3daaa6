// Hands a document to the desktop's viewer, behind an interface for tests.
#pragma once

#include <QUrl>
#include <optional>
#include <string>
#include <string_view>

namespace oscivant {

class DocumentOpener {
 public:
  virtual ~DocumentOpener() = default;
  // Returns at once; whether the desktop managed to open it is not reported.
  virtual void Open(const QUrl& file) = 0;
};

class DesktopDocumentOpener final : public DocumentOpener {
 public:
  void Open(const QUrl& file) override;
};

DocumentOpener& DefaultDocumentOpener();

// The file URL of `name` in the current working directory, built from the
// directory's bytes, so a folder name that is not UTF-8 keeps them. None
// when the directory is gone (removed while the program runs) or unreadable.
std::optional<QUrl> FileUrlInWorkingDirectory(std::string_view name);

// What Help > Biorhythm help opens: `name` in the current working directory
// when a readable file is there; else the guide installed in guideFolder in
// language (a catalogue's name, "" for English), else the English one;
// none when there is neither. Looks only when asked, never at start.
std::optional<QUrl> BiorhythmHelpDocument(std::string_view name, const std::string& guideFolder,
                                          const std::string& language);

}  // namespace oscivant
