// The chart's context menu on the real window: its items and when they are
// enabled, and what each hands out, compared with what oscivant-chart writes
// for the same inputs and day. Runs on a virtual X server (the clipboard is
// read back from outside with xclip) and offscreen in the sanitizer build.
#include <sys/resource.h>

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <array>
#include <csignal>

#include "app/chart_commands.h"
#include "app/chart_days.h"
#include "app/critical_days_dialog.h"
#include "app/shape_box.h"
#include "chart/chart_look.h"
#include "chart/color_contrast.h"
#include "chart/qt_color.h"
#include "program_run.h"
#include "window_fixture.h"

inline void PrintTo(const QDir& dir, std::ostream* os) { *os << dir.absolutePath().toStdString(); }

namespace oscivant::tests {
namespace {

QString PdfText(const QString& path) {
  const Finished run =
      RunProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"});
  return QString::fromUtf8(run.out);
}

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

struct Inputs {
  const char* name;
  QString you, them;
  QRadioButton* (*button)(Ui::TfBiorhythm&);
  const char* chart;  // as oscivant-chart's --chart spells it
};

class ChartMenuTest : public MainWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.isValid());
    MainWindowTest::SetUp();
  }

  QString Scratch(const QString& name) const { return scratch_.filePath(name); }
  // The print dialog answered with "Print to File (PDF)" onto path, as the
  // dialog sets it (no print server needed), with a page size and
  // orientation where given.
  void PrintToPdf(const QString& path, std::optional<QPageSize::PageSizeId> size = {},
                  std::optional<QPageLayout::Orientation> orientation = {}) {
    outputDialogs_.printAnswer = [=](QPagedPaintDevice& device) {
      auto* printer = dynamic_cast<QPrinter*>(&device);
      ASSERT_NE(printer, nullptr);
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(path);
      if (size) printer->setPageSize(QPageSize(*size));
      if (orientation) printer->setPageOrientation(*orientation);
    };
  }
  ChartCommands& Commands() { return window_->chartCommands(); }
  std::vector<QAction*> Items() {
    return {Commands().copyAction(), Commands().saveAction(), Commands().printAction(),
            Commands().criticalDaysAction()};
  }

  void Calculate(const QString& you, const QString& them, QRadioButton* button = nullptr) {
    Type(ui().edBirthDateYour, you);
    Type(ui().edBirthDateTheir, them);
    Click(button ? button : ui().rbBiorhythmYour);
    ClickCalculate();
  }

  // What oscivant-chart writes for these inputs on the fixed day.
  QByteArray Command(const QStringList& arguments, const QString& file) {
    QStringList all = arguments;
    all << QStringLiteral("--today") << QStringLiteral("2025-08-15");
    const Finished run = RunProgram(QStringLiteral(OSCIVANT_CHART_EXE), all);
    EXPECT_EQ(run.status, 0) << all.join(' ').toStdString();
    return ReadAll(file);
  }

  // Answers the next save dialog with name and filter, then saves.
  void SaveAs(const QString& path, ChartFileKind filter) {
    outputDialogs_.saveAnswer = SaveAnswer{path, static_cast<int>(filter)};
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
  }

  QTemporaryDir scratch_;
};

