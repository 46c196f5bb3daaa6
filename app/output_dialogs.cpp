#include "app/output_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include "app/print_module.h"

namespace oscivant {
namespace {

// Qt's file dialog reads and writes its history, last folder and view in the
// user's "QtProject" settings file. This program keeps no settings, so the
// process's settings point where no file can exist: a folder below a
// character device, which even root cannot create.
void KeepNoSettings() {
  const QString nowhere = QStringLiteral("/dev/null/oscivant-keeps-no-settings");
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
      QSettings::setPath(format, scope, nowhere);
    }
  }
}

class QtOutputDialogs final : public OutputDialogs {
 public:
  std::optional<SaveAnswer> AskSaveName(QWidget* parent, const QString& title,
                                        const std::vector<SaveFilter>& filters,
                                        int initial) override {
    KeepNoSettings();
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList labels;
    for (const SaveFilter& f : filters) labels << f.label;
    dialog.setNameFilters(labels);
    // The dialog adds the chosen filter's extension before it asks whether
    // to replace a file, so the question is about the file written.
    const auto choose = [&](int index) {
      const SaveFilter& f = filters[static_cast<std::size_t>(index)];
      dialog.setDefaultSuffix(f.extension);
      const QFileInfo suggested(f.suggestedPath);
      dialog.setDirectory(suggested.absolutePath());
      dialog.selectFile(suggested.fileName());
    };
    dialog.selectNameFilter(labels.value(initial));
    choose(initial);
    int current = initial;
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& label) {
      const int index = static_cast<int>(labels.indexOf(label));
      if (index < 0 || index == current) return;
      // Moves to the new kind's folder and name, unless the user has
      // already gone elsewhere or typed a name of their own.
      const SaveFilter& before = filters[static_cast<std::size_t>(current)];
      const QFileInfo old(before.suggestedPath);
      const bool untouched = QDir(dialog.directory()) == QDir(old.absolutePath());
      current = index;
      if (untouched) {
        choose(index);
      } else {
        dialog.setDefaultSuffix(filters[static_cast<std::size_t>(index)].extension);
      }
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
      return std::nullopt;
    }
    return SaveAnswer{dialog.selectedFiles().constFirst(),
                      static_cast<int>(labels.indexOf(dialog.selectedNameFilter()))};
  }

  bool AskPrinter(QWidget* parent, QPagedPaintDevice& printer) override {
    const PrintModule* module = PrintModule::Loaded();
    return module && module->Ask(parent, printer);
  }
};

}  // namespace

OutputDialogs& DefaultOutputDialogs() {
  static QtOutputDialogs dialogs;
  return dialogs;
}

}  // namespace oscivant
