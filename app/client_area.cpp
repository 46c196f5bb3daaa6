/*
 * Exposes a widget's font height in pixels as a property, passing reads and writes to shared
 * helpers.
 */
#include "app/client_area.h"

#include "app/pixel_font.h"

namespace oscivant {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {}

int ClientArea::pixelHeight() const { return FontPixelHeight(*this); }

void ClientArea::setPixelHeight(int pixels) { SetFontPixelHeight(*this, pixels); }

}  // namespace oscivant
