// Hands a document to the desktop's viewer, behind an interface for tests.
#pragma once

#include <QString>

namespace oscivant {

class DocumentOpener {
 public:
  virtual ~DocumentOpener() = default;
  // Returns at once; whether the desktop managed to open it is not reported.
  virtual void Open(const QString& absolutePath) = 0;
};

class DesktopDocumentOpener final : public DocumentOpener {
 public:
  void Open(const QString& absolutePath) override;
};

DocumentOpener& DefaultDocumentOpener();

}  // namespace oscivant
