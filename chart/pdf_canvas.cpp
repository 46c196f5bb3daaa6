/*
 * Draws the chart through a QPainter whose transform maps the chart's pixel grid onto a target
 * rectangle, so the drawing methods work in plain chart coordinates and never scale anything
 * themselves. Colours, pen width and text size are read from the inherited pen state at each call,
 * while penX_ and penY_ carry the position from one move, line or text to the next. DrawAtRatio
 * uses the same canvas on a QImage by replaying a recording on it.
 */
#include "chart/pdf_canvas.h"

#include <QColor>
#include <QLineF>
#include <QString>
#include <cmath>

#include "chart/chart_pen.h"
#include "chart/legend_font.h"
#include "chart/qt_color.h"
#include "chart/qt_text.h"
#include "chart/recorded_canvas.h"

namespace oscivant {

// Both width and height are divisors of the scale, so they must not be zero. A chart 800 wide on a
// target 400 wide gets a scale of 0.5.
PdfCanvas::PdfCanvas(QPainter& painter, const QRectF& target, std::int32_t width,
                     std::int32_t height)
    : painter_(painter), width_(width), height_(height), font_(LegendFont()) {
  painter_.save();
  // The move comes before the scale because topLeft is in device units; after scaling it would be
  // multiplied too.
  painter_.translate(target.topLeft());
  painter_.scale(target.width() / width, target.height() / height);
  // Intersecting keeps a clip the painter already had, where replacing it could let the chart draw
  // outside that.
  painter_.setClipRect(QRectF(0, 0, width, height), Qt::IntersectClip);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  painter_.setBrush(Qt::NoBrush);
  // The raster canvas's legend font, sized in chart pixels; the page's
  // scale then applies to it as to everything else.
  painter_.setFont(font_);
}

PdfCanvas::~PdfCanvas() { painter_.restore(); }

// Width 1 at x = 3 is centred on 3.5 and covers 3 to 4; width 2 stays centred on 3 and covers 2 to
// 4.
QPointF PdfCanvas::StrokePoint(std::int32_t x, std::int32_t y) const {
  // An odd width has a pixel in the middle, whose centre is half a pixel on.
  const qreal shift = (PaintedPenWidth() % 2 == 1) ? 0.5 : 0.0;
  return {x + shift, y + shift};
}

void PdfCanvas::DrawRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const RectanglePaint paint = PaintOfRectangle(x1, y1, x2, y2, PaintedPenWidth());
  if (paint.kind == RectanglePaint::Kind::Nothing) return;
  const QRectF area(paint.x, paint.y, paint.width, paint.height);
  // The outline leaves no room for an inside, so the whole area takes the pen's colour.
  if (paint.kind == RectanglePaint::Kind::OutlineOnly) {
    painter_.fillRect(area, ToQColor(Pen().color));
    return;
  }
  // The fill goes first so that the outline is painted over its edge; with no brush set, drawRect
  // leaves the inside alone.
  painter_.fillRect(area, ToQColor(Pen().fill));
  painter_.setPen(ChartPen(ToQColor(Pen().color), PaintedPenWidth()));
  painter_.drawRect(QRectF(paint.lineX, paint.lineY, paint.lineWidth, paint.lineHeight));
}

void PdfCanvas::MovePenTo(std::int32_t x, std::int32_t y) {
  penX_ = x;
  penY_ = y;
}

void PdfCanvas::DrawLineTo(std::int32_t x, std::int32_t y) {
  painter_.setPen(ChartPen(ToQColor(Pen().color), PaintedPenWidth()));
  painter_.drawLine(QLineF(StrokePoint(penX_, penY_), StrokePoint(x, y)));
  // The end becomes the next start, so successive calls form a polyline.
  MovePenTo(x, y);
}

void PdfCanvas::DrawTextAt(std::int32_t x, std::int32_t y, std::string_view text) {
  painter_.setPen(ToQColor(Pen().font));
  painter_.setFont(SizedLegendFont(font_, Pen().textPixels));
  const QString qtext = ToQString(text);
  QRectF used;
  painter_.drawText(QRectF(x, y, width_, height_),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, qtext, &used);
  // Adding 0.5 before the cast rounds to the nearest pixel: a width of 41.6 moves the pen by 42.
  MovePenTo(x + static_cast<std::int32_t>(used.width() + 0.5), y);
}

QImage DrawAtRatio(const RecordedCanvas& drawing, std::int32_t width, std::int32_t height,
                   qreal ratio) {
  // Rounded up so that no part of the chart is cut off: 101 pixels at 1.5 need 151.5, hence 152.
  // The canvas below still gets the exact 151.5, which keeps the scale equal to ratio.
  QImage image(static_cast<int>(std::ceil(width * ratio)),
               static_cast<int>(std::ceil(height * ratio)), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner block ends canvas first, which restores the painter's state, and then the painter,
    // before the image is changed and returned.
    QPainter painter(&image);
    PdfCanvas canvas(painter, QRectF(0, 0, width * ratio, height * ratio), width, height);
    drawing.ReplayOn(canvas);
  }
  // Set only after drawing: a painter opened on an image that already has this ratio would scale
  // by it a second time.
  image.setDevicePixelRatio(ratio);
  return image;
}

}  // namespace oscivant