TEST_F(ChartMenuTest, ARightClickShowsItsItemsDisabledUntilACalculationIsAccepted) {
  EXPECT_EQ(Commands().menu(), nullptr) << "built at the first request";
  // What the window system's right-click on the chart gives it.
  const QPoint at(100, 100);
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, ui().imCharts->mapToGlobal(at));
  QApplication::sendEvent(ui().imCharts, &rightClick);
  QMenu* menu = Commands().menu();
  ASSERT_NE(menu, nullptr);
  QTRY_VERIFY(menu->isVisible());
  QStringList texts;
  for (QAction* action : menu->actions()) texts << action->text();
  // The four commands, the chart days' items, the look's.
  EXPECT_EQ(texts, QStringList({"Copy chart", "Save chart as…", "Print…", "Critical days…", "",
                                "Earlier months", "Later months", "Chart day…", "Back to today",
                                "Read day by day", "", "Cycle patterns", "Colour-blind palette"}));
  for (QAction* action : Items()) EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
  for (QAction* action : window_->chartDays().actions())
    EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
  // The look's items are there from the start, unchecked.
  for (QAction* action : {Commands().patternsAction(), Commands().colourBlindAction()}) {
    EXPECT_TRUE(action->isEnabled() && action->isCheckable()) << action->text().toStdString();
    EXPECT_FALSE(action->isChecked()) << action->text().toStdString();
  }
  EXPECT_TRUE(menu->actions()[4]->isSeparator());
  EXPECT_TRUE(menu->actions()[10]->isSeparator());
  EXPECT_TRUE(ui().imCharts->toolTip().isEmpty());
  menu->close();

  // Disabled, their shortcuts do nothing either.
  QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(window_.get(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(outputDialogs_.saveQuestions.empty());
  EXPECT_EQ(outputDialogs_.printQuestions, 0);

  // A refused Calculate enables nothing.
  ClickCalculate();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  for (QAction* action : Items()) EXPECT_FALSE(action->isEnabled());

  Calculate("12/05/1990", "02/11/1991");
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  for (QAction* action : Items()) EXPECT_TRUE(action->isEnabled());
  EXPECT_EQ(Commands().copyAction()->shortcut(), QKeySequence(QKeySequence::Copy));
  EXPECT_EQ(Commands().saveAction()->shortcut(), QKeySequence(QKeySequence::Save));
  EXPECT_EQ(Commands().printAction()->shortcut(), QKeySequence(QKeySequence::Print));
  EXPECT_TRUE(ui().imCharts->toolTip().contains("Right-click"));
  // The specified menu bar is as it was: two menus, four commands.
  EXPECT_EQ(ui().mMenu->actions().size(), 2);
}

TEST_F(ChartMenuTest, ShiftF10AndTheMenuKeyOpenItAtTheChartButLeaveAnEditBoxItsOwn) {
  Calculate("12/05/1990", "02/11/1991");
  const struct {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{"Shift+F10", Qt::Key_F10, Qt::ShiftModifier}, {"Menu", Qt::Key_Menu, {}}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.name);
    ui().btCalculate->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k.key), k.modifiers);
    QMenu* menu = Commands().menu();
    ASSERT_NE(menu, nullptr);
    QTRY_VERIFY(menu->isVisible());
    const QRect chart(ui().imCharts->mapToGlobal(QPoint(0, 0)), ui().imCharts->size());
    EXPECT_TRUE(chart.contains(menu->pos())) << "opened on the chart";
    EXPECT_EQ(menu->activeAction(), Commands().copyAction()) << "the arrows start at the top";
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());

    // In an edit box the key opens the box's own menu (Paste and the like).
    ui().edBirthDateYour->setFocus();
    QTest::keyClick(ui().edBirthDateYour, Qt::Key(k.key), k.modifiers);
    QMenu* own = nullptr;
    QTRY_VERIFY((own = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    EXPECT_NE(own, Commands().menu());
    own->close();
  }
}

TEST_F(ChartMenuTest, SavedFilesAreTheCommandLinesForTheSameInputsAndDay) {
  const Inputs cases[] = {
      {"your cycles", "12/05/1990", "02/11/1991",
       [](Ui::TfBiorhythm& u) { return u.rbBiorhythmYour; }, "your"},
      {"their cycles", "29/02/1988", "01/01/2000",
       [](Ui::TfBiorhythm& u) { return u.rbBiorhythmTheir; }, "their"},
      {"one cycle of both", "31/12/1970", "01/01/2025",
       [](Ui::TfBiorhythm& u) { return u.rbEmotional; }, "emotional"},
  };
  for (const Inputs& c : cases) {
    SCOPED_TRACE(c.name);
    Calculate(c.you, c.them, c.button(ui()));
    ASSERT_TRUE(dialogs_.shown.empty());
    const QString prefix = Scratch(QString::fromLatin1(c.chart));
    const QStringList arguments{"--you",   c.you,
                                "--them",  c.them,
                                "--chart", c.chart,
                                "--png",   prefix + "-cli.png",
                                "--svg",   prefix + "-cli.svg",
                                "--pdf",   prefix + "-cli.pdf"};
    const QByteArray png = Command(arguments, prefix + "-cli.png");
    ASSERT_FALSE(png.isEmpty());

    SaveAs(prefix + "-window.png", ChartFileKind::Png);
    SaveAs(prefix + "-window.svg", ChartFileKind::Png);  // by the extension
    SaveAs(prefix + "-window", ChartFileKind::Pdf);      // by the filter, extension added
    ASSERT_TRUE(dialogs_.shown.empty()) << dialogs_.shown.front().text.toStdString();
    EXPECT_EQ(ReadAll(prefix + "-window.png"), png);
    EXPECT_EQ(ReadAll(prefix + "-window.svg"), ReadAll(prefix + "-cli.svg"));
    const QByteArray pdf = ReadAll(prefix + "-window.pdf");
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(WithoutCreationTime(pdf), WithoutCreationTime(ReadAll(prefix + "-cli.pdf")));
    EXPECT_FALSE(QFile::exists(prefix + "-window")) << "the name without extension";
    // And the PNG is the window's chart, pixel for pixel.
    EXPECT_EQ(QImage::fromData(png).convertToFormat(QImage::Format_RGB32),
              window_->chartImage().convertToFormat(QImage::Format_RGB32));
  }
}

