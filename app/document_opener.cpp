#include "app/document_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace oscivant {

void DesktopDocumentOpener::Open(const QString& absolutePath) {
  // No shell and no check: a missing file or viewer is the desktop's to report.
  QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath));
}

DocumentOpener& DefaultDocumentOpener() {
  static DesktopDocumentOpener opener;
  return opener;
}

}  // namespace oscivant
