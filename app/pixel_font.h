// Font heights in pixels, as the layout gives them: the same on every screen,
// whatever its resolution. The widgets that take a pixel height from the
// layout share these.
#pragma once

#include <QWidget>

namespace oscivant {

int FontPixelHeight(const QWidget& widget);
void SetFontPixelHeight(QWidget& widget, int pixels);

}  // namespace oscivant
