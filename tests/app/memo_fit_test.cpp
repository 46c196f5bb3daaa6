// The disclaimer in the memo must be readable to its last word: the memo has
// no scroll bars, so text past its bottom edge would simply be cut off.
#include <QFontInfo>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include "window_fixture.h"

namespace oscivant::testing {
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
}

}  // namespace
}  // namespace oscivant::testing
