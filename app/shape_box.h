// A filled rectangle with a 1-pixel black outline; takes no input. A meter
// (a compatibility bar) also carries the figure its length shows, for
// screen readers.
#pragma once

#include <QColor>
#include <QWidget>

namespace oscivant {

class ShapeBox : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)
  Q_PROPERTY(bool meter READ meter WRITE setMeter)

 public:
  explicit ShapeBox(QWidget* parent = nullptr);

  QColor fillColor() const { return fill_; }
  void setFillColor(const QColor& color);
  bool meter() const { return meter_; }
  void setMeter(bool meter) { meter_ = meter; }
  // The figure, 0 to 100, read by screen readers as the bar's value.
  int value() const { return value_; }
  void setValue(int value);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_ = Qt::white;
  bool meter_ = false;
  int value_ = 0;
};

}  // namespace oscivant
