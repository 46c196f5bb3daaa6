// The four menu commands: exit, the document, the two information dialogs.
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

#include "app/message_dialogs.h"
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
  // Paths are kept as bytes because a folder name such as "caf\xe9-\xff" is not valid UTF-8 and
  // might not survive a trip through QString. The old directory must be read before chdir, or the
  // destructor would return to the wrong place. The checks are non-fatal because a constructor
  // cannot use the ASSERT macros.
  explicit WorkingFolder(const QByteArray& name) {
    EXPECT_TRUE(scratch_.isValid());
    path_ = QFile::encodeName(scratch_.path()) + '/' + name;
    EXPECT_EQ(::mkdir(path_.constData(), 0700), 0);
    previous_ = QDir::currentPath();
    EXPECT_EQ(::chdir(path_.constData()), 0);
  }
  // The body runs before the members are destroyed, so the process has left the folder by the time
  // scratch_ deletes it.
  ~WorkingFolder() { QDir::setCurrent(previous_); }
  const QByteArray& path() const { return path_; }
  // rmdir takes only an empty folder, so nothing may be created in it first. The process stays in
  // the removed directory, which then has no path to ask for.
  void Remove() { EXPECT_EQ(::rmdir(path_.constData()), 0); }

 private:
  QTemporaryDir scratch_;
  QByteArray path_;
  QString previous_;
};

// The rows are names that break a careless URL: a raw '#' would start a fragment and a raw '%' an
// escape, so "100% #1" has to travel as "100%25%20%231", and the byte \xe9 as %E9.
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
    // Lives for one pass of the loop; its destructor restores the old directory before the next
    // row makes its own folder.
    const WorkingFolder folder(row.folder);
    ui().mHelpBiorhythm->trigger();
    // The file need not exist; nothing is shown either way.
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
  // Not const, unlike in the test above, because Remove() is called on it. The destructor still
  // leads back to the previous directory, which exists.
  WorkingFolder folder("gone");
  folder.Remove();
  ui().mHelpBiorhythm->trigger();
  EXPECT_TRUE(opener_.opened.isEmpty());
  EXPECT_TRUE(dialogs_.shown.empty());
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
