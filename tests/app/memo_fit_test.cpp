// The disclaimer in the memo must be readable to its last word: the memo has
// no scroll bars, so text past its bottom edge would simply be cut off.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <cstdlib>

#include "app/memo_box.h"
#include "tests/support/memo_ink.h"
#include "window_fixture.h"

namespace oscivant::tests {
namespace {

TEST_F(MainWindowTest, TheDisclaimerIsInsideItsBoxToTheLastWord) {
  QPlainTextEdit* memo = ui().Memo1;
  QCoreApplication::processEvents();
  // One of the faces the layout names, not whatever the desktop substitutes:
  // the condensed serif is a dependency of the package for this fit.
  EXPECT_TRUE(memo->font().families().contains(QFontInfo(memo->font()).family()))
      << QFontInfo(memo->font()).family().toStdString();
  const QTextBlock block = memo->document()->begin();
  ASSERT_TRUE(block.isValid());
  EXPECT_FALSE(block.next().isValid()) << "the disclaimer is one paragraph";
  const QTextLayout* layout = block.layout();
  ASSERT_GT(layout->lineCount(), 0);
  const QTextLine last = layout->lineAt(layout->lineCount() - 1);
  EXPECT_EQ(last.textStart() + last.textLength(), block.text().size());

  // Where the glyphs of the last line end, in the memo's viewport: its
  // baseline below the document margin, then the lowest ink under it.
  const QFontMetrics metrics(memo->font());
  const QString lastText = block.text().mid(last.textStart(), last.textLength()).trimmed();
  const qreal baseline = memo->document()->documentMargin() + last.y() + last.ascent();
  const int inkBottom = qCeil(baseline) + metrics.tightBoundingRect(lastText).bottom();
  EXPECT_LE(inkBottom, memo->viewport()->height()) << lastText.toStdString();
  for (int i = 0; i < layout->lineCount(); ++i) {
    EXPECT_LE(layout->lineAt(i).naturalTextWidth(), memo->viewport()->width()) << i;
  }
  // As drawn: the glyphs of the last line stand clear of the lower frame.
  EXPECT_GE(BlankRowsBelowText(*memo), kDisclaimerClearance) << lastText.toStdString();
}

// The condensed serif is recommended, not required: where it is installed
// the disclaimer has it, elsewhere the font keeps the layout's whole list and
// gets the desktop's serif. (app_memo_without_condensed_serif runs this with
// the face hidden from fontconfig.)
TEST_F(MainWindowTest, TheDisclaimerHasTheCondensedSerifOnlyWhereItIsInstalled) {
  const QStringList layout = {"Old English Text MT", "DejaVu Serif Condensed"};
  auto* memo = qobject_cast<MemoBox*>(ui().Memo1);
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->fontFamilies(), layout);
  const bool installed = QFontDatabase::hasFamily("DejaVu Serif Condensed");
  if (std::getenv("OSCIVANT_EXPECT_NO_CONDENSED_SERIF")) {
    ASSERT_FALSE(installed) << "the set-up left the condensed serif installed";
  }
  const QFontInfo shown(memo->font());
  if (installed) {
    EXPECT_EQ(shown.family(), "DejaVu Serif Condensed");
  } else {
    EXPECT_EQ(memo->font().families(), layout);
    QFont serif;
    serif.setFamily("serif");
    EXPECT_EQ(shown.family(), QFontInfo(serif).family());
    EXPECT_NE(shown.family(), QFontInfo(QApplication::font()).family())
        << "the UI's sans, not a serif";
  }
  EXPECT_EQ(shown.pixelSize(), 18);
  EXPECT_TRUE(memo->window()->isVisible());
}

// The memo's font asks only for the families that are installed, to spare a
// search for a stand-in of each missing one; the face it ends up with must be
// the one the whole list would have given.
TEST(MemoBoxTest, SkipsFamiliesThatAreNotInstalledWithoutChangingTheFace) {
  const QStringList lists[] = {
      {"Old English Text MT", "DejaVu Serif Condensed"},
      {"No Such Face", "DejaVu Serif", "Another Missing Face", "DejaVu Sans"},
      {"DejaVu Sans", "No Such Face"},
      {"No Such Face"},
  };
  for (const QStringList& families : lists) {
    SCOPED_TRACE(families.join(", ").toStdString());
    MemoBox memo;
    memo.setPixelHeight(18);
    memo.setFontFamilies(families);
    EXPECT_EQ(memo.fontFamilies(), families);
    QStringList installed;
    for (const QString& family : families) {
      if (QFontDatabase::hasFamily(family)) installed.append(family);
    }
    // With none installed the font keeps them all, to find the same stand-in.
    EXPECT_EQ(memo.font().families(), installed.isEmpty() ? families : installed);
    QFont whole = memo.font();
    whole.setFamilies(families);
    const QFontInfo got(memo.font());
    const QFontInfo expected(whole);
    EXPECT_EQ(got.family(), expected.family());
    EXPECT_EQ(got.styleName(), expected.styleName());
    EXPECT_EQ(got.pixelSize(), 18);
  }
}

}  // namespace
}  // namespace oscivant::tests
