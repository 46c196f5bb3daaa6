#include "chart/pdf_canvas.h"

#include <QColor>
#include <QLineF>
#include <QPen>
#include <QString>

#include "chart/legend_font.h"

namespace oscivant {
namespace {

QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }

}  // namespace

PdfCanvas::PdfCanvas(QPainter& painter, const QRectF& target, std::int32_t width,
                     std::int32_t height)
    : painter_(painter), width_(width), height_(height), font_(LegendFont()) {
  painter_.save();
  painter_.translate(target.topLeft());
  painter_.scale(target.width() / width, target.height() / height);
  painter_.setClipRect(QRectF(0, 0, width, height), Qt::IntersectClip);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  painter_.setBrush(Qt::NoBrush);
  // The raster canvas's legend font, sized in chart pixels; the page's
  // scale then applies to it as to everything else.
  painter_.setFont(font_);
}

PdfCanvas::~PdfCanvas() { painter_.restore(); }

QPointF PdfCanvas::StrokePoint(std::int32_t x, std::int32_t y) const {
  // An odd width has a pixel in the middle, whose centre is half a pixel on.
  const qreal shift = (penWidth_ % 2 == 1) ? 0.5 : 0.0;
  return {x + shift, y + shift};
}

void PdfCanvas::DrawRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                              std::int32_t y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const std::int32_t w = x2 - x1;
  const std::int32_t h = y2 - y1;
  if (w < 2 * penWidth_ || h < 2 * penWidth_) {
    painter_.fillRect(QRectF(x1, y1, w, h), ToQColor(penColor_));
    return;
  }
  painter_.fillRect(QRectF(x1, y1, w, h), ToQColor(fillColor_));
  // Drawn on the line half a pen inside the area, the outline stays in it.
  painter_.setPen(QPen(ToQColor(penColor_), penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  const qreal half = penWidth_ / 2.0;
  painter_.drawRect(QRectF(x1 + half, y1 + half, w - penWidth_, h - penWidth_));
}

void PdfCanvas::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  MovePenTo(x1, y1);
  DrawLineTo(x2, y2);
}

void PdfCanvas::MovePenTo(std::int32_t x, std::int32_t y) {
  penX_ = x;
  penY_ = y;
}

void PdfCanvas::DrawLineTo(std::int32_t x, std::int32_t y) {
  painter_.setPen(QPen(ToQColor(penColor_), penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter_.drawLine(QLineF(StrokePoint(penX_, penY_), StrokePoint(x, y)));
  MovePenTo(x, y);
}

void PdfCanvas::DrawTextAt(std::int32_t x, std::int32_t y, std::string_view text) {
  painter_.setPen(ToQColor(fontColor_));
  const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  QRectF used;
  painter_.drawText(QRectF(x, y, width_, height_), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    qtext, &used);
  MovePenTo(x + static_cast<std::int32_t>(used.width() + 0.5), y);
}

}  // namespace oscivant
