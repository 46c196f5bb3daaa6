// The test main's watchdog: a modal dialog that no test answers must end as
// a failure of the running test, not as a program that hangs.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>

namespace oscivant::tests {
namespace {

TEST(QtTestMain, AnUnansweredModalDialogIsClosedAndFailsTheTest) {
  QDialog dialog;
  dialog.setWindowTitle("Nobody answers");
  QElapsedTimer elapsed;
  elapsed.start();
  int result = -1;
  EXPECT_NONFATAL_FAILURE(result = dialog.exec(), "\"Nobody answers\" stayed open");
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_LT(elapsed.elapsed(), 30000);
}

}  // namespace
}  // namespace oscivant::tests
