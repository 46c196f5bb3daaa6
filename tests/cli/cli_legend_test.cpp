// oscivant-chart under the UI faces of common desktops: its PNG and SVG
// legends follow the window's rule, each text clear of the next.
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <vector>

#include "chart/chart_drawing.h"
#include "chart/legend_font.h"
#include "chart_run.h"
#include "tests/support/legend_ink.h"

namespace oscivant::tests {
namespace {

struct SvgText {
  int x = 0;
  QString text, family;
  int size = 0;
};

// Returns the text elements in document order, which the caller takes as left to right. A file
// that cannot be opened gives an empty list, so the caller's count check fails. A missing or
// non-integer x or font-size reads as 0.
std::vector<SvgText> SvgTexts(const QString& path) {
  std::vector<SvgText> texts;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return texts;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("text"))
      continue;
    const auto a = xml.attributes();
    SvgText t;
    t.x = a.value("x").toInt();
    t.family = a.value("font-family").toString();
    t.size = a.value("font-size").toInt();
    // This comes last because readElementText moves the reader on to the end tag.
    t.text = xml.readElementText();
    texts.push_back(t);
  }
  return texts;
}

TEST(ChartCliLegend, StandsApartInThePngAndTheSvgUnderEveryCommonUiFace) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* face : {"DejaVu Sans", "Noto Sans", "Cantarell", "Liberation Sans"}) {
    // These settings go to the command's process only. Each face has its own fontconfig file,
    // named without blanks: "DejaVu Sans" uses DejaVuSans.conf.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("FONTCONFIG_FILE", QStringLiteral(OSCIVANT_UI_FACE_CONFIG_DIR "/%1.conf")
                                      .arg(QString::fromLatin1(face).remove(' ')));
    for (const char* chart : {"your", "physical"}) {
      SCOPED_TRACE(QStringLiteral("%1, %2").arg(face, chart).toStdString());
      const ChartMode mode =
          QLatin1String(chart) == "your" ? ChartMode::YourCycles : ChartMode::OneCycle;
      const QString png = dir.filePath("chart.png");
      const QString svg = dir.filePath("chart.svg");
      const ChartRun run = RunChart({"--you", "12/05/1990", "--them", "02/11/1985", "--chart",
                                     chart, "--today", "2025-03-15", "--png", png, "--svg", svg},
                                    env);
      // Every run writes to the same two paths, so stopping here keeps a failed run from being
      // judged by the pictures of the run before.
      ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
      EXPECT_TRUE(LegendStandsApart(QImage(png), mode));

      // The SVG names the face and a size at which, measured here, every
      // text and the gap fit before the next text's x.
      const std::vector<SvgText> texts = SvgTexts(svg);
      // A heading and three cycles, or a heading with You and Them.
      ASSERT_EQ(texts.size(), mode == ChartMode::YourCycles ? 4u : 3u);
      for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].text.toStdString());
        EXPECT_EQ(texts[i].family.toStdString(), face);
        EXPECT_EQ(texts[i].size, texts[0].size);
        if (i + 1 == texts.size()) continue;
        QFont font(QString::fromLatin1(face));
        font.setPixelSize(texts[i].size);
        // Qt quietly substitutes another face for a missing one, and the widths measured below
        // would then belong to the wrong face.
        ASSERT_EQ(QFontInfo(font).family(), face) << "the face is not installed";
        font.setStyleStrategy(QFont::NoAntialias);
        // The heading ends in a blank, which trimmed() keeps out of the width. With texts at x 25
        // and 70, for example, the first text and the gap may take up 45 pixels at most.
        EXPECT_LE(texts[i].x + LegendTextExtent(font, texts[i].text.trimmed()) + kLegendGap,
                  texts[i + 1].x);
      }
    }
  }
}

}  // namespace
}  // namespace oscivant::tests
