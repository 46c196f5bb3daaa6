// The SVG canvas on its own: which elements each canvas operation leaves in
// the document, read back with an XML reader.
#include "chart/svg_canvas.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>
#include <QXmlStreamReader>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "calc/calendar.h"
#include "calc/chart_window.h"
#include "chart/chart_drawing.h"
#include "chart/chart_look.h"
#include "tests/support/recording_canvas.h"

namespace oscivant::tests {
namespace {

// One element of the document with the attributes the canvas writes.
struct Element {
  QString name;
  QXmlStreamAttributes attributes;
  // Filled for text elements only; empty for the others.
  QString text;

  QString Attr(const char* key) const { return attributes.value(QLatin1String(key)).toString(); }
  // A missing attribute, or one that is not a whole number, reads as 0. Where that difference
  // matters, compare the string from Attr instead.
  int Int(const char* key) const { return Attr(key).toInt(); }
};

std::vector<Element> Elements(const SvgCanvas& canvas) {
  std::vector<Element> elements;
  QXmlStreamReader xml(canvas.Document());
  // atEnd() also turns true on a parse error, so broken XML ends the loop and is reported by the
  // check after it.
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    // Name and attributes are copied before readElementText() below, which moves the reader on to
    // the closing tag.
    Element e{xml.name().toString(), xml.attributes(), {}};
    if (e.name == QLatin1String("text")) e.text = xml.readElementText();
    // The root is left out, so index 0 is the surface's white rectangle and a test's own drawing
    // starts at index 1.
    if (e.name != QLatin1String("svg")) elements.push_back(e);
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return elements;
}

TEST(SvgCanvas, ANewSurfaceIsOneWhiteRectangleOfItsSize) {
  const SvgCanvas canvas(320, 200);
  // Elements drops the root, so its size and viewBox are read here with a separate reader.
  QXmlStreamReader xml(canvas.Document());
  ASSERT_TRUE(xml.readNextStartElement());
  EXPECT_EQ(xml.name().toString(), "svg");
  EXPECT_EQ(xml.attributes().value("width").toString(), "320");
  EXPECT_EQ(xml.attributes().value("height").toString(), "200");
  EXPECT_EQ(xml.attributes().value("viewBox").toString(), "0 0 320 200");

  const std::vector<Element> elements = Elements(canvas);
  ASSERT_EQ(elements.size(), 1u);
  EXPECT_EQ(elements[0].name, "rect");
  EXPECT_EQ(elements[0].Int("width"), 320);
  EXPECT_EQ(elements[0].Int("height"), 200);
  EXPECT_EQ(elements[0].Attr("fill"), "#ffffff");
}

TEST(SvgCanvas, ConnectedStrokesOfOnePenAreOnePolyline) {
  SvgCanvas canvas(100, 100);
  canvas.SetPenWidth(2);
  canvas.SetPenColor(kRed);
  canvas.MovePenTo(10, 50);
  canvas.DrawLineTo(20, 40);
  canvas.DrawLineTo(30, 60);
  // Moving back to where the pen already is keeps the stroke going.
  canvas.MovePenTo(30, 60);
  canvas.DrawLineTo(40, 45);

  const std::vector<Element> elements = Elements(canvas);
  // The white rectangle and one polyline: three drawn steps share their joints, giving four
  // points.
  ASSERT_EQ(elements.size(), 2u);
  const Element& p = elements[1];
  EXPECT_EQ(p.name, "polyline");
  EXPECT_EQ(p.Attr("points"), "10,50 20,40 30,60 40,45");
  EXPECT_EQ(p.Attr("stroke"), "#ff0000");
  EXPECT_EQ(p.Int("stroke-width"), 2);
  EXPECT_EQ(p.Attr("fill"), "none");
}

TEST(SvgCanvas, APenChangeOrAJumpStartsANewStroke) {
  SvgCanvas canvas(100, 100);
  canvas.MovePenTo(0, 0);
  canvas.DrawLineTo(10, 10);
  // A pen change breaks the stroke but does not move the pen: the next line starts at (10, 10),
  // where the last one ended.
  canvas.SetPenColor(kBlue);
  canvas.DrawLineTo(20, 20);  // new colour
  canvas.SetPenWidth(3);
  canvas.DrawLineTo(30, 30);  // new width
  canvas.MovePenTo(50, 50);
  canvas.DrawLineTo(60, 60);  // the pen jumped

  const std::vector<Element> elements = Elements(canvas);
  // The white rectangle and four strokes. A stroke of a single step is written as a line, not as a
  // polyline.
  ASSERT_EQ(elements.size(), 5u);
  const struct {
    int x1, y1, x2, y2;
    const char* stroke;
    // The first stroke is made before any pen setting, so it shows the defaults: black, width 1.
    int width;
  } expected[] = {{0, 0, 10, 10, "#000000", 1},
                  {10, 10, 20, 20, "#0000ff", 1},
                  {20, 20, 30, 30, "#0000ff", 3},
                  {50, 50, 60, 60, "#0000ff", 3}};
  for (std::size_t k = 0; k < std::size(expected); ++k) {
    SCOPED_TRACE(k);
    const Element& line = elements[k + 1];
    EXPECT_EQ(line.name, "line");
    EXPECT_EQ(line.Int("x1"), expected[k].x1);
    EXPECT_EQ(line.Int("y1"), expected[k].y1);
    EXPECT_EQ(line.Int("x2"), expected[k].x2);
    EXPECT_EQ(line.Int("y2"), expected[k].y2);
    EXPECT_EQ(line.Attr("stroke"), expected[k].stroke);
    EXPECT_EQ(line.Int("stroke-width"), expected[k].width);
  }
}

TEST(SvgCanvas, RectanglesFillTheAreaAndKeepTheOutlineInside) {
  SvgCanvas canvas(100, 100);
  canvas.SetPenWidth(2);
  canvas.SetPenColor(kBlack);
  canvas.SetFillColor(kGreen);
  canvas.DrawRectangle(10, 20, 30, 50);
  canvas.DrawRectangle(40, 40, 40, 60);  // empty: nothing drawn
  canvas.SetPenColor(kGreen);
  canvas.DrawRectangle(60, 60, 70, 70);  // outline in the fill colour: fill only

  const std::vector<Element> elements = Elements(canvas);
  // The white rectangle, fill and outline of the first shape, and the fill of the last one.
  ASSERT_EQ(elements.size(), 4u);
  const Element& fill = elements[1];
  EXPECT_EQ(fill.name, "rect");
  EXPECT_EQ(fill.Int("x"), 10);
  EXPECT_EQ(fill.Int("y"), 20);
  EXPECT_EQ(fill.Int("width"), 20);
  EXPECT_EQ(fill.Int("height"), 30);
  EXPECT_EQ(fill.Attr("fill"), "#008000");
  const Element& outline = elements[2];
  EXPECT_EQ(outline.Attr("fill"), "none");
  EXPECT_EQ(outline.Attr("stroke"), "#000000");
  // SVG centres a stroke on its path, so a pen of 2 is moved in by 1 on each side: the left edge
  // at 10 gives x = 11, covering 10 to 12, and the width goes from 20 to 20 - 2 = 18. Compared as
  // strings, so that a fraction would show.
  EXPECT_EQ(outline.Attr("x"), "11");
  EXPECT_EQ(outline.Attr("y"), "21");
  EXPECT_EQ(outline.Attr("width"), "18");
  EXPECT_EQ(outline.Attr("height"), "28");
  EXPECT_EQ(elements[3].Int("x"), 60);
  EXPECT_EQ(elements[3].Attr("fill"), "#008000");
}

TEST(SvgCanvas, ARectangleOverTheWholeSurfaceHidesWhatWasBefore) {
  SvgCanvas canvas(100, 80);
  canvas.DrawLine(0, 0, 50, 50);
  canvas.DrawTextAt(5, 5, "gone");
  canvas.SetPenColor(kWhite);
  canvas.SetFillColor(kWhite);
  canvas.DrawRectangle(0, 0, 100, 80);

  const std::vector<Element> elements = Elements(canvas);
  // One element, not four: the line, the text and the first white rectangle have left the
  // document, and are not merely painted over.
  ASSERT_EQ(elements.size(), 1u);
  EXPECT_EQ(elements[0].name, "rect");
  EXPECT_EQ(elements[0].Int("width"), 100);
}

TEST(SvgCanvas, TextIsPlacedByItsBaselineInTheFontColour) {
  SvgCanvas canvas(200, 100);
  canvas.SetFontColor(kMagenta);
  canvas.DrawTextAt(25, 40, "Cycles: ");

  const std::vector<Element> elements = Elements(canvas);
  ASSERT_EQ(elements.size(), 2u);
  const Element& t = elements[1];
  EXPECT_EQ(t.name, "text");
  EXPECT_EQ(t.text, "Cycles: ");  // trailing blank kept
  EXPECT_EQ(t.Int("x"), 25);
  // DrawTextAt takes the top of the text, while SVG's y is the baseline, so the font's ascent is
  // added. It is measured here because the default font depends on the machine.
  EXPECT_EQ(t.Int("y"), 40 + QFontMetrics(QGuiApplication::font()).ascent());
  EXPECT_EQ(t.Attr("fill"), "#ff00ff");
  EXPECT_FALSE(t.Attr("font-family").isEmpty());
}

TEST(SvgCanvas, TextLeavesThePenAfterItsLastCharacter) {
  SvgCanvas canvas(200, 100);
  canvas.DrawTextAt(10, 20, "abc");
  canvas.DrawLineTo(100, 20);

  const std::vector<Element> elements = Elements(canvas);
  ASSERT_EQ(elements.size(), 3u);
  const int advance = QFontMetrics(QGuiApplication::font()).horizontalAdvance("abc");
  // The pen moves right by the text's advance but stays at the given y, the top of the text and
  // not its baseline.
  EXPECT_EQ(elements[2].Int("x1"), 10 + advance);
  EXPECT_EQ(elements[2].Int("y1"), 20);
}

// A chart in a look with patterns is the same geometry in the document as
// on the recording canvas: every drawn step, and every marker as a filled
// square of the curve's colour.
TEST(SvgCanvas, PatternLooksKeepEveryStepAndMarkerOfTheDrawing) {
  using Segment = std::tuple<int, int, int, int, QString, int>;  // ends, stroke, width
  using Square = std::tuple<int, int, int, int, QString>;        // area, fill
  // QColor::name() gives lower-case #rrggbb, the form the canvas writes, so colours compare as
  // plain strings.
  const auto hex = [](Color c) { return QColor(c.r, c.g, c.b).name(); };
  for (const ChartMode mode : {ChartMode::YourCycles, ChartMode::OneCycle}) {
    for (const Palette& palette : kPalettes) {
      SCOPED_TRACE(std::string(palette.name) + " " + std::to_string(static_cast<int>(mode)));
      const ChartLook look = LookOf(palette, true);
      const ChartWindow window = ComputeChartWindow(2025, 3, 15);
      SvgCanvas svg(kChartSize.width, kChartSize.height);
      tests::RecordingCanvas recorded;
      // Both canvases go through the same calls; the list's type is spelled out because the two
      // pointers have different types.
      for (ChartCanvas* canvas : std::initializer_list<ChartCanvas*>{&svg, &recorded}) {
        CanvasChartStages stages(*canvas, LegendAtFixedOffsets(), look);
        stages.DrawChartBackground(kChartSize.width, kChartSize.height, window, mode);
        stages.DrawCycleCurves(kChartSize.width, kChartSize.height, window, DayNumber(1990, 5, 12),
                               DayNumber(1990, 5, 13), mode, 3);
      }
      std::vector<Segment> expectedLines;
      for (const tests::Stroke& s : recorded.strokes)
        expectedLines.emplace_back(s.x1, s.y1, s.x2, s.y2, hex(s.color), s.width);
      std::vector<Square> expectedSquares;
      // The recording lists a fill colour as an operation of its own, so the list is replayed and
      // each rectangle takes the colour last set before it.
      Color fill = kWhite;
      for (const tests::Op& op : recorded.ops) {
        if (op.kind == tests::OpKind::SetFillColor) fill = op.color;
        if (op.kind == tests::OpKind::DrawRectangle)
          expectedSquares.emplace_back(op.a, op.b, op.c - op.a, op.d - op.b, hex(fill));
      }

      std::vector<Segment> lines;
      std::vector<Square> squares;
      for (const Element& e : Elements(svg)) {
        if (e.name == "line") {
          lines.emplace_back(e.Int("x1"), e.Int("y1"), e.Int("x2"), e.Int("y2"), e.Attr("stroke"),
                             e.Int("stroke-width"));
        } else if (e.name == "polyline") {
          // The recording has no polylines, so each is split back into its steps: n points give n
          // - 1 segments, each with the polyline's stroke and width.
          const QStringList points = e.Attr("points").split(' ');
          for (qsizetype i = 1; i < points.size(); ++i) {
            const QStringList a = points[i - 1].split(','), b = points[i].split(',');
            lines.emplace_back(a[0].toInt(), a[1].toInt(), b[0].toInt(), b[1].toInt(),
                               e.Attr("stroke"), e.Int("stroke-width"));
          }
        } else if (e.name == "rect" && e.Attr("fill") != "none") {
          // Outline rectangles, with fill "none", are passed over, since the recording has one
          // entry per rectangle, whatever its outline.
          squares.emplace_back(e.Int("x"), e.Int("y"), e.Int("width"), e.Int("height"),
                               e.Attr("fill"));
        }
      }
      // Vectors compare element by element, so the order of drawing has to match too, and with it
      // what covers what.
      EXPECT_EQ(lines, expectedLines);
      EXPECT_EQ(squares, expectedSquares);
      // The background, and the Emotional curve's markers in the three cycles' chart.
      if (mode == ChartMode::YourCycles) {
        // Equal lists could both lack markers; the count makes sure they were drawn in this mode.
        EXPECT_GT(expectedSquares.size(), 30u);
      } else {
        EXPECT_EQ(expectedSquares.size(), 1u);
      }
    }
  }
}

}  // namespace
}  // namespace oscivant::tests
