// The window's client area below the menu bar. Its font height, in pixels,
// is given before any control is created in it, so every control inherits
// that height when it is built instead of having its font changed afterwards.
#pragma once

#include <QWidget>

namespace oscivant {

class ClientArea : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int pixelHeight READ pixelHeight WRITE setPixelHeight)

 public:
  explicit ClientArea(QWidget* parent = nullptr);

  int pixelHeight() const;
  void setPixelHeight(int pixels);
};

}  // namespace oscivant
