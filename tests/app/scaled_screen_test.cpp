// The real window on a screen of any scale (QT_SCALE_FACTOR, a HiDPI
// screen): the chart drawn at the screen's resolution in the canvases' own
// colours, Copy and Save giving the 1x picture oscivant-chart writes, and a
// window larger than its screen scrolling its client area. Run at scale 1
// on a screen it fits, where nothing of this may change the window, and at
// scale 2 on a 1600 x 1000 screen, which it does not fit.
#include <QClipboard>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>

#include "app/chart_commands.h"
#include "app/window_layout.h"
#include "window_fixture.h"

namespace oscivant::tests {
namespace {

qreal Ratio() { return qApp->devicePixelRatio(); }

// oscivant-chart's PNG for these dates, run at 1x whatever this process runs at.
QByteArray CommandPng(const QString& you, const QString& them, const QString& file) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("QT_SCALE_FACTOR");
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(OSCIVANT_CHART_EXE),
                {"--you", you, "--them", them, "--today", "2025-08-15", "--png", file});
  if (!process.waitForFinished(10000) || process.exitCode() != 0) return {};
  QFile png(file);
  return png.open(QIODevice::ReadOnly) ? png.readAll() : QByteArray();
}

QSet<QRgb> Colours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  }
  return colours;
}

class ScaledScreenTest : public MainWindowTest {
 protected:
  void Calculate() {
    Type(ui().edBirthDateYour, "12/05/1990");
    Type(ui().edBirthDateTheir, "02/11/1991");
    ClickCalculate();
    ASSERT_TRUE(dialogs_.shown.empty());
  }
  QTemporaryDir scratch_;
};

TEST_F(ScaledScreenTest, TheChartIsDrawnAtTheScreensResolutionInTheCanvasesColours) {
  Calculate();
  const qreal ratio = Ratio();
  const QImage one = window_->chartImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(one.size(), QSize(kChartSize.width, kChartSize.height));
  const QImage shown = ui().imCharts->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  // What the label paints on the screen: the picture as it is, not resampled.
  const QImage painted = ui().imCharts->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(painted, shown);
  if (ratio == 1.0) {
    EXPECT_EQ(shown, one) << "at 1x the chart's own pixels";
    return;
  }
  ASSERT_EQ(shown.size(), QSize(static_cast<int>(std::ceil(kChartSize.width * ratio)),
                                static_cast<int>(std::ceil(kChartSize.height * ratio))));
  EXPECT_EQ(ui().imCharts->pixmap().devicePixelRatio(), ratio);
  // Aliased: only the colours the 1x chart has, none blended by smoothing.
  const QSet<QRgb> allowed = Colours(one);
  for (const QRgb colour : Colours(shown)) {
    EXPECT_TRUE(allowed.contains(colour)) << "blended colour " << std::hex << colour;
  }
  const int r = static_cast<int>(ratio);
  ASSERT_EQ(r, ratio) << "the geometry checks below take a whole ratio";
  // The same geometry: where the 1x chart is of one colour all round a pixel
  // (the background, the frame, thick lines), its block is that colour; a
  // pixel of the axis, a tick or the today line (black and magenta, above
  // the legend), where it runs straight, is a solid block. And it is not the
  // 1x picture enlarged: sloped curves and glyphs have blocks of two colours.
  const QRgb black = qRgb(0, 0, 0);
  const QRgb magenta = qRgb(255, 0, 255);
  ASSERT_TRUE(allowed.contains(magenta)) << "the today line's colour";
  const int legendTop = kChartSize.height - 50;
  int uniform = 0;
  int lines = 0;
  int mixed = 0;
  const auto block = [&](int x, int y, QRgb* colour) {
    *colour = shown.pixel(x * r, y * r);
    for (int dy = 0; dy < r; ++dy) {
      for (int dx = 0; dx < r; ++dx) {
        if (shown.pixel(x * r + dx, y * r + dy) != *colour) return false;
      }
    }
    return true;
  };
  for (int y = 1; y + 1 < one.height(); ++y) {
    for (int x = 1; x + 1 < one.width(); ++x) {
      const QRgb c = one.pixel(x, y);
      const auto same = [&](int dx, int dy) { return one.pixel(x + dx, y + dy) == c; };
      QRgb colour = 0;
      const bool solid = block(x, y, &colour);
      if (!solid) ++mixed;
      const bool all = same(-1, -1) && same(0, -1) && same(1, -1) && same(-1, 0) && same(1, 0) &&
                       same(-1, 1) && same(0, 1) && same(1, 1);
      // Away from the curves, which are drawn over the axis and may reach
      // into its blocks.
      bool alone = true;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const QRgb n = one.pixel(x + dx, y + dy);
          alone = alone && (n == c || n == qRgb(255, 255, 255));
        }
      }
      const bool thin = (c == black || c == magenta) && y < legendTop && alone &&
                        ((same(-1, 0) && same(1, 0) && !same(0, -1) && !same(0, 1)) ||
                         (same(0, -1) && same(0, 1) && !same(-1, 0) && !same(1, 0)));
      if (all) ++uniform;
      if (thin) ++lines;
      if (all || thin) {
        ASSERT_TRUE(solid && colour == c) << "pixel " << x << ", " << y;
      }
    }
  }
  EXPECT_GT(uniform, 0);
  EXPECT_GT(lines, 0) << "the axis and the ticks";
  EXPECT_GT(mixed, 0) << "an enlargement of the 1x picture";
}

