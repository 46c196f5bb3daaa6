#include "chart/qimage_canvas.h"

#include <QLine>
#include <QPen>
#include <QRect>
#include <QString>

#include "chart/legend_font.h"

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
  QPen pen(QColor::fromRgb(wanted.rgb), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  painter.setPen(pen);
  painterPen_ = wanted;
}

void QImageCanvas::DrawRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                 std::int32_t y2) {
  if (x2 <= x1 || y2 <= y1) return;
  QPainter& painter = Painter();
  const std::int32_t w = x2 - x1;
  const std::int32_t h = y2 - y1;
  if (w < 2 * penWidth_ || h < 2 * penWidth_) {
    // The outline leaves no inside.
    painter.fillRect(QRect(x1, y1, w, h), QColor::fromRgb(ToRgb(penColor_)));
    return;
  }
  // fillRect is a plain span fill, much cheaper than filling the path.
  painter.fillRect(QRect(x1, y1, w, h), QColor::fromRgb(ToRgb(fillColor_)));
  // The painter keeps its default empty brush, so this paints the outline only.
  UsePen(penColor_, penWidth_);
  // The pen is centred on the path, so half its width inwards keeps the
  // outline inside the area and the right and bottom edges exclusive.
  const qreal half = penWidth_ / 2.0;
  painter.drawRect(QRectF(x1 + half, y1 + half, w - penWidth_, h - penWidth_));
}

void QImageCanvas::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  MovePenTo(x1, y1);
  DrawLineTo(x2, y2);
}

void QImageCanvas::MovePenTo(std::int32_t x, std::int32_t y) {
  penX_ = x;
  penY_ = y;
}

void QImageCanvas::DrawLineTo(std::int32_t x, std::int32_t y) {
  UsePen(penColor_, penWidth_);
  painter_.drawLine(QLine(penX_, penY_, x, y));
  MovePenTo(x, y);
}

void QImageCanvas::DrawTextAt(std::int32_t x, std::int32_t y, std::string_view text) {
  // Text takes the pen's colour; its width does not matter.
  Painter();
  if (!painterHasFont_) {
    // Chosen at the first text, not at the first drawing: the white chart
    // of start-up measures no font.
    if (!font_) font_ = LegendFont();
    painter_.setFont(*font_);
    painterHasFont_ = true;
  }
  UsePen(fontColor_, painterPen_.width == 0 ? 1 : painterPen_.width);
  const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QRect bounds(x, y, width_, height_);
  QRect used;
  painter_.drawText(bounds, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, qtext, &used);
  MovePenTo(x + used.width(), y);
}

}  // namespace oscivant
