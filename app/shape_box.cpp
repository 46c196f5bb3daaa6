/*
 * Paints a filled, outlined rectangle and reports a meter's figure to accessibility clients. The
 * figure plays no part in painting, so changing it requests no repaint.
 */
#include "app/shape_box.h"

#include <QAccessible>
#include <QPainter>

namespace oscivant {

ShapeBox::ShapeBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void ShapeBox::setFillColor(const QColor& color) {
  fill_ = color;
  update();
}

void ShapeBox::setValue(int value) {
  if (value == value_) return;
  value_ = value;
  if (meter_) {
    QAccessibleValueChangeEvent event(this, value);
    QAccessible::updateAccessibility(&event);
  }
}

void ShapeBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), fill_);
  // A zero-width bar is shown but has nothing to outline.
  if (width() < 1 || height() < 1) return;
  painter.setPen(QPen(Qt::black, 0));
  // The outline reaches one pixel beyond the size given: a box 10 wide passes 9 and covers columns
  // 0 to 9.
  painter.drawRect(0, 0, width() - 1, height() - 1);
}

}  // namespace oscivant
