#include "app/client_area.h"

#include <QFont>

namespace oscivant {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {}

int ClientArea::pixelHeight() const { return font().pixelSize(); }

void ClientArea::setPixelHeight(int pixels) {
  QFont pixelFont = font();
  pixelFont.setPixelSize(pixels);
  setFont(pixelFont);
}

}  // namespace oscivant
