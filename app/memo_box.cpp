#include "app/memo_box.h"

#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QTextDocument>

#include "app/pixel_font.h"

namespace oscivant {

MemoBox::MemoBox(QWidget* parent) : QPlainTextEdit(parent) {
  // Seven lines of 21 pixels under Qt's margin of 4 put the last baseline at
  // 146.7 of the 147 rows inside the frame: the glyphs stood on the lower
  // frame and any descent was cut. One margin serves all four sides, so the
  // smaller one is made up at the sides by the viewport's margins, keeping
  // the text's left edge and the width it wraps in; the strips they leave
  // show the memo's own background.
  const qreal usual = document()->documentMargin();
  document()->setDocumentMargin(usual - kDisclaimerClearance);
  setViewportMargins(kDisclaimerClearance, 0, kDisclaimerClearance, 0);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

int MemoBox::pixelHeight() const { return FontPixelHeight(*this); }

void MemoBox::setPixelHeight(int pixels) { SetFontPixelHeight(*this, pixels); }

QStringList MemoBox::fontFamilies() const { return families_; }

void MemoBox::setFontFamilies(const QStringList& families) {
  families_ = families;
  // The font asks only for the families that are installed: for each missing
  // one, loading the font searches every installed face for a stand-in
  // (about 3 ms) before it goes on to the next family anyway.
  QStringList installed;
  for (const QString& family : families) {
    if (QFontDatabase::hasFamily(family)) installed.append(family);
  }
  QFont memoFont = font();
  // Where none is installed, the whole list: the search for a stand-in then
  // gives the desktop's serif.
  memoFont.setFamilies(installed.isEmpty() ? families : installed);
  memoFont.setStyleHint(QFont::Serif);
  setFont(memoFont);
}

}  // namespace oscivant
