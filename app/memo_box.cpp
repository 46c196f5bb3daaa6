#include "app/memo_box.h"

#include <QFont>

#include "app/pixel_font.h"

namespace oscivant {

MemoBox::MemoBox(QWidget* parent) : QPlainTextEdit(parent) {}

int MemoBox::pixelHeight() const { return FontPixelHeight(*this); }

void MemoBox::setPixelHeight(int pixels) { SetFontPixelHeight(*this, pixels); }

QStringList MemoBox::fontFamilies() const { return font().families(); }

void MemoBox::setFontFamilies(const QStringList& families) {
  QFont memoFont = font();
  memoFont.setFamilies(families);
  // Where none of the families is installed, the desktop's serif.
  memoFont.setStyleHint(QFont::Serif);
  setFont(memoFont);
}

}  // namespace oscivant