// The two check items change the chart shown at once, and every later
// chart, file and copy, as oscivant-chart's --patterns and --palette do; the
// bars follow the palette, and unchecked everything is as before.
TEST_F(ChartMenuTest, TheLookItemsHoldForTheChartShownAndAllMadeAfter) {
  Calculate("12/05/1990", "02/11/1991");
  const QImage standard = window_->chartImage().convertToFormat(QImage::Format_RGB32);
  const std::array<ShapeBox*, 4> bars{ui().shPhysical, ui().shIntellectual, ui().shEmotional,
                                      ui().shAverage};
  std::array<QColor, 4> layoutColours;
  for (std::size_t i = 0; i < bars.size(); ++i) layoutColours[i] = bars[i]->fillColor();

  const struct {
    const char* name;
    bool patterns, colourBlind;
    QStringList options;
  } looks[] = {
      {"patterns", true, false, {"--patterns"}},
      {"both", true, true, {"--patterns", "--palette=colour-blind"}},
      {"colour-blind", false, true, {"--palette", "colour-blind"}},
      {"neither again", false, false, {"--palette=standard"}},
  };
  int n = 0;
  for (const auto& look : looks) {
    SCOPED_TRACE(look.name);
    Commands().patternsAction()->setChecked(look.patterns);
    Commands().colourBlindAction()->setChecked(look.colourBlind);
    const QString prefix = Scratch(QString::number(++n));
    QStringList arguments{"--you", "12/05/1990",        "--them", "02/11/1991",
                          "--png", prefix + "-cli.png", "--pdf",  prefix + "-cli.pdf"};
    arguments << look.options;
    const QImage cli = QImage::fromData(Command(arguments, prefix + "-cli.png"), "PNG")
                           .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(cli.isNull());
    EXPECT_TRUE(window_->chartImage().convertToFormat(QImage::Format_RGB32) == cli)
        << "the chart shown is drawn again in the look";
    EXPECT_EQ(cli == standard, !look.patterns && !look.colourBlind);
    QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier);
    QTRY_VERIFY(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32) == cli);
    SaveAs(prefix + "-window.pdf", ChartFileKind::Pdf);
    ASSERT_TRUE(dialogs_.shown.empty());
    EXPECT_EQ(WithoutCreationTime(ReadAll(prefix + "-window.pdf")),
              WithoutCreationTime(ReadAll(prefix + "-cli.pdf")));
    const Palette& palette = look.colourBlind ? kColourBlindPalette : kStandardPalette;
    // The printed page's bars in the palette's colours, none in the other's.
    const QString printed = prefix + "-printed.pdf";
    PrintToPdf(printed);
    QTest::keyClick(window_.get(), Qt::Key_P, Qt::ControlModifier);
    RunProgram("pdftoppm", {"-r", "50", "-singlefile", printed, prefix + "-printed"});
    const QImage page(prefix + "-printed.ppm");
    ASSERT_FALSE(page.isNull());
    const Palette& other = look.colourBlind ? kStandardPalette : kColourBlindPalette;
    const auto pixelsOf = [&](Color c) {
      int n = 0;
      for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) n += page.pixel(x, y) == qRgb(c.r, c.g, c.b);
      return n;
    };
    EXPECT_GT(pixelsOf(palette.figures[1]), 50);
    EXPECT_EQ(pixelsOf(other.figures[1]), 0);
    for (std::size_t i = 0; i < bars.size(); ++i) {
      EXPECT_EQ(bars[i]->fillColor(),
                look.colourBlind ? ToQColor(palette.figures[i]) : layoutColours[i])
          << i;
    }

    // The next Calculate keeps the look, here for one cycle of both persons.
    Calculate("31/12/1970", "01/01/2025", ui().rbEmotional);
    arguments = QStringList{"--you",   "31/12/1970", "--them", "01/01/2025",
                            "--chart", "emotional",  "--svg",  prefix + "-one.svg"}
                << look.options;
    const QByteArray svg = Command(arguments, prefix + "-one.svg");
    SaveAs(prefix + "-one-window.svg", ChartFileKind::Svg);
    EXPECT_EQ(ReadAll(prefix + "-one-window.svg"), svg);
    Calculate("12/05/1990", "02/11/1991");
  }
  EXPECT_TRUE(window_->chartImage().convertToFormat(QImage::Format_RGB32) == standard);
}

TEST_F(ChartMenuTest, TheSaveDialogSuggestsTheChartsDayInPicturesOrDocuments) {
  // A home of the test's own, with the desktop's default folders.
  const QByteArray home = qgetenv("HOME");
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", scratch_.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", Scratch(".config").toUtf8());
  QDir(scratch_.path()).mkpath("Pictures");
  QDir(scratch_.path()).mkpath("Documents");
  Calculate("12/05/1990", "02/11/1991");
  QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);  // cancelled
  SaveAs(Scratch("elsewhere/chart.png"), ChartFileKind::Png);      // no such folder
  QDir(scratch_.path()).mkpath("kept");
  SaveAs(Scratch("kept/chart.png"), ChartFileKind::Png);
  QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
  qputenv("HOME", home);
  if (config.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", config);

  const auto& asked = outputDialogs_.saveQuestions;
  ASSERT_EQ(asked.size(), 5u);
  const auto suggested = [&](std::size_t question) {
    QStringList paths;
    for (const SaveFilter& f : asked[question].filters) paths << f.suggestedPath;
    return paths;
  };
  EXPECT_EQ(asked[0].title, "Save chart as…");
  EXPECT_EQ(asked[0].initial, 0);
  ASSERT_EQ(asked[0].filters.size(), 3u);
  EXPECT_EQ(asked[0].filters[0].label, "PNG image (*.png)");
  EXPECT_EQ(asked[0].filters[1].label, "SVG drawing (*.svg)");
  EXPECT_EQ(asked[0].filters[2].label, "PDF report (*.pdf)");
  EXPECT_EQ(suggested(0), QStringList({Scratch("Pictures/biorhythm-2025-08-15.png"),
                                       Scratch("Pictures/biorhythm-2025-08-15.svg"),
                                       Scratch("Documents/biorhythm-2025-08-15.pdf")}));
  // The failed save opens the dialog again on the name and kind given
  // (then cancelled); its folder is remembered too: it is where the user went.
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(asked[2].initial, 0);
  EXPECT_EQ(suggested(2),
            QStringList({Scratch("elsewhere/chart.png"), Scratch("elsewhere/chart.svg"),
                         Scratch("elsewhere/chart.pdf")}));
  EXPECT_EQ(suggested(4), QStringList({Scratch("kept/biorhythm-2025-08-15.png"),
                                       Scratch("kept/biorhythm-2025-08-15.svg"),
                                       Scratch("kept/biorhythm-2025-08-15.pdf")}));
}

