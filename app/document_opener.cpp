#include "app/document_opener.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cerrno>
#include <string>

#include "i18n/guide_file.h"

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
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

namespace {

// A file a viewer can open: a regular one (through links) we may read.
bool IsReadableFile(const std::string& path) {
#if defined(Q_OS_UNIX)
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), R_OK) == 0;
#else
  const QFileInfo file(QString::fromStdString(path));
  return file.isFile() && file.isReadable();
#endif
}

}  // namespace

std::optional<QUrl> BiorhythmHelpDocument(std::string_view name, const std::string& guideFolder,
                                          const std::string& language) {
  // Relative to the working directory, whatever its name's bytes.
  if (IsReadableFile(std::string(name))) return FileUrlInWorkingDirectory(name);
  for (const std::string& guide : GuideFilesFor(guideFolder, language))
    if (IsReadableFile(guide)) return QUrl::fromLocalFile(QFile::decodeName(guide.c_str()));
  return std::nullopt;
}

}  // namespace oscivant
