// The four menu commands: exit, the document, the two information dialogs.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/document_opener.h"
#include "app/message_dialogs.h"
#include "i18n/guide_file.h"
#include "window_fixture.h"

namespace oscivant::tests {
namespace {

// Triggers each action directly, without going through the menu bar, and reads what the fixture's
// recording dialogs caught, so no real box opens and waits for an answer.
TEST_F(MainWindowTest, InformationDialogsHaveTheExactTitlesAndTexts) {
  const struct {
    const char* name;
    QAction* item;
    const char* title;
    const char* text;
  } rows[] = {
      {"help", ui().mHelpHelp, "\"Oscivant\" Help.",
       "Enter your birth date, and the one of your partner. Select the graph that you want to "
       "display by checking one of the 5 radio buttons. Push \"Calculate\" to draw the graph and "
       "to determine the biorhythm compatibility between you and your partner.\r\n"
       "For details about how to interpret the calculations, use \"Help > Biorhythm\" from the "
       "menu bar."},
      {"about", ui().mHelpAbout, "About \"Oscivant\"",
       "Biorhythm partner compatibility.\r\n"
       "Graph of the physical, intellectual, and emotional biorhythm cycles for you, or your "
       "partner. Comparison of your and their graph for a given cycle. Determination of the "
       "biorhythm compatibility between you and your partner.\r\n\r\n"
       "Version 1.0, August 2025."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Emptied for each row, so the count of one below covers this command alone.
    dialogs_.shown.clear();
    row.item->trigger();
    // Fatal on purpose: the next lines index shown[0], which must not be read when nothing was
    // recorded.
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_FALSE(dialogs_.shown[0].error);
    EXPECT_EQ(dialogs_.shown[0].title, row.title);
    EXPECT_EQ(dialogs_.shown[0].text, row.text);
  }
  // The opener is not cleared between rows, so this one check after the loop covers both commands.
  EXPECT_TRUE(opener_.opened.isEmpty());
}

TEST_F(MainWindowTest, DialogsLeaveTheWindowAsItWas) {
  Type(ui().edBirthDateYour, "01/01/1990");
  Type(ui().edBirthDateTheir, "01/01/1990");
  ClickCalculate();
  const QString title = ui().stTitle->text();
  // A deep copy, independent of the window's own image, so anything drawn there later cannot reach
  // it. The comparison below is by content.
  const QImage chart = window_->chartImage().copy();
  ui().mHelpAbout->trigger();
  ui().mHelpHelp->trigger();
  ui().mHelpBiorhythm->trigger();
  EXPECT_EQ(ui().stTitle->text(), title);
  EXPECT_EQ(window_->chartImage(), chart);
  EXPECT_EQ(ui().edBirthDateYour->text(), "01/01/1990");
  EXPECT_EQ(window_->selectedCycle(), 0u);
}

// Runs the Biorhythm help command with `folder` (bytes) as the working
// directory, made inside a scratch folder; `remove` takes it away first.
class WorkingFolder {
 public:
  explicit WorkingFolder(const QByteArray& name) {
    EXPECT_TRUE(scratch_.isValid());
    path_ = QFile::encodeName(scratch_.path()) + '/' + name;
    EXPECT_EQ(::mkdir(path_.constData(), 0700), 0);
    previous_ = QDir::currentPath();
    EXPECT_EQ(::chdir(path_.constData()), 0);
  }
  ~WorkingFolder() {
    // By bytes: the scratch folder's own clean-up cannot name them all.
    for (const QByteArray& entry : added_) ::remove(entry.constData());
    QDir::setCurrent(previous_);
    ::rmdir(path_.constData());
  }
  const QByteArray& path() const { return path_; }
  void Remove() { EXPECT_EQ(::rmdir(path_.constData()), 0); }
  // A file (or a folder) of that name in it.
  void Add(const char* name, bool folder = false) {
    const QByteArray entry = path_ + '/' + name;
    if (folder) {
      EXPECT_EQ(::mkdir(entry.constData(), 0700), 0);
    } else {
      const int fd = ::open(entry.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
      EXPECT_GE(fd, 0);
      if (fd >= 0) {
        EXPECT_EQ(::write(fd, "%PDF-1.4\n", 9), 9);
        ::close(fd);
      }
    }
    added_.push_back(entry);
  }

 private:
  QTemporaryDir scratch_;
  QByteArray path_;
  QString previous_;
  std::vector<QByteArray> added_;
};

// A scratch folder of installed guides holding the files named.
class GuideFolder {
 public:
  explicit GuideFolder(const std::vector<std::string>& files) {
    EXPECT_TRUE(folder_.isValid());
    for (const std::string& name : files) {
      QFile out(folder_.filePath(QString::fromStdString(name)));
      EXPECT_TRUE(out.open(QIODevice::WriteOnly));
      out.write("%PDF-1.4\n");
    }
  }
  std::string path() const { return folder_.path().toStdString(); }

 private:
  QTemporaryDir folder_;
};

TEST_F(MainWindowTest, BiorhythmHelpHandsTheDocumentInTheWorkingDirectory) {
  const struct {
    const char* name;
    QByteArray folder;
  } rows[] = {
      {"plain", "docs"},
      {"UTF-8 with a blank", "caf\xc3\xa9 notes"},
      {"not UTF-8", "caf\xe9-\xff"},
      {"percent and hash", "100% #1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    opener_.opened.clear();
    WorkingFolder folder(row.folder);
    folder.Add("biorhythms.pdf");
    // The working directory's document comes before an installed guide.
    const GuideFolder guides({"biorhythms.pdf"});
    window_->setGuideFolder(guides.path());
    ui().mHelpBiorhythm->trigger();
    ASSERT_EQ(opener_.opened.size(), 1);
    const QUrl& url = opener_.opened[0];
    EXPECT_TRUE(url.isValid());
    EXPECT_TRUE(url.isLocalFile());
    // Decoded, the URL gives back the folder's very bytes.
    EXPECT_EQ(QByteArray::fromPercentEncoding(url.toEncoded()),
              "file://" + folder.path() + "/biorhythms.pdf");
    EXPECT_TRUE(dialogs_.shown.empty());
  }
}

TEST_F(MainWindowTest, BiorhythmHelpOpensNothingWhenTheWorkingDirectoryIsGone) {
  WorkingFolder folder("gone");
  folder.Remove();
  window_->setGuideFolder(GuideFolder({}).path());
  ui().mHelpBiorhythm->trigger();
  EXPECT_TRUE(opener_.opened.isEmpty());
  EXPECT_TRUE(dialogs_.shown.empty());
}

// Without a document in the working directory the window opens the
// installed guide (English in an English window); with neither it opens
// nothing and says nothing.
TEST_F(MainWindowTest, BiorhythmHelpFallsBackToTheInstalledGuide) {
  const struct {
    const char* name;
    std::vector<std::string> installed;
    const char* inWorkingFolder;  // a folder of the document's name, or none
    const char* opened;           // in the guide folder; nullptr for nothing
  } rows[] = {
      {"installed", {"biorhythms.pdf", "biorhythms.de.pdf"}, nullptr, "biorhythms.pdf"},
      {"a folder is no document", {"biorhythms.pdf"}, "biorhythms.pdf", "biorhythms.pdf"},
      {"only other languages", {"biorhythms.de.pdf"}, nullptr, nullptr},
      {"neither", {}, nullptr, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    opener_.opened.clear();
    WorkingFolder folder("empty");
    if (row.inWorkingFolder) folder.Add(row.inWorkingFolder, true);
    const GuideFolder guides(row.installed);
    window_->setGuideFolder(guides.path());
    ui().mHelpBiorhythm->trigger();
    if (row.opened) {
      ASSERT_EQ(opener_.opened.size(), 1);
      EXPECT_EQ(opener_.opened[0],
                QUrl::fromLocalFile(QString::fromStdString(guides.path()) + '/' + row.opened));
    } else {
      EXPECT_TRUE(opener_.opened.isEmpty());
    }
    EXPECT_TRUE(dialogs_.shown.empty());
  }
}

// The choice itself, for every language a window can have: the working
// directory's document, else the language's guide, else the English one.
TEST(BiorhythmHelpDocumentTest, ChoosesTheWorkingFolderThenTheLanguageThenEnglish) {
  const struct {
    const char* name;
    const char* language;
    std::vector<std::string> installed;
    bool inWorkingFolder;
    const char* expected;  // "cwd", a guide's name, or nullptr
  } rows[] = {
      {"working folder first", "de", {"biorhythms.pdf", "biorhythms.de.pdf"}, true, "cwd"},
      {"German", "de", {"biorhythms.pdf", "biorhythms.de.pdf"}, false, "biorhythms.de.pdf"},
      {"Brazilian Portuguese",
       "pt_BR",
       {"biorhythms.pdf", "biorhythms.pt_BR.pdf"},
       false,
       "biorhythms.pt_BR.pdf"},
      {"Chinese",
       "zh_CN",
       {"biorhythms.pdf", "biorhythms.zh_CN.pdf"},
       false,
       "biorhythms.zh_CN.pdf"},
      {"language missing, English",
       "ru",
       {"biorhythms.pdf", "biorhythms.de.pdf"},
       false,
       "biorhythms.pdf"},
      {"English window", "", {"biorhythms.pdf", "biorhythms.de.pdf"}, false, "biorhythms.pdf"},
      {"no English either", "ru", {"biorhythms.de.pdf"}, false, nullptr},
      {"nothing installed", "", {}, false, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    WorkingFolder folder("work");
    if (row.inWorkingFolder) folder.Add("biorhythms.pdf");
    const GuideFolder guides(row.installed);
    const std::optional<QUrl> chosen =
        BiorhythmHelpDocument("biorhythms.pdf", guides.path(), row.language);
    if (!row.expected) {
      EXPECT_FALSE(chosen.has_value());
    } else if (std::string(row.expected) == "cwd") {
      ASSERT_TRUE(chosen.has_value());
      EXPECT_EQ(chosen->toLocalFile(), QFile::decodeName(folder.path()) + "/biorhythms.pdf");
    } else {
      ASSERT_TRUE(chosen.has_value());
      EXPECT_EQ(chosen->toLocalFile(), QString::fromStdString(guides.path()) + '/' + row.expected);
    }
  }
  // Without a folder for the guides (the program's file unreadable) only
  // the working directory counts.
  WorkingFolder folder("work");
  EXPECT_FALSE(BiorhythmHelpDocument("biorhythms.pdf", "", "de").has_value());
}

// The installed guides are found from the program's folder as the
// catalogues are: the build tree has them at the same place from app/.
TEST(BiorhythmHelpDocumentTest, TheGuideFolderIsBesideTheProgramsAsInstalled) {
  EXPECT_EQ(GuideFolderOf("/usr/bin/oscivant"), "/usr/share/doc/oscivant");
  EXPECT_EQ(GuideFolderOf("/opt/o/bin/oscivant-chart"), "/opt/o/share/doc/oscivant");
  EXPECT_EQ(GuideFolderOf(OSCIVANT_BUILD_APP_FOLDER "/oscivant"), OSCIVANT_BUILD_GUIDE_FOLDER);
}

TEST_F(MainWindowTest, ExitClosesTheWindowWithoutAsking) {
  Type(ui().edBirthDateYour, "01/01/1990");
  Type(ui().edBirthDateTheir, "01/01/1990");
  ClickCalculate();
  ui().mBiorhythmExit->trigger();
  EXPECT_FALSE(window_->isVisible());
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(MainWindowTest, ExitIsReachedThroughTheMenuBar) {
  // Open the first menu with a click, then choose its only item by keys.
  const QRect first = ui().mMenu->actionGeometry(ui().mMenu->actions().at(0));
  QTest::mouseClick(ui().mMenu, Qt::LeftButton, {}, first.center());
  // The popup must be up before it is sent keys.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ui().mBiorhythm->isVisible(); }));
  QTest::keyClick(ui().mBiorhythm, Qt::Key_Down);
  QTest::keyClick(ui().mBiorhythm, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window_->isVisible(); }));
}

// The real dialog: one OK button, the right icon, the text unchanged.
TEST(MessageBoxDialogsTest, ShowsOneOkButtonWithTheKindsIcon) {
  const struct {
    const char* name;
    bool error;
    QMessageBox::Icon icon;
  } rows[] = {{"error", true, QMessageBox::Critical},
              {"information", false, QMessageBox::Information}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QWidget parent;
    parent.show();
    // Set only by the handler. Without it, a call that returned without showing a box would skip
    // the handler's checks and still pass.
    bool seen = false;
    // Looks until the box is up, however late it comes; the test main's
    // watchdog ends the wait if it never answers.
    QTimer poll;
    poll.setInterval(10);
    // Runs inside the event loop of the modal box, while the Show call below is still blocked.
    // Capturing row and seen by reference is fine because the timer dies with this pass of the
    // loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // Null while no modal widget is up, or when it is not a message box; the next tick, 10 ms
      // later, looks again.
      if (!box) return;
      // Stopped before the click, so no later tick can repeat the checks on the same box.
      poll.stop();
      seen = true;
      EXPECT_EQ(box->windowTitle(), "Title \"quoted\"");
      EXPECT_EQ(box->text(), "line one\r\nline two");
      EXPECT_EQ(box->icon(), row.icon);
      EXPECT_EQ(box->buttons().size(), 1);
      EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
      // Closes the box, which lets the blocked Show call return.
      box->button(QMessageBox::Ok)->click();
    });
    // Must start before the Show call, which does not return until the box is answered.
    poll.start();
    QMessageBoxDialogs dialogs;
    if (row.error) {
      dialogs.ShowError(&parent, "Title \"quoted\"", "line one\r\nline two");
    } else {
      dialogs.ShowInformation(&parent, "Title \"quoted\"", "line one\r\nline two");
    }
    EXPECT_TRUE(seen);
  }
}

}  // namespace
}  // namespace oscivant::tests
