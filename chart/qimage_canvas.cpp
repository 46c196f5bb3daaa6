#include "chart/qimage_canvas.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QString>
#include <algorithm>

namespace oscivant {
namespace {

QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }

}  // namespace

QImageCanvas::QImageCanvas(std::int32_t width, std::int32_t height)
    : image_(width, height, QImage::Format_RGB32) {
  image_.fill(Qt::white);
}

void QImageCanvas::DrawRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                 std::int32_t y2) {
  if (x2 <= x1 || y2 <= y1) return;
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QRect area(x1, y1, x2 - x1, y2 - y1);
  painter.fillRect(area, ToQColor(fillColor_));
  // The outline lies inside the area, so the right and bottom stay exclusive.
  const std::int32_t pen = std::min({penWidth_, area.width(), area.height()});
  if (pen <= 0) return;
  const QColor outline = ToQColor(penColor_);
  painter.fillRect(QRect(x1, y1, area.width(), pen), outline);
  painter.fillRect(QRect(x1, y2 - pen, area.width(), pen), outline);
  painter.fillRect(QRect(x1, y1, pen, area.height()), outline);
  painter.fillRect(QRect(x2 - pen, y1, pen, area.height()), outline);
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
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(ToQColor(penColor_));
  pen.setWidth(penWidth_);
  pen.setStyle(Qt::SolidLine);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.drawLine(penX_, penY_, x, y);
  MovePenTo(x, y);
}

void QImageCanvas::DrawTextAt(std::int32_t x, std::int32_t y, std::string_view text) {
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(QFont());
  painter.setPen(ToQColor(fontColor_));
  const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QRect bounds(x, y, image_.width(), image_.height());
  QRect used;
  painter.drawText(bounds, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, qtext, &used);
  MovePenTo(x + used.width(), y);
}

}  // namespace oscivant
