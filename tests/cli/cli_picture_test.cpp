// The PNG is the window's chart pixel for pixel; the SVG draws the same
// chart as vectors.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <string>
#include <vector>

#include "chart/legend_font.h"
#include "chart_run.h"

namespace oscivant::tests {
namespace {

// legend and legendTexts are read with the same index and must have the same length. today is
// given to the command and todayDate to the in-process drawing and the marker position, so both
// must be the same day.
struct PictureCase {
  const char* name;
  const char* you;
  const char* them;
  const char* chart;
  const char* today;
  CalendarDate todayDate;
  int dayCount;
  std::vector<const char*> curveColors;             // stroke of each curve, in drawing order
  std::vector<std::pair<int, const char*>> legend;  // x and fill of each legend text
  std::vector<const char*> legendTexts;
};

// For "your" and "their" the colours stand for cycles; for a single cycle they stand for people,
// blue for you and green for them. The legend opens with a black heading, so entry k + 1 has the
// colour of curve k. dayCount is the length of the three months: 30 + 31 + 31 = 92 from November
// 2025, 31 + 31 + 28 = 90 from December 2025.
const PictureCase kPictures[] = {
    {"your_march",
     "12/05/1990",
     "02/11/1985",
     "your",
     "2025-03-15",
     {2025, 3, 15},
     92,
     {"#008000", "#0000ff", "#ff0000"},
     {{25, "#000000"}, {70, "#008000"}, {121, "#0000ff"}, {188, "#ff0000"}},
     {"Cycles: ", "Physical", "Intellectual", "Emotional"}},
    {"their_leap_february",
     "12/05/1990",
     "02/11/1985",
     "their",
     "2024-02-01",
     {2024, 2, 1},
     90,
     {"#008000", "#0000ff", "#ff0000"},
     {{25, "#000000"}, {70, "#008000"}, {121, "#0000ff"}, {188, "#ff0000"}},
     {"Cycles: ", "Physical", "Intellectual", "Emotional"}},
    {"physical_december_31",
     "12/05/1990",
     "02/11/1985",
     "physical",
     "2025-12-31",
     {2025, 12, 31},
     90,
     {"#0000ff", "#008000"},
     {{25, "#000000"}, {65, "#0000ff"}, {93, "#008000"}},
     {"Cycle: ", "You", "Them"}},
    {"emotional_november",
     " 7/07/1977",
     "x9/05/2001",
     "emotional",
     "2025-11-30",
     {2025, 11, 30},
     92,
     {"#0000ff", "#008000"},
     {{25, "#000000"}, {65, "#0000ff"}, {93, "#008000"}},
     {"Cycle: ", "You", "Them"}},
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class ChartCliPicture : public ::testing::TestWithParam<PictureCase> {
 protected:
  QStringList Args(const PictureCase& c) const {
    return {"--you", c.you, "--them", c.them, "--chart", c.chart, "--today", c.today};
  }
  QTemporaryDir dir_;
};

TEST_P(ChartCliPicture, PngIsTheWindowChart) {
  const PictureCase& c = GetParam();
  const QString png = dir_.filePath("chart.png");
  const ChartRun run = RunChart(Args(c) << "--png" << png);
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

  const QImage written(png, "PNG");
  ASSERT_FALSE(written.isNull());
  const QImage expected = DrawInProcess(c.you, c.them, c.chart, c.todayDate);
  ASSERT_EQ(written.size(), expected.size());
  // A decoded PNG need not have the pixel format of the drawn image, so it is converted before the
  // pixels are compared.
  const QImage got = written.convertToFormat(expected.format());
  // Counting first gives one failure with the number of wrong pixels, instead of up to 280000
  // separate ones for an 800 by 350 picture.
  int differing = 0;
  for (int y = 0; y < got.height(); ++y)
    for (int x = 0; x < got.width(); ++x)
      if (got.pixel(x, y) != expected.pixel(x, y)) ++differing;
  EXPECT_EQ(differing, 0);
  // Not two blank pictures agreeing: the today marker is there.
  EXPECT_EQ(QColor(got.pixel(35 + 8 * c.todayDate.day, 12)), QColor(255, 0, 255));
}

// Lists keep document order, which the tests match against the drawing order of the curves and the
// legend. parsed stays false until the file has been read to its end without an XML error, so a
// file that could not be opened is not taken for an empty picture.
struct SvgChart {
  bool parsed = false;
  int width = 0, height = 0;
  QString firstRectFill;
  int firstRectWidth = 0, firstRectHeight = 0;
  struct Polyline {
    std::vector<std::pair<int, int>> points;
    QString stroke;
    int strokeWidth = 0;
  };
  std::vector<Polyline> polylines;
  struct Line {
    int x1, y1, x2, y2;
    QString stroke;
  };
  std::vector<Line> lines;
  struct Text {
    int x, y;
    QString fill, text, fontFamily;
    int fontSize;
  };
  std::vector<Text> texts;
};

SvgChart ReadSvg(const QString& path) {
  SvgChart svg;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return svg;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto a = xml.attributes();
    // A missing attribute, or a fraction such as 43.5, comes out as 0, because toInt accepts whole
    // numbers only.
    auto num = [&](const char* name) { return a.value(QLatin1String(name)).toInt(); };
    const auto name = xml.name();
    if (name == QLatin1String("svg")) {
      svg.width = num("width");
      svg.height = num("height");
    } else if (name == QLatin1String("rect") && svg.firstRectFill.isEmpty()) {
      // Once a fill has been stored, later rects are skipped, so these fields describe the
      // background and not a bar drawn over it.
      svg.firstRectFill = a.value("fill").toString();
      svg.firstRectWidth = num("width");
      svg.firstRectHeight = num("height");
    } else if (name == QLatin1String("polyline")) {
      SvgChart::Polyline p;
      // The attribute has the form "43,150 51,140": blanks separate the points and a comma
      // separates x from y. value() gives an empty text, and so 0, for a missing half, where
      // indexing would run out of range.
      for (const QString& pair : a.value("points").toString().split(' ', Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(',');
        p.points.emplace_back(xy.value(0).toInt(), xy.value(1).toInt());
      }
      p.stroke = a.value("stroke").toString();
      p.strokeWidth = num("stroke-width");
      svg.polylines.push_back(p);
    } else if (name == QLatin1String("line")) {
      svg.lines.push_back(
          {num("x1"), num("y1"), num("x2"), num("y2"), a.value("stroke").toString()});
    } else if (name == QLatin1String("text")) {
      const int x = num("x"), y = num("y");
      const QString fill = a.value("fill").toString();
      const QString family = a.value("font-family").toString();
      const int size = num("font-size");
      svg.texts.push_back({x, y, fill, xml.readElementText(), family, size});
    }
  }
  // atEnd() also turns true after an error, so leaving the loop does not by itself mean that the
  // whole document was read.
  svg.parsed = !xml.hasError();
  return svg;
}

TEST_P(ChartCliPicture, SvgHoldsOnePolylinePerCurve) {
  const PictureCase& c = GetParam();
  const QString path = dir_.filePath("chart.svg");
  // With --json in the same run, standard output carries the points of the curves drawn to the
  // file, so the two can be compared without computing them again.
  const ChartRun run = RunChart(Args(c) << "--svg" << path << "--json");
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const SvgChart svg = ReadSvg(path);
  ASSERT_TRUE(svg.parsed);
  EXPECT_EQ(svg.width, 800);
  EXPECT_EQ(svg.height, 350);
  EXPECT_EQ(svg.firstRectFill, "#ffffff");
  EXPECT_EQ(svg.firstRectWidth, 800);
  EXPECT_EQ(svg.firstRectHeight, 350);

  // The curves are the ones the JSON describes, point for point.
  const QJsonArray curves = QJsonDocument::fromJson(run.out).object()["curves"].toArray();
  // k indexes the polylines, the colours and the JSON curves alike, so all three counts must agree
  // before the loop.
  ASSERT_EQ(svg.polylines.size(), c.curveColors.size());
  ASSERT_EQ(curves.size(), static_cast<qsizetype>(c.curveColors.size()));
  for (std::size_t k = 0; k < svg.polylines.size(); ++k) {
    SCOPED_TRACE("curve " + std::to_string(k));
    const SvgChart::Polyline& p = svg.polylines[k];
    EXPECT_EQ(p.stroke, c.curveColors[k]);
    EXPECT_EQ(p.strokeWidth, 2);
    ASSERT_EQ(p.points.size(), static_cast<std::size_t>(c.dayCount));
    const QJsonArray points = curves[static_cast<qsizetype>(k)].toObject()["points"].toArray();
    ASSERT_EQ(points.size(), c.dayCount);
    for (int i = 0; i < c.dayCount; ++i) {
      const QJsonArray xy = points[i].toArray();
      EXPECT_EQ(p.points[static_cast<std::size_t>(i)], std::make_pair(xy[0].toInt(), xy[1].toInt()))
          << "day index " << i + 1;
    }
  }

  // Axis, one tick per day, and the today marker.
  const int todayX = 35 + 8 * c.todayDate.day;
  // Every line must fit one of three kinds. Magenta is the marker; of the others, a line with both
  // ends at y 150 is the axis, and whatever remains must pass as a tick: black, vertical, and
  // reaching as far above 150 as below, since its ends add up to 300. A stray line thus fails a
  // check or upsets a count. The marker's x is 155 for 15 March and 283 for 31 December.
  int axes = 0, ticks = 0, markers = 0;
  for (const SvgChart::Line& l : svg.lines) {
    if (l.stroke == "#ff00ff") {
      ++markers;
      EXPECT_EQ(std::vector<int>({l.x1, l.y1, l.x2, l.y2}),
                std::vector<int>({todayX, 10, todayX, 290}));
    } else if (l.y1 == 150 && l.y2 == 150) {
      ++axes;
      EXPECT_EQ(std::make_pair(l.x1, l.x2), std::make_pair(25, 775));
    } else {
      ++ticks;
      EXPECT_EQ(l.stroke, "#000000");
      EXPECT_EQ(l.x1, l.x2);
      EXPECT_EQ(l.y1 + l.y2, 300) << "centred on the axis";
    }
  }
  EXPECT_EQ(axes, 1);
  EXPECT_EQ(ticks, c.dayCount);
  EXPECT_EQ(markers, 1);

  ASSERT_EQ(svg.texts.size(), c.legendTexts.size());
  // QFontInfo reports the face and pixel size that Qt resolves the legend font to in this process,
  // which can differ from those requested.
  const QFontInfo legendFont(LegendFont());
  for (std::size_t k = 0; k < svg.texts.size(); ++k) {
    SCOPED_TRACE(c.legendTexts[k]);
    EXPECT_EQ(svg.texts[k].text, c.legendTexts[k]);
    EXPECT_EQ(svg.texts[k].x, c.legend[k].first);
    EXPECT_EQ(svg.texts[k].fill, c.legend[k].second);
    // The baseline lies below the text box's top at 320, inside the chart.
    EXPECT_GT(svg.texts[k].y, 320);
    EXPECT_LT(svg.texts[k].y, 350);
    // The window's legend font, sized so that the texts keep apart.
    EXPECT_EQ(svg.texts[k].fontFamily, legendFont.family());
    EXPECT_EQ(svg.texts[k].fontSize, legendFont.pixelSize());
  }
}

// Each entry runs through both TEST_P bodies, which makes eight tests.
INSTANTIATE_TEST_SUITE_P(Modes, ChartCliPicture, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<PictureCase>& info) {
                           return info.param.name;
                         });

TEST(ChartCliDisplay, NeedsNoDisplayWhateverThePlatformAsked) {
  QTemporaryDir dir;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The xcb platform needs an X server and DISPLAY is removed below, so a command that obeyed this
  // setting could not start. The size check at the end shows that the picture was drawn all the
  // same: a missing file loads as a null image of size 0 by 0.
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  const QString png = dir.filePath("chart.png");
  const ChartRun run = RunChart(
      {"--you", "12/05/1990", "--them", "13/05/1990", "--today", "2025-03-15", "--png", png}, env);
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(QImage(png).size(), QSize(800, 350));
}

}  // namespace
}  // namespace oscivant::tests
