/*
 * Collects drawing calls as a list of rectangles, strokes and texts, and turns that list into SVG
 * text on request. Line calls extend the last stroke while it is open and ends at the pen; other
 * drawing or a real pen change closes it. Colours and widths are copied into each item when it is
 * made, so later setters leave it alone. Document() writes the items in list order, which matters
 * because SVG paints later elements over earlier ones.
 */
#include "chart/svg_canvas.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <QXmlStreamWriter>
#include <algorithm>

#include "chart/legend_font.h"
#include "chart/qt_text.h"

namespace oscivant {
namespace {

// Each channel becomes two hexadecimal digits, padded with a zero: (255, 128, 5) gives #ff8005.
QString Hex(Color c) {
  return QStringLiteral("#%1%2%3")
      .arg(c.r, 2, 16, QLatin1Char('0'))
      .arg(c.g, 2, 16, QLatin1Char('0'))
      .arg(c.b, 2, 16, QLatin1Char('0'));
}

QString Num(int v) { return QString::number(v); }

}  // namespace

SvgCanvas::SvgCanvas(std::int32_t width, std::int32_t height)
    : width_(width), height_(height), font_(LegendFont()) {
  // A new surface is white, as the raster canvas starts.
  items_.push_back(
      Item{Item::Kind::Rect, QRect(0, 0, width, height), kWhite, kWhite, 0, {}, {}, {}});
}

void SvgCanvas::SetPenWidth(std::int32_t width) {
  // Compared before the base class stores the new width, since afterwards the two would be equal.
  // Setting the same width again leaves the stroke open, so a repeated setter does not split a
  // curve.
  if (width != Pen().width) strokeOpen_ = false;
  PenStateCanvas::SetPenWidth(width);
}

void SvgCanvas::SetPenColor(Color color) {
  if (!(color == Pen().color)) strokeOpen_ = false;
  PenStateCanvas::SetPenColor(color);
}

// The stroke that may still grow, or null. The pointer goes into items_, so it must not be used
// after an item is added or the list is cleared.
SvgCanvas::Item* SvgCanvas::OpenStroke() {
  if (!strokeOpen_ || items_.empty() || items_.back().kind != Item::Kind::Stroke) return nullptr;
  return &items_.back();
}

void SvgCanvas::DrawRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  // Done before the size test, so even an empty rectangle ends the current stroke.
  strokeOpen_ = false;
  if (x2 <= x1 || y2 <= y1) return;
  const QRect area(x1, y1, x2 - x1, y2 - y1);
  // A rectangle over the whole surface hides everything before it.
  if (area.contains(QRect(0, 0, width_, height_))) items_.clear();
  // Like the raster canvas, the outline lies inside the area.
  const std::int32_t outline = std::max(0, std::min({Pen().width, area.width(), area.height()}));
  items_.push_back(Item{Item::Kind::Rect, area, Pen().fill, Pen().color, outline, {}, {}, {}});
}

void SvgCanvas::DrawLineTo(std::int32_t x, std::int32_t y) {
  const QPoint to(x, y);
  Item* open = OpenStroke();
  // A pen moved elsewhere starts a new stroke; one moved back to the last point continues the old.
  // After (0,5) to (1,7), a line to (2,6) makes one stroke of three points.
  if (open && open->points.back() == pen_) {
    open->points.push_back(to);
  } else {
    // The new stroke starts with both its ends, so a stroke has at least two points, which
    // Document() relies on.
    items_.push_back(
        Item{Item::Kind::Stroke, {}, kWhite, Pen().color, Pen().width, {pen_, to}, {}, {}});
    strokeOpen_ = true;
  }
  pen_ = to;
}

void SvgCanvas::DrawTextAt(std::int32_t x, std::int32_t y, std::string_view text) {
  strokeOpen_ = false;
  // A text's width field holds its size in pixels (0: the legend's usual).
  items_.push_back(Item{Item::Kind::Text,
                        {},
                        kWhite,
                        Pen().font,
                        Pen().textPixels,
                        {},
                        QPoint(x, y),
                        std::string(text)});
  const QString qtext = ToQString(text);
  // The pen moves on by the text's advance in the size it is drawn in, and stays at the top of the
  // text, not at its baseline.
  pen_ = QPoint(x + QFontMetrics(SizedLegendFont(font_, Pen().textPixels)).horizontalAdvance(qtext),
                y);
}

