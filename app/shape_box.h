// A filled rectangle with a 1-pixel black outline; takes no input.
#pragma once

#include <QColor>
#include <QWidget>

namespace oscivant {

class ShapeBox : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)

 public:
  explicit ShapeBox(QWidget* parent = nullptr);

  QColor fillColor() const { return fill_; }
  void setFillColor(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_ = Qt::white;
};

}  // namespace oscivant