TEST_F(ChartMenuTest, ARefusedCalculateOrTextTypedSinceLeavesTheAcceptedChart) {
  Calculate("12/05/1990", "02/11/1991", ui().rbPhysical);
  const QByteArray accepted = Command({"--you", "12/05/1990", "--them", "02/11/1991", "--chart",
                                       "physical", "--png", Scratch("cli.png")},
                                      Scratch("cli.png"));
  // Another mode and dates typed, then refused; then valid dates typed but
  // never calculated.
  Type(ui().edBirthDateYour, "31/02/1990");
  Click(ui().rbBiorhythmTheir);
  ClickCalculate();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  SaveAs(Scratch("after-refusal.png"), ChartFileKind::Png);
  Type(ui().edBirthDateYour, "01/01/2000");
  Type(ui().edBirthDateTheir, "01/01/2001");
  SaveAs(Scratch("after-typing.png"), ChartFileKind::Png);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(ReadAll(Scratch("after-refusal.png")), accepted);
  EXPECT_EQ(ReadAll(Scratch("after-typing.png")), accepted);
}

// A save that cannot be written, even by root: a name under /proc, and a
// file size limit that stops the writing half-way, with an earlier file in
// place. The error names the file and the system's reason; nothing is left;
// the dialog opens again on the name and kind given, and a name that can be
// written then saves.
TEST_F(ChartMenuTest, AFailedSaveShowsTheErrorAndLeavesNothingHalfWritten) {
  Calculate("12/05/1990", "02/11/1991");
  const QString underProc = QStringLiteral("/proc/oscivant-no-such-folder/chart.svg");
  const QString written = Scratch("after-failure.svg");
  outputDialogs_.laterSaveAnswers = {SaveAnswer{written, 0}};
  SaveAs(underProc, ChartFileKind::Png);  // an SVG by its extension
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_TRUE(dialogs_.shown[0].error);
  EXPECT_EQ(dialogs_.shown[0].title, "Save chart as…");
  EXPECT_TRUE(dialogs_.shown[0].text.contains(underProc)) << dialogs_.shown[0].text.toStdString();
  EXPECT_TRUE(dialogs_.shown[0].text.contains("No such file or directory"))
      << dialogs_.shown[0].text.toStdString();
  EXPECT_FALSE(QFile::exists(underProc));
  ASSERT_EQ(outputDialogs_.saveQuestions.size(), 2u) << "asked again after the error";
  const auto& again = outputDialogs_.saveQuestions[1];
  EXPECT_EQ(again.title, "Save chart as…");
  EXPECT_EQ(again.initial, static_cast<int>(ChartFileKind::Svg));
  ASSERT_EQ(again.filters.size(), 3u);
  EXPECT_EQ(again.filters[1].suggestedPath, underProc);
  EXPECT_EQ(again.filters[0].suggestedPath, "/proc/oscivant-no-such-folder/chart.png");
  EXPECT_TRUE(ReadAll(written).startsWith("<?xml")) << "the second name is saved";
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  ASSERT_EQ(outputDialogs_.saveQuestions.size(), 2u) << "not asked after a save";

  const QString earlier = Scratch("chart.pdf");
  {
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the earlier file");
  }
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 2000;  // a PDF page is far larger
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  SaveAs(earlier, ChartFileKind::Png);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_TRUE(dialogs_.shown[1].text.contains(earlier)) << dialogs_.shown[1].text.toStdString();
  EXPECT_TRUE(dialogs_.shown[1].text.contains("File too large"))
      << dialogs_.shown[1].text.toStdString();
  EXPECT_EQ(ReadAll(earlier), "the earlier file");
  // Asked again on the PDF, then cancelled.
  ASSERT_EQ(outputDialogs_.saveQuestions.size(), 4u);
  EXPECT_EQ(outputDialogs_.saveQuestions[3].initial, static_cast<int>(ChartFileKind::Pdf));
  EXPECT_EQ(outputDialogs_.saveQuestions[3].filters[2].suggestedPath, earlier);
  EXPECT_EQ(QDir(scratch_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList({"after-failure.svg", "chart.pdf"}));
}

TEST_F(ChartMenuTest, CopyPutsTheChartOnTheClipboardAndAnEditBoxKeepsItsCopy) {
  Calculate("12/05/1990", "02/11/1991");
  ui().btCalculate->setFocus();
  QTest::keyClick(ui().btCalculate, Qt::Key_C, Qt::ControlModifier);
  const QImage chart = window_->chartImage().convertToFormat(QImage::Format_RGB32);
  if (OnX11()) {
    const Finished targets = RunProgram(QStringLiteral(OSCIVANT_XCLIP),
                                        {"-selection", "clipboard", "-t", "TARGETS", "-o"});
    ASSERT_EQ(targets.status, 0);
    EXPECT_TRUE(targets.out.split('\n').contains("image/png")) << targets.out.toStdString();
    const Finished png = RunProgram(QStringLiteral(OSCIVANT_XCLIP),
                                    {"-selection", "clipboard", "-t", "image/png", "-o"});
    ASSERT_EQ(png.status, 0);
    const QImage read = QImage::fromData(png.out, "PNG").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(read.size(), QSize(800, 350));
    EXPECT_TRUE(read == chart) << "pixel for pixel the window's chart";
  } else {
    EXPECT_TRUE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32) == chart);
  }

  // In an edit box, Ctrl+C copies its selected text.
  ui().edBirthDateTheir->setFocus();
  ui().edBirthDateTheir->selectAll();
  QTest::keyClick(ui().edBirthDateTheir, Qt::Key_C, Qt::ControlModifier);
  QTRY_COMPARE(QApplication::clipboard()->text(), QString("02/11/1991"));
}