// Builds the whole document anew from the items and changes nothing, so it can be called in the
// middle of drawing and again later.
QByteArray SvgCanvas::Document() const {
  QByteArray out;
  QXmlStreamWriter w(&out);
  w.setAutoFormatting(true);
  w.writeStartDocument();
  w.writeStartElement(QStringLiteral("svg"));
  w.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
  w.writeAttribute(QStringLiteral("width"), Num(width_));
  w.writeAttribute(QStringLiteral("height"), Num(height_));
  w.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(width_).arg(height_));

  for (const Item& item : items_) {
    if (item.kind == Item::Kind::Rect) {
      const Item* r = &item;
      // An empty element stays open for the attributes written after it; the next element closes
      // it. The attributes must therefore follow directly.
      w.writeEmptyElement(QStringLiteral("rect"));
      w.writeAttribute(QStringLiteral("x"), Num(r->area.x()));
      w.writeAttribute(QStringLiteral("y"), Num(r->area.y()));
      w.writeAttribute(QStringLiteral("width"), Num(r->area.width()));
      w.writeAttribute(QStringLiteral("height"), Num(r->area.height()));
      w.writeAttribute(QStringLiteral("fill"), Hex(r->fill));
      // An outline in the fill's colour would not show, so the filled rectangle alone is enough.
      if (r->width > 0 && !(r->color == r->fill)) {
        // SVG centres a stroke on its path, so the path moves in by half the width. An area from x
        // 10 to 30 with a 2-pixel outline gets a path from 11 to 29, whose stroke covers 10 to 12
        // and 28 to 30. Odd widths give halves, hence the floating-point numbers.
        const double inset = r->width / 2.0;
        w.writeEmptyElement(QStringLiteral("rect"));
        w.writeAttribute(QStringLiteral("x"), QString::number(r->area.x() + inset));
        w.writeAttribute(QStringLiteral("y"), QString::number(r->area.y() + inset));
        w.writeAttribute(QStringLiteral("width"), QString::number(r->area.width() - 2 * inset));
        w.writeAttribute(QStringLiteral("height"), QString::number(r->area.height() - 2 * inset));
        w.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        w.writeAttribute(QStringLiteral("stroke"), Hex(r->color));
        w.writeAttribute(QStringLiteral("stroke-width"), Num(r->width));
      }
    } else if (item.kind == Item::Kind::Stroke) {
      const Item* s = &item;
      if (s->points.size() == 2) {
        w.writeEmptyElement(QStringLiteral("line"));
        w.writeAttribute(QStringLiteral("x1"), Num(s->points[0].x()));
        w.writeAttribute(QStringLiteral("y1"), Num(s->points[0].y()));
        w.writeAttribute(QStringLiteral("x2"), Num(s->points[1].x()));
        w.writeAttribute(QStringLiteral("y2"), Num(s->points[1].y()));
      } else {
        QStringList points;
        for (const QPoint& p : s->points) points << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        w.writeEmptyElement(QStringLiteral("polyline"));
        w.writeAttribute(QStringLiteral("points"), points.join(QLatin1Char(' ')));
        // Without this SVG would fill the space under the curve with black, its default fill.
        w.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        w.writeAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("miter"));
        // The raster pen's miter limit, so sharp peaks look the same.
        w.writeAttribute(QStringLiteral("stroke-miterlimit"), QStringLiteral("2"));
      }
      w.writeAttribute(QStringLiteral("stroke"), Hex(s->color));
      w.writeAttribute(QStringLiteral("stroke-width"), Num(s->width));
      w.writeAttribute(QStringLiteral("stroke-linecap"), QStringLiteral("butt"));
    } else {
      const Item* t = &item;
      const QFont font = SizedLegendFont(font_, t->width);
      // Gives the face and size the system actually matched, which can differ from those the QFont
      // asks for.
      const QFontInfo fontInfo(font);
      const QFontMetrics metrics(font);
      w.writeStartElement(QStringLiteral("text"));
      w.writeAttribute(QStringLiteral("x"), Num(t->topLeft.x()));
      // SVG places text by its baseline; the canvas by the top of its box.
      w.writeAttribute(QStringLiteral("y"), Num(t->topLeft.y() + metrics.ascent()));
      w.writeAttribute(QStringLiteral("fill"), Hex(t->color));
      w.writeAttribute(QStringLiteral("font-family"), fontInfo.family());
      w.writeAttribute(QStringLiteral("font-size"), Num(fontInfo.pixelSize()));
      // Keeps blanks at the ends of a text and runs of blanks, which SVG would otherwise drop or
      // collapse.
      w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
      w.writeCharacters(ToQString(t->text));
      w.writeEndElement();
    }
  }
  w.writeEndElement();
  w.writeEndDocument();
  return out;
}

}  // namespace oscivant