TEST_F(ScaledScreenTest, CopyAndSaveGiveTheOneTimesPictureOfTheCommandLine) {
  ASSERT_TRUE(scratch_.isValid());
  Calculate();
  const QByteArray cli = CommandPng("12/05/1990", "02/11/1991", scratch_.filePath("cli.png"));
  ASSERT_FALSE(cli.isEmpty());
  const QImage expected = QImage::fromData(cli).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(expected.size(), QSize(kChartSize.width, kChartSize.height));

  window_->chartCommands().CopyChart();
  const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(copied.size(), expected.size());
  EXPECT_EQ(copied, expected);

  outputDialogs_.saveAnswer = SaveAnswer{scratch_.filePath("window.png"), 0};
  window_->chartCommands().SaveChart();
  QFile saved(scratch_.filePath("window.png"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), cli);
}

TEST_F(ScaledScreenTest, AWindowLargerThanItsScreenScrollsItsClientArea) {
  const QSize room = window_->screen()->availableGeometry().size();
  const QSize client(kClientWidth, kClientHeight);
  auto* scroll = qobject_cast<QScrollArea*>(window_->centralWidget());
  if (Ratio() == 1.0) {
    // Where it fits, the window is as it always was.
    ASSERT_LE(window_->width(), room.width());
    EXPECT_EQ(window_->centralWidget(), ui().centralwidget);
    EXPECT_EQ(ui().centralwidget->size(), client);
    return;
  }
  ASSERT_GT(client.width(), room.width()) << "this screen must be too small for it";
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->widget(), ui().centralwidget);
  EXPECT_EQ(ui().centralwidget->size(), client) << "the client area keeps its size";
  EXPECT_LE(window_->width(), room.width());
  EXPECT_LE(window_->height(), room.height());
  // The whole window on the screen, its scroll bars included.
  EXPECT_TRUE(window_->screen()->availableGeometry().contains(window_->frameGeometry()))
      << window_->frameGeometry().x() << "," << window_->frameGeometry().y();
  // Everything can be reached: scrolled to it, Calculate and the disclaimer
  // in the bottom right corner come whole into the view.
  const QRect view = scroll->viewport()->rect();
  for (QWidget* w : {static_cast<QWidget*>(ui().btCalculate), static_cast<QWidget*>(ui().Memo1)}) {
    SCOPED_TRACE(w->objectName().toStdString());
    const QRect in(w->mapTo(ui().centralwidget, QPoint(0, 0)), w->size());
    scroll->ensureVisible(in.center().x(), in.center().y(), in.width() / 2 + 1,
                          in.height() / 2 + 1);
    const QRect at(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
    EXPECT_TRUE(view.contains(at))
        << at.x() << "," << at.y() << " in " << view.width() << "x" << view.height();
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0);
  }
  EXPECT_GT(scroll->horizontalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace oscivant::tests