// Where a page's ink lies, rendered at 20 pixels per inch: the page's size
// and the ink's bounding box, in pixels.
struct PageInk {
  QSize page;
  QRect ink;
};
PageInk InkOf(const QString& pdf, const QString& scratch) {
  const QString prefix = QDir(scratch).filePath("page");
  RunProgram("pdftoppm", {"-r", "20", "-singlefile", pdf, prefix});
  const QImage image(prefix + ".ppm");
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
    }
  }
  return {image.size(), ink};
}

TEST_F(ChartMenuTest, PrintingToAPdfFileGivesTheReportPageScaledToThePaper) {
  Calculate("12/05/1990", "02/11/1991");
  Command({"--you", "12/05/1990", "--them", "02/11/1991", "--pdf", Scratch("cli.pdf")},
          Scratch("cli.pdf"));
  const auto words = [](const QString& text) {
    return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
  };
  const QStringList reportWords = words(PdfText(Scratch("cli.pdf")));
  ASSERT_TRUE(reportWords.contains("12/05/1990"));
  ASSERT_TRUE(reportWords.contains("2025-08-15"));

  // As the dialog leaves the printer: the default page, landscape; then
  // portrait A5 as a user may choose.
  const struct {
    const char* name;
    std::optional<QPageLayout::Orientation> orientation;
    std::optional<QPageSize::PageSizeId> size;
    bool landscape;
  } setups[] = {
      {"as offered", std::nullopt, std::nullopt, true},
      {"portrait A5", QPageLayout::Portrait, QPageSize::A5, false},
  };
  int asked = 0;
  for (const auto& setup : setups) {
    SCOPED_TRACE(setup.name);
    const QString printed = Scratch(QString::fromLatin1(setup.name).replace(' ', '-') + ".pdf");
    PrintToPdf(printed, setup.size, setup.orientation);
    QTest::keyClick(window_.get(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(dialogs_.shown.empty()) << dialogs_.shown.front().text.toStdString();
    ASSERT_EQ(outputDialogs_.printQuestions, ++asked);
    EXPECT_EQ(outputDialogs_.orientationAsked, QPageLayout::Landscape) << "offered landscape";

    const Finished info = RunProgram("pdfinfo", {printed});
    EXPECT_TRUE(QString::fromUtf8(info.out).contains(QRegularExpression("Pages: *1\n")));
    // The document names the chart and the program that printed it.
    EXPECT_TRUE(QString::fromUtf8(info.out).contains(QRegularExpression(
        "(^|\n)Title: *Biorhythm chart from August to October 2025: Your cycles\\.\n")))
        << info.out.toStdString();
    EXPECT_TRUE(
        QString::fromUtf8(info.out).contains(QRegularExpression("(^|\n)Creator: *oscivant\n")))
        << info.out.toStdString();
    EXPECT_EQ(words(PdfText(printed)), reportWords) << "the report page";
    // The whole page on the paper, as large as it fits: its ink spans most
    // of the paper's width (landscape) or all of it but the margins
    // (portrait), and stays inside.
    const PageInk page = InkOf(printed, scratch_.path());
    ASSERT_FALSE(page.ink.isEmpty());
    EXPECT_EQ(page.page.width() > page.page.height(), setup.landscape) << page.page.width();
    EXPECT_TRUE(QRect(QPoint(0, 0), page.page).contains(page.ink));
    EXPECT_GT(page.ink.width(), 0.75 * page.page.width())
        << page.ink.width() << " of " << page.page.width();
  }

  // Cancelled: nothing printed, no message.
  QTest::keyClick(window_.get(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(outputDialogs_.printQuestions, ++asked);
  EXPECT_TRUE(dialogs_.shown.empty());
}

// Runs check on the modal dialog the next command opens, then closes it.
void WhileModal(const std::function<void(QDialog&)>& check) {
  QTimer::singleShot(0, [check] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no modal dialog";
      return;
    }
    check(*dialog);
    if (dialog->isVisible()) dialog->reject();
  });
}

TEST_F(ChartMenuTest, CriticalDaysListsTheCommandLinesDaysAndSavesItsCalendar) {
  Calculate("12/05/1990", "02/11/1991");
  const QString ics = Scratch("critical.ics");
  const Finished text = RunProgram(QStringLiteral(OSCIVANT_CHART_EXE),
                                   {"--critical", "--you", "12/05/1990", "--them", "02/11/1991",
                                    "--today", "2025-08-15", "--ics", ics});
  ASSERT_EQ(text.status, 0);
  const QByteArray cliIcs = ReadAll(ics);
  ASSERT_TRUE(cliIcs.startsWith("BEGIN:VCALENDAR"));

  // "2025-08-09  You   Physical, Emotional  double" (a single day has no
  // kind) and, after the shared heading, "2025-08-09  Physical".
  QStringList expectedDays;
  QStringList expectedShared;
  bool shared = false;
  for (const QString& line : QString::fromUtf8(text.out).split('\n')) {
    if (line.startsWith("Shared")) shared = true;
    if (!line.contains(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d"))) continue;
    (shared ? expectedShared : expectedDays) << line.simplified();
  }
  ASSERT_FALSE(expectedDays.isEmpty());

  int shown = 0;
  WhileModal([&](QDialog& dialog) {
    ++shown;
    auto& critical = dynamic_cast<CriticalDaysDialog&>(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Critical days");
    const auto rows = [](QTreeWidget* list) {
      QStringList lines;
      for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c) {
          if (item->text(c) != "single") cells << item->text(c);
        }
        lines << cells.join(' ').simplified();
      }
      return lines;
    };
    EXPECT_EQ(rows(critical.daysList()), expectedDays);
    if (!expectedShared.isEmpty()) {
      EXPECT_EQ(rows(critical.sharedList()), expectedShared);
    }
    // Each row's kind follows from its number of cycles.
    for (int i = 0; i < critical.daysList()->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* item = critical.daysList()->topLevelItem(i);
      const char* kinds[] = {"", "single", "double", "triple"};
      EXPECT_EQ(item->text(3), kinds[item->text(2).split(", ").size()]);
    }

    // The keyboard: the list has the focus, the arrows walk it, Tab goes on
    // to the shared days and the buttons; a screen reader has names.
    EXPECT_EQ(dialog.focusWidget(), critical.daysList());
    QTest::keyClick(critical.daysList(), Qt::Key_Down);
    EXPECT_EQ(critical.daysList()->currentIndex().row(), 1);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(dialog.focusWidget(), critical.sharedList());
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(dialog.focusWidget(), critical.yourNameBox());
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(dialog.focusWidget(), critical.theirNameBox());
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(dialog.focusWidget(), critical.saveButton());
    EXPECT_EQ(critical.saveButton()->text(), "Save to calendar…");
    EXPECT_EQ(critical.closeButton()->text(), "Close");
    EXPECT_EQ(critical.daysList()->accessibleName(), "Critical days");
    EXPECT_EQ(critical.sharedList()->accessibleName(), "Shared critical days");
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(critical.daysList());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), "Critical days");
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->columnCount(), 4);
    EXPECT_EQ(table->tableInterface()->rowCount(), expectedDays.size());
    // A cell reads as its text.
    QAccessibleInterface* cell = table->tableInterface()->cellAt(0, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), critical.daysList()->topLevelItem(0)->text(1));

    outputDialogs_.saveAnswer = SaveAnswer{Scratch("window"), 0};
    QTest::keyClick(critical.saveButton(), Qt::Key_Space);
    EXPECT_TRUE(dialog.isVisible()) << "stays open after saving";
    QTest::mouseClick(critical.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
  });
  Commands().criticalDaysAction()->trigger();
  EXPECT_EQ(shown, 1);
  ASSERT_TRUE(dialogs_.shown.empty()) << dialogs_.shown.front().text.toStdString();
  ASSERT_EQ(outputDialogs_.saveQuestions.size(), 1u);
  EXPECT_EQ(QFileInfo(outputDialogs_.saveQuestions[0].filters[0].suggestedPath).fileName(),
            "critical-days-2025-08-15.ics");
  EXPECT_EQ(ReadAll(Scratch("window.ics")), cliIcs);
}

