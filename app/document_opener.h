// Hands a document to the desktop's viewer, behind an interface for tests.
#pragma once

#include <QUrl>
#include <optional>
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

}  // namespace oscivant
