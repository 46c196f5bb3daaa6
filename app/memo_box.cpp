#include "app/memo_box.h"

#include <QFont>
#include <QFontDatabase>

#include "app/pixel_font.h"

namespace oscivant {

MemoBox::MemoBox(QWidget* parent) : QPlainTextEdit(parent) {}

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