// Days before the chart's day stand apart, in looks and in words; an empty
// list is said to be empty by its current row and its description.
TEST_F(ChartMenuTest, TheCriticalDaysDialogSetsPastDaysApartAndSaysAnEmptyListIsEmpty) {
  // On 2025-08-15 these have six critical days before it and none shared.
  Calculate("12/05/1990", "02/11/1991");
  int shown = 0;
  WhileModal([&](QDialog& dialog) {
    ++shown;
    auto& critical = dynamic_cast<CriticalDaysDialog&>(dialog);
    QTreeWidget* days = critical.daysList();
    ASSERT_GT(days->topLevelItemCount(), 7);
    const QColor text = days->palette().color(QPalette::Text);
    const QColor base = days->palette().color(QPalette::Base);
    for (int i = 0; i < days->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* row = days->topLevelItem(i);
      SCOPED_TRACE(row->text(0).toStdString());
      const bool past = row->text(0) < "2025-08-15";
      EXPECT_EQ(past, i < 6);
      for (int c = 0; c < days->columnCount(); ++c) {
        EXPECT_EQ(row->font(c).italic(), past);
        EXPECT_EQ(row->data(c, Qt::AccessibleDescriptionRole).toString(),
                  past ? "before today" : "");
        const QColor shown =
            row->foreground(c).style() == Qt::NoBrush ? text : row->foreground(c).color();
        EXPECT_EQ(shown != text, past);
        EXPECT_GE(
            ContrastRatio(
                {static_cast<std::uint8_t>(shown.red()), static_cast<std::uint8_t>(shown.green()),
                 static_cast<std::uint8_t>(shown.blue())},
                {static_cast<std::uint8_t>(base.red()), static_cast<std::uint8_t>(base.green()),
                 static_cast<std::uint8_t>(base.blue())}),
            kReadableContrast)
            << "readable";
      }
    }
    QTreeWidget* shared = critical.sharedList();
    ASSERT_EQ(shared->topLevelItemCount(), 1);
    ASSERT_NE(shared->currentItem(), nullptr);
    EXPECT_EQ(shared->currentItem()->text(0), "None in these months");
    EXPECT_FALSE(shared->currentItem()->flags() & Qt::ItemIsSelectable);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(shared);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Description), "None in these months");
    EXPECT_TRUE(days->accessibleDescription().isEmpty()) << "a list with days";
  });
  Commands().criticalDaysAction()->trigger();
  EXPECT_EQ(shown, 1);
}

