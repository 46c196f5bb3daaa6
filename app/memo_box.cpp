#include "app/memo_box.h"

#include <QFont>

namespace oscivant {

MemoBox::MemoBox(QWidget* parent) : QPlainTextEdit(parent) {}

int MemoBox::pixelHeight() const { return font().pixelSize(); }

void MemoBox::setPixelHeight(int pixels) {
  QFont memoFont = font();
  memoFont.setPixelSize(pixels);
  setFont(memoFont);
}

QStringList MemoBox::fontFamilies() const { return font().families(); }

void MemoBox::setFontFamilies(const QStringList& families) {
  QFont memoFont = font();
  memoFont.setFamilies(families);
  // Where none of the families is installed, the desktop's serif.
  memoFont.setStyleHint(QFont::Serif);
  setFont(memoFont);
}

}  // namespace oscivant
