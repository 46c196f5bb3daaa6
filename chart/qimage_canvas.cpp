#include "chart/qimage_canvas.h"

#include <QFont>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace oscivant {
namespace {

QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }

QRgb ToRgb(Color c) { return qRgb(c.r, c.g, c.b); }

}  // namespace

QImageCanvas::QImageCanvas(std::int32_t width, std::int32_t height)
    : image_(width, height, QImage::Format_RGB32) {
  image_.fill(Qt::white);
}

QImageCanvas::~QImageCanvas() = default;

const QImage& QImageCanvas::Image() const {
  EndText();
  return image_;
}

void QImageCanvas::EndText() const { textPainter_.reset(); }

QImageCanvas::Pixels QImageCanvas::BeginPixels() {
  EndText();
  // bits() detaches a shared image once, so copies of Image() stay as they were.
  return {reinterpret_cast<QRgb*>(image_.bits()), image_.bytesPerLine() / 4, image_.width(),
          image_.height()};
}

void QImageCanvas::Pixels::Fill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                QRgb rgb) const {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, width);
  y2 = std::min(y2, height);
  if (x2 <= x1 || y2 <= y1) return;
  QRgb* first = base + y1 * stride + x1;
  std::fill(first, first + (x2 - x1), rgb);
  // Copying the first row is much faster than filling each row anew.
  const std::size_t bytes = static_cast<std::size_t>(x2 - x1) * sizeof(QRgb);
  for (std::int32_t y = y1 + 1; y < y2; ++y) std::memcpy(base + y * stride + x1, first, bytes);
}

void QImageCanvas::DrawRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                 std::int32_t y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const Pixels pixels = BeginPixels();
  pixels.Fill(x1, y1, x2, y2, ToRgb(fillColor_));
  // The outline lies inside the area, so the right and bottom stay exclusive.
  const std::int32_t pen = std::min({penWidth_, x2 - x1, y2 - y1});
  if (pen <= 0) return;
  const QRgb outline = ToRgb(penColor_);
  pixels.Fill(x1, y1, x2, y1 + pen, outline);
  pixels.Fill(x1, y2 - pen, x2, y2, outline);
  pixels.Fill(x1, y1, x1 + pen, y2, outline);
  pixels.Fill(x2 - pen, y1, x2, y2, outline);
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
  const Pixels pixels = BeginPixels();
  const QRgb rgb = ToRgb(penColor_);
  const std::int32_t w = std::max(penWidth_, 1);
  const std::int32_t back = w / 2;
  const std::int32_t dx = std::abs(x - penX_);
  const std::int32_t dy = -std::abs(y - penY_);
  const std::int32_t sx = penX_ < x ? 1 : -1;
  const std::int32_t sy = penY_ < y ? 1 : -1;
  // Steep lines get their width across, in a row; flat ones down a column.
  const bool steep = -dy > dx;
  std::int32_t px = penX_;
  std::int32_t py = penY_;
  std::int32_t err = dx + dy;
  for (;;) {
    for (std::int32_t k = -back; k < w - back; ++k) {
      if (steep) {
        pixels.Put(px + k, py, rgb);
      } else {
        pixels.Put(px, py + k, rgb);
      }
    }
    if (px == x && py == y) break;
    const std::int32_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      px += sx;
    }
    if (e2 <= dx) {
      err += dx;
      py += sy;
    }
  }
  MovePenTo(x, y);
}

void QImageCanvas::DrawTextAt(std::int32_t x, std::int32_t y, std::string_view text) {
  if (!textPainter_) {
    textPainter_ = std::make_unique<QPainter>(&image_);
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    textPainter_->setFont(font);
    textPainter_->setRenderHint(QPainter::Antialiasing, false);
    textPainter_->setRenderHint(QPainter::TextAntialiasing, false);
  }
  textPainter_->setPen(ToQColor(fontColor_));
  const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QRect bounds(x, y, image_.width(), image_.height());
  QRect used;
  textPainter_->drawText(bounds, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, qtext, &used);
  MovePenTo(x + used.width(), y);
}

}  // namespace oscivant