// The names typed in the dialog reach the calendar as --you-name and
// --them-name do; a box left blank gives no name; a name that cannot be one
// is refused with the reason, nothing asked or saved.
TEST_F(ChartMenuTest, NamesTypedInTheCriticalDaysDialogGoIntoTheCalendarAsTheOptionsDo) {
  Calculate("12/05/1990", "02/11/1991");
  const struct {
    const char* name;
    QString you, them;
    QStringList options;
  } cases[] = {
      {"both named",
       "Ana",
       QString::fromUtf8("Bjørn Ødegård"),
       {"--you-name", "Ana", "--them-name", QString::fromUtf8("Bjørn Ødegård")}},
      {"only yours", " Ana María", "", {"--you-name", " Ana María"}},
      {"blanks are no name", "   ", "\t", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString cli = Scratch(QString::fromLatin1(c.name).replace(' ', '-') + "-cli.ics");
    const QString window = Scratch(QString::fromLatin1(c.name).replace(' ', '-') + "-window.ics");
    QStringList arguments{"--critical", "--you",      "12/05/1990", "--them", "02/11/1991",
                          "--today",    "2025-08-15", "--ics",      cli};
    arguments << c.options;
    ASSERT_EQ(RunProgram(QStringLiteral(OSCIVANT_CHART_EXE), arguments).status, 0);
    WhileModal([&](QDialog& dialog) {
      auto& critical = dynamic_cast<CriticalDaysDialog&>(dialog);
      critical.yourNameBox()->setText(c.you);
      critical.theirNameBox()->setText(c.them);
      outputDialogs_.saveAnswer = SaveAnswer{window, 0};
      QTest::keyClick(critical.saveButton(), Qt::Key_Space);
    });
    Commands().criticalDaysAction()->trigger();
    ASSERT_TRUE(dialogs_.shown.empty()) << dialogs_.shown.front().text.toStdString();
    const QByteArray expected = ReadAll(cli);
    ASSERT_TRUE(expected.startsWith("BEGIN:VCALENDAR"));
    EXPECT_EQ(ReadAll(window), expected);
  }

  const std::size_t asked = outputDialogs_.saveQuestions.size();
  WhileModal([&](QDialog& dialog) {
    auto& critical = dynamic_cast<CriticalDaysDialog&>(dialog);
    critical.theirNameBox()->setText(QString::fromUtf8("Ben\x1b[31m"));
    outputDialogs_.saveAnswer = SaveAnswer{Scratch("refused.ics"), 0};
    QTest::keyClick(critical.saveButton(), Qt::Key_Space);
    EXPECT_EQ(dialog.focusWidget(), critical.theirNameBox());
    outputDialogs_.saveAnswer.reset();
  });
  Commands().criticalDaysAction()->trigger();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_TRUE(dialogs_.shown[0].error);
  EXPECT_EQ(dialogs_.shown[0].title, "Save to calendar…");
  EXPECT_EQ(dialogs_.shown[0].text, "Their name: control character U+001B in the name");
  EXPECT_EQ(outputDialogs_.saveQuestions.size(), asked) << "no save dialog";
  EXPECT_FALSE(QFile::exists(Scratch("refused.ics")));
}

// Print to File goes through the writer of every saved file: an earlier PDF
// stays whole when the new one cannot be written (a file size limit stops
// it half-way, as a full disk does), and the error names the file and the
// system's reason; once it can be written, it is the whole page.
TEST_F(ChartMenuTest, PrintingToAFileThatCannotBeWrittenKeepsTheEarlierFile) {
  Calculate("12/05/1990", "02/11/1991");
  const QString earlier = Scratch("pold.pdf");
  {
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4 the earlier file");
  }
  PrintToPdf(earlier);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;  // the page is far larger
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  QTest::keyClick(window_.get(), Qt::Key_P, Qt::ControlModifier);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  ASSERT_EQ(outputDialogs_.printQuestions, 1);
  ASSERT_EQ(dialogs_.shown.size(), 1u) << "an error dialog";
  EXPECT_TRUE(dialogs_.shown[0].error);
  EXPECT_EQ(dialogs_.shown[0].title, "Print…");
  EXPECT_TRUE(dialogs_.shown[0].text.contains(earlier)) << dialogs_.shown[0].text.toStdString();
  EXPECT_TRUE(dialogs_.shown[0].text.contains("File too large"))
      << dialogs_.shown[0].text.toStdString();
  EXPECT_EQ(ReadAll(earlier), "%PDF-1.4 the earlier file");
  EXPECT_EQ(QDir(scratch_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList({"pold.pdf"}));

  // Without the limit the same print replaces it with the report page.
  PrintToPdf(earlier);
  QTest::keyClick(window_.get(), Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(dialogs_.shown.size(), 1u) << dialogs_.shown.back().text.toStdString();
  EXPECT_TRUE(ReadAll(earlier).startsWith("%PDF-"));
  EXPECT_TRUE(PdfText(earlier).contains("12/05/1990"));
  const Finished info = RunProgram("pdfinfo", {earlier});
  EXPECT_TRUE(QString::fromUtf8(info.out).contains(QRegularExpression("Pages: *1\n")));
  EXPECT_TRUE(QString::fromUtf8(info.out).contains(QRegularExpression(
      "(^|\n)Title: *Biorhythm chart from August to October 2025: Your cycles\\.\n")))
      << info.out.toStdString();
  EXPECT_TRUE(
      QString::fromUtf8(info.out).contains(QRegularExpression("(^|\n)Creator: *oscivant\n")))
      << info.out.toStdString();
}

// A chart of October to December 9999 ends on the calendar's last day: the
// saved calendar holds no date of year 10000, and matches oscivant-chart's.
TEST_F(ChartMenuTest, TheCalendarOfTheLastChartEndsWithinYear9999) {
  clock_.Set({9999, 10, 15});
  Calculate("06/11/9950", "12/12/9960");
  ASSERT_TRUE(dialogs_.shown.empty()) << dialogs_.shown.front().text.toStdString();
  WhileModal([&](QDialog& dialog) {
    auto& critical = dynamic_cast<CriticalDaysDialog&>(dialog);
    outputDialogs_.saveAnswer = SaveAnswer{Scratch("last"), 0};
    QTest::keyClick(critical.saveButton(), Qt::Key_Space);
    dialog.reject();
  });
  Commands().criticalDaysAction()->trigger();
  ASSERT_TRUE(dialogs_.shown.empty()) << dialogs_.shown.front().text.toStdString();
  const QByteArray ics = ReadAll(Scratch("last.ics"));
  ASSERT_TRUE(ics.startsWith("BEGIN:VCALENDAR\r\n"));
  static const QRegularExpression kDate(QStringLiteral(":([0-9]{8,})(T|\r)"));
  int dates = 0;
  for (auto m = kDate.globalMatch(QString::fromLatin1(ics)); m.hasNext();) {
    const QString date = m.next().captured(1);
    EXPECT_EQ(date.size(), 8) << date.toStdString();
    EXPECT_TRUE(date.startsWith("9999")) << date.toStdString();
    ++dates;
  }
  EXPECT_GT(dates, 0);
  // 06/11/9950 has a critical day on 9999-12-31: it lasts its one day.
  EXPECT_TRUE(ics.contains("DTSTART;VALUE=DATE:99991231\r\nDURATION:P1D\r\n"));
  const Finished cli = RunProgram(QStringLiteral(OSCIVANT_CHART_EXE),
                                  {"--critical", "--you", "06/11/9950", "--them", "12/12/9960",
                                   "--today", "9999-10-15", "--ics", Scratch("cli.ics")});
  ASSERT_EQ(cli.status, 0);
  EXPECT_EQ(ics, ReadAll(Scratch("cli.ics")));
}

}  // namespace
}  // namespace oscivant::tests
