#include "chart/qimage_canvas.h"

#include <QLine>
#include <QRect>
#include <QString>

#include "chart/chart_pen.h"
#include "chart/legend_font.h"
#include "chart/qt_text.h"

namespace oscivant {
namespace {

QRgb ToRgb(Color c) { return qRgb(c.r, c.g, c.b); }

}  // namespace

QImageCanvas::QImageCanvas(std::int32_t width, std::int32_t height)
    : width_(width), height_(height) {}

QImageCanvas::~QImageCanvas() = default;

void QImageCanvas::AllocatePixels() const {
  if (!image_.isNull()) return;
  image_ = QImage(width_, height_, QImage::Format_RGB32);
  image_.fill(Qt::white);
}

const QImage& QImageCanvas::Image() const {
  AllocatePixels();
  if (painter_.isActive()) painter_.end();
  return image_;
}

QPainter& QImageCanvas::Painter() {
  if (!painter_.isActive()) {
    AllocatePixels();
    // begin() detaches a shared image, so copies of Image() stay as they were.
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    // A new painter starts with its default pen and font.
    painterPen_ = {};
    painterHasFont_ = false;
  }
  return painter_;
}

void QImageCanvas::UsePen(Color color, std::int32_t width) {
  QPainter& painter = Painter();
  const PainterPen wanted{ToRgb(color), width};
  if (wanted == painterPen_) return;
  painter.setPen(ChartPen(QColor::fromRgb(wanted.rgb), width));
  painterPen_ = wanted;
}

void QImageCanvas::DrawRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                 std::int32_t y2) {
  const RectanglePaint paint = PaintOfRectangle(x1, y1, x2, y2, PaintedPenWidth());
  if (paint.kind == RectanglePaint::Kind::Nothing) return;
  QPainter& painter = Painter();
  const QRect area(paint.x, paint.y, paint.width, paint.height);
  if (paint.kind == RectanglePaint::Kind::OutlineOnly) {
    painter.fillRect(area, QColor::fromRgb(ToRgb(Pen().color)));
    return;
  }
  // fillRect is a plain span fill, much cheaper than filling the path.
  painter.fillRect(area, QColor::fromRgb(ToRgb(Pen().fill)));
  // The painter keeps its default empty brush, so this paints the outline only.
  UsePen(Pen().color, PaintedPenWidth());
  painter.drawRect(QRectF(paint.lineX, paint.lineY, paint.lineWidth, paint.lineHeight));
}

void QImageCanvas::MovePenTo(std::int32_t x, std::int32_t y) {
  penX_ = x;
  penY_ = y;
}

void QImageCanvas::DrawLineTo(std::int32_t x, std::int32_t y) {
  UsePen(Pen().color, PaintedPenWidth());
  painter_.drawLine(QLine(penX_, penY_, x, y));
  MovePenTo(x, y);
}

void QImageCanvas::DrawTextAt(std::int32_t x, std::int32_t y, std::string_view text) {
  // Text takes the pen's colour; its width does not matter.
  Painter();
  if (!painterHasFont_ || painterTextPixels_ != Pen().textPixels) {
    // Chosen at the first text, not at the first drawing: the white chart
    // of start-up measures no font.
    if (!font_) font_ = LegendFont();
    painter_.setFont(SizedLegendFont(*font_, Pen().textPixels));
    painterHasFont_ = true;
    painterTextPixels_ = Pen().textPixels;
  }
  UsePen(Pen().font, painterPen_.width == 0 ? 1 : painterPen_.width);
  const QString qtext = ToQString(text);
  const QRect bounds(x, y, width_, height_);
  QRect used;
  painter_.drawText(bounds, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, qtext, &used);
  MovePenTo(x + used.width(), y);
}

}  // namespace oscivant
