// Keyboard focus marks that stand out on the window's silver. Common styles
// mark the focus with a thin line in a colour close to silver (1.5:1 to 2:1);
// this style draws the style's control, then a 2-pixel frame in the window's
// text colour (readable on silver by the window's palette) around a radio
// button (right of its indicator) or push button reached from the keyboard,
// around a focused edit box or list, and around the menu-bar title that has
// the keyboard in the menu bar.
#pragma once

#include <QProxyStyle>

namespace oscivant {

class FocusMarkStyle final : public QProxyStyle {
  Q_OBJECT

 public:
  // Follows the application's style (the one below any proxy of it).
  FocusMarkStyle();

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
};

// The one focus-mark style every window shares; it lives until the
// application ends.
FocusMarkStyle* SharedFocusMarkStyle();

// The width of the mark, in pixels.
inline constexpr int kFocusMarkWidth = 2;

}  // namespace oscivant
