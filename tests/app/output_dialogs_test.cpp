// The real save dialog and print module behind the window's seams: what the
// save dialog offers, that switching the kind of file moves to its folder
// and name, that it leaves no settings behind, and that the print module
// loads and hands out a landscape printer.
#include "app/output_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "app/print_module.h"
#include "oscivant/version.h"

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QDir& dir, std::ostream* os) { *os << dir.absolutePath().toStdString(); }

namespace oscivant::tests {
namespace {

QStringList FilesBelow(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = QDir(folder).relativeFilePath(it.next());
    // Where no session bus runs (a bare X server), D-Bus starts one and
    // notes it here; and a user who cannot write the system's font cache
    // gets fontconfig's own under ~/.cache. Both are the desktop's, not the
    // program's.
    if (!file.startsWith(".dbus") && !file.startsWith(".cache/fontconfig")) files << file;
  }
  // The folder fontconfig made for its cache, when nothing else is in it.
  if (std::none_of(files.begin(), files.end(),
                   [](const QString& file) { return file.startsWith(".cache/"); }))
    files.removeAll(".cache");
  files.sort();
  return files;
}

TEST(SaveDialog, OffersTheKindsWithTheirNamesAndKeepsNoSettings) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QByteArray savedHome = qgetenv("HOME");
  const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
  QDir(home.path()).mkpath("Pictures");
  QDir(home.path()).mkpath("Documents");
  const std::vector<SaveFilter> filters{
      {"PNG image (*.png)", "png", home.filePath("Pictures/biorhythm-2025-08-15.png")},
      {"PDF report (*.pdf)", "pdf", home.filePath("Documents/biorhythm-2025-08-15.pdf")},
  };

  bool checked = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    checked = true;
    EXPECT_EQ(dialog->windowTitle(), "Save chart as…");
    EXPECT_EQ(dialog->nameFilters(), QStringList({"PNG image (*.png)", "PDF report (*.pdf)"}));
    EXPECT_EQ(dialog->selectedNameFilter(), "PNG image (*.png)");
    EXPECT_EQ(QDir(dialog->directory()), QDir(home.filePath("Pictures")));
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    auto* kinds = dialog->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(name->text(), "biorhythm-2025-08-15.png");
    // The user picks the PDF report: its folder and name follow.
    kinds->setFocus();
    QTest::keyClick(kinds, Qt::Key_Down);
    ASSERT_EQ(kinds->currentIndex(), 1);
    EXPECT_EQ(QDir(dialog->directory()), QDir(home.filePath("Documents")));
    EXPECT_EQ(name->text(), "biorhythm-2025-08-15.pdf");
    // A name without extension gets the kind's.
    name->setText("mine");
    QMetaObject::invokeMethod(dialog, "accept");
  });
  const auto answer = DefaultOutputDialogs().AskSaveName(nullptr, "Save chart as…", filters, 0);
  qputenv("HOME", savedHome);
  if (savedConfig.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", savedConfig);
  }
  ASSERT_TRUE(checked);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->path, home.filePath("Documents/mine.pdf"));
  EXPECT_EQ(answer->filter, 1);
  // Only the two folders: no history, last folder or view of Qt's dialog.
  EXPECT_EQ(FilesBelow(home.path()), QStringList({"Documents", "Pictures"}));
}

TEST(PrintModule, LoadsFromThePrivateModuleFolderAndGivesALandscapePrinterForTheTitle) {
  QString failure;
  const PrintModule* module = PrintModule::Load(&failure);
  ASSERT_NE(module, nullptr) << failure.toStdString();
  EXPECT_EQ(PrintModule::Load(nullptr), module) << "loaded once";
  // Beyond Latin-1, as a title in another language is.
  const QString title = QString::fromUtf8("Биоритмы с августа по октябрь 2025: ваши циклы.");
  const std::unique_ptr<QPagedPaintDevice> printer = module->NewPrinter(title, "oscivant");
  ASSERT_NE(printer, nullptr);
  EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_GT(printer->width(), printer->height());
  auto* qprinter = dynamic_cast<QPrinter*>(printer.get());
  ASSERT_NE(qprinter, nullptr);
  EXPECT_EQ(qprinter->docName(), title);
  EXPECT_EQ(qprinter->creator(), "oscivant");
}

// The real print dialog, as a user without a print server uses it: "Print to
// File (PDF)" with a file name, then Print; the page then goes to that file.
TEST(PrintModule, TheDialogPrintsToAPdfFileWithoutAPrintServer) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString file = scratch.filePath("printed.pdf");
  QString failure;
  const PrintModule* module = PrintModule::Load(&failure);
  ASSERT_NE(module, nullptr) << failure.toStdString();
  const std::unique_ptr<QPagedPaintDevice> printer = module->NewPrinter("Chart", "oscivant");
  QStringList offered;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* printers = dialog->findChild<QComboBox*>("printers");
    auto* name = dialog->findChild<QLineEdit*>("filename");
    ASSERT_NE(printers, nullptr);
    ASSERT_NE(name, nullptr);
    for (int i = 0; i < printers->count(); ++i) offered << printers->itemText(i);
    const int pdf = printers->findText("Print to File (PDF)");
    ASSERT_GE(pdf, 0);
    printers->setCurrentIndex(pdf);
    name->setText(file);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  ASSERT_TRUE(module->Ask(nullptr, *printer)) << offered.join(", ").toStdString();
  EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape) << "kept";
  QPainter painter;
  ASSERT_TRUE(painter.begin(printer.get()));
  painter.drawText(QPointF(100, 100), "printed");
  painter.end();
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

// What is no print module of this build is refused, the file and the reason
// named as every private module's refusal names them.
TEST(PrintModule, WhatIsNoModuleOfThisBuildIsRefusedWithItsReason) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString bogus = scratch.filePath("oscivant-print.so");
  QFile file(bogus);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a library");
  file.close();
  struct Case {
    QString path;
    QString failure;
  };
  for (const Case& c : {
           Case{bogus, bogus + ": not a shared object"},
           Case{scratch.filePath("absent.so"),
                "The print support (oscivant-print.so) is not installed."},
           Case{OSCIVANT_DRAWING_MODULE_FOR_TESTS,
                QStringLiteral(OSCIVANT_DRAWING_MODULE_FOR_TESTS
                               ": not a module of this build (version " OSCIVANT_VERSION ")")},
       }) {
    QString failure;
    EXPECT_EQ(PrintModule::LoadFrom(c.path, &failure), nullptr) << c.path.toStdString();
    EXPECT_EQ(failure, c.failure);
  }
}

}  // namespace
}  // namespace oscivant::tests
