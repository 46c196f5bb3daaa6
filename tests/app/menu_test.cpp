// The four menu commands: exit, the document, the two information dialogs.
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include "app/message_dialogs.h"
#include "window_fixture.h"

namespace oscivant::tests {
namespace {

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
    dialogs_.shown.clear();
    row.item->trigger();
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_FALSE(dialogs_.shown[0].error);
    EXPECT_EQ(dialogs_.shown[0].title, row.title);
    EXPECT_EQ(dialogs_.shown[0].text, row.text);
  }
  EXPECT_TRUE(opener_.opened.isEmpty());
}

TEST_F(MainWindowTest, DialogsLeaveTheWindowAsItWas) {
  Type(ui().edBirthDateYour, "01/01/1990");
  Type(ui().edBirthDateTheir, "01/01/1990");
  ClickCalculate();
  const QString title = ui().stTitle->text();
  const QImage chart = window_->chartImage().copy();
  ui().mHelpAbout->trigger();
  ui().mHelpHelp->trigger();
  ui().mHelpBiorhythm->trigger();
  EXPECT_EQ(ui().stTitle->text(), title);
  EXPECT_EQ(window_->chartImage(), chart);
  EXPECT_EQ(ui().edBirthDateYour->text(), "01/01/1990");
  EXPECT_EQ(window_->selectedCycle(), 0u);
}

TEST_F(MainWindowTest, BiorhythmHelpHandsTheDocumentInTheWorkingDirectory) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  ui().mHelpBiorhythm->trigger();
  QDir::setCurrent(previous);
  // The file need not exist; nothing is shown either way.
  ASSERT_EQ(opener_.opened.size(), 1);
  EXPECT_EQ(opener_.opened[0], QDir(dir.path()).absoluteFilePath("biorhythms.pdf"));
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
    bool seen = false;
    // Looks until the box is up, however late it comes; the test main's
    // watchdog ends the wait if it never answers.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      poll.stop();
      seen = true;
      EXPECT_EQ(box->windowTitle(), "Title \"quoted\"");
      EXPECT_EQ(box->text(), "line one\r\nline two");
      EXPECT_EQ(box->icon(), row.icon);
      EXPECT_EQ(box->buttons().size(), 1);
      EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
      box->button(QMessageBox::Ok)->click();
    });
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
