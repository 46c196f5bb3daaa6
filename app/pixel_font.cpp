/*
 * Changes only a font's pixel size; a font sized in points reads as -1.
 */
#include "app/pixel_font.h"

#include <QFont>

namespace oscivant {

int FontPixelHeight(const QWidget& widget) { return widget.font().pixelSize(); }

void SetFontPixelHeight(QWidget& widget, int pixels) {
  QFont font = widget.font();
  font.setPixelSize(pixels);
  widget.setFont(font);
}

}  // namespace oscivant
