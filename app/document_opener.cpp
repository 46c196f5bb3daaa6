#include "app/document_opener.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QDir>
#include <QString>
#include <cerrno>
#include <string>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace oscivant {

void DesktopDocumentOpener::Open(const QUrl& file) {
  // No shell and no check: a missing file or viewer is the desktop's to report.
  QDesktopServices::openUrl(file);
}

DocumentOpener& DefaultDocumentOpener() {
  static DesktopDocumentOpener opener;
  return opener;
}

std::optional<QUrl> FileUrlInWorkingDirectory(std::string_view name) {
#if defined(Q_OS_UNIX)
  // The directory as bytes: Qt would decode it as UTF-8 and lose the others,
  // and would give "/" when it has been removed.
  std::string folder(256, '\0');
  while (::getcwd(folder.data(), folder.size()) == nullptr) {
    if (errno != ERANGE) return std::nullopt;
    folder.resize(folder.size() * 2);
  }
  QByteArray path(folder.c_str());
  if (!path.endsWith('/')) path += '/';
  path += QByteArray(name.data(), static_cast<qsizetype>(name.size()));
  // Percent-encoded, each byte stays as it is through QUrl and the viewer.
  return QUrl(QStringLiteral("file://") + QString::fromLatin1(path.toPercentEncoding("/")),
              QUrl::StrictMode);
#else
  const QString folder = QDir::currentPath();
  if (folder.isEmpty() || !QDir(folder).exists()) return std::nullopt;
  return QUrl::fromLocalFile(
      QDir(folder).absoluteFilePath(QString::fromUtf8(name.data(), qsizetype(name.size()))));
#endif
}

}  // namespace oscivant
