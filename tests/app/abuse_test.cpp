// Hostile input offscreen: huge pastes, control characters, emoji,
// right-to-left text and long bursts of clicks are refused, never fatal.
#include <malloc.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <optional>

#include "window_fixture.h"

namespace oscivant::tests {
namespace {

TEST_F(MainWindowTest, AMegabytePastedIntoAnEditIsCutAtTheLimitAndRefused) {
  // Unlimited, a held Ctrl+V filled the box with millions of characters and
  // the window stopped answering; 1,000 is far above any date.
  const QString huge(1 << 20, QLatin1Char('9'));
  QGuiApplication::clipboard()->setText(huge);
  for (QLineEdit* edit : {ui().edBirthDateYour, ui().edBirthDateTheir}) {
    SCOPED_TRACE(edit->objectName().toStdString());
    EXPECT_EQ(edit->maxLength(), 1000);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), huge.left(1000));
    // Pasting again into a full box adds nothing.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text().size(), 1000);
  }
  Type(ui().edBirthDateYour, "01/01/1990");
  ClickCalculate();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].title, "Date error");
  EXPECT_EQ(dialogs_.shown[0].text, "Birthdate specified is not valid!");
  EXPECT_EQ(dialogs_.shown[0].focusWhenShown, ui().edBirthDateTheir);
  EXPECT_EQ(ui().stTitle->text(), "Biorhythm charts.");
}

TEST_F(MainWindowTest, StrangeTextsAreRefusedOneDialogEach) {
  const struct {
    const char* name;
    QString text;
  } rows[] = {
      {"NUL inside", QString::fromUtf8("01/01/1990").replace(2, 1, QChar(0))},
      {"trailing NUL", QString::fromUtf8("01/01/1990") + QChar(0)},
      {"control characters", QString::fromUtf8("01\t01\n1990")},
      {"emoji in the day", QString::fromUtf8("\xF0\x9F\x98\x80/01/1990")},
      {"right-to-left digits", QString::fromUtf8("\xD9\xA0\xD9\xA1/01/1990")},
      {"right-to-left marks", QString::fromUtf8("\xE2\x80\x8F"
                                                "01/01/1990")},
      {"fullwidth digits", QString::fromUtf8("\xEF\xBC\x90\xEF\xBC\x91/01/1990")},
      {"empty", QString()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    dialogs_.shown.clear();
    ui().edBirthDateYour->setText(row.text);
    ui().edBirthDateTheir->setText("01/01/1990");
    ClickCalculate();
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].title, "Date error");
    EXPECT_EQ(QApplication::focusWidget(), ui().edBirthDateYour);
    EXPECT_EQ(ui().stTitle->text(), "Biorhythm charts.");
    EXPECT_TRUE(ui().laAverage->isHidden());
  }
}

TEST_F(MainWindowTest, TwoHundredClicksRefuseEachBadTextAndRunEachGoodOne) {
  for (int i = 0; i < 200; ++i) {
    const bool good = i % 2 == 1;
    ui().edBirthDateYour->setText(good ? "01/01/1990" : QString("%1/xx/1990").arg(i));
    ui().edBirthDateTheir->setText("02/01/1990");
    const std::size_t before = dialogs_.shown.size();
    ClickCalculate();
    ASSERT_EQ(dialogs_.shown.size(), before + (good ? 0 : 1)) << "click " << i;
  }
  EXPECT_EQ(dialogs_.shown.size(), 100u);
  EXPECT_EQ(ui().laAverage->text(), "99%");
  EXPECT_EQ(ui().stTitle->text(), "Biorhythm chart from August to October 2025: Your cycles.");
}

// Heap in use, from the allocator itself. Sanitizer builds replace the
// allocator (and check for leaks themselves), so there the figure is absent.
std::optional<std::size_t> HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return std::nullopt;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return std::nullopt;
#else
  return mallinfo2().uordblks;
#endif
#else
  return mallinfo2().uordblks;
#endif
}

TEST_F(MainWindowTest, RepeatedRunsDoNotGrowTheHeap) {
  if (!HeapInUse()) GTEST_SKIP() << "the allocator is replaced; LeakSanitizer covers this build";
  ui().edBirthDateTheir->setText("02/01/1990");
  auto runs = [&](int count) {
    for (int i = 0; i < count; ++i) {
      // Completed and refused runs alike; the recorded dialogs are dropped
      // so that only the window's own memory counts.
      ui().edBirthDateYour->setText(i % 2 == 0 ? "01/01/1990" : "1x/01/1990");
      ui().rbBiorhythmTheir->setChecked(i % 4 == 0);
      ui().rbBiorhythmYour->setChecked(i % 4 != 0);
      ClickCalculate();
      QCoreApplication::processEvents();
      dialogs_.shown.clear();
      dialogs_.shown.shrink_to_fit();
    }
  };
  runs(100);  // caches of fonts, glyphs and pixmaps fill up here
  const std::size_t before = *HeapInUse();
  runs(400);
  const std::size_t after = *HeapInUse();
  // A leak of even one small allocation a run would add 400 of them.
  EXPECT_LT(after, before + 16 * 1024) << "before " << before << " bytes, after " << after;
}

}  // namespace
}  // namespace oscivant::tests
