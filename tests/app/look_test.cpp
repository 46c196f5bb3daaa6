// The window as a person sees it on a real desktop: whatever the default UI
// face (the test set-up runs this under several, each through its own
// fontconfig file) and whether the desktop's palette is light or dark (as
// it is, or a dark application palette set before the window is built),
// the texts are readable on silver, the edit boxes, the memo and the radio
// indicators stay light, every percentage is whole and the legend's texts
// stand apart. Everything is read off the pixels of the real window.
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>

#include "app/chart_commands.h"
#include "app/chart_days.h"
#include "app/critical_days_dialog.h"
#include "app/shape_box.h"
#include "app/window_palette.h"
#include "chart/color_contrast.h"
#include "tests/support/legend_ink.h"
#include "window_fixture.h"

namespace oscivant::tests {
namespace {

const QColor kSilver(192, 192, 192);

double Contrast(const QColor& a, const QColor& b) {
  auto color = [](const QColor& c) {
    return Color{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
  };
  return ContrastRatio(color(a), color(b));
}

double Luminance(const QColor& c) {
  return RelativeLuminance(
      {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())});
}

// The darkest and the most frequent colour of an area.
struct AreaColors {
  QColor darkest;
  QColor commonest;
};

AreaColors ColorsOf(const QImage& image, const QRect& area) {
  QHash<QRgb, int> counts;
  QColor darkest = Qt::white;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      ++counts[c.rgb()];
      if (Luminance(c) < Luminance(darkest)) darkest = c;
    }
  }
  QRgb commonest = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      commonest = it.key();
    }
  }
  return {darkest, QColor::fromRgb(commonest)};
}

// The most contrasting ink of an area against its commonest colour: text
// is readable when this reaches 4.5, dark on light or light on dark.
double InkContrast(const QImage& image, const QRect& area) {
  const QColor background = ColorsOf(image, area).commonest;
  double best = 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      best = std::max(best, Contrast(image.pixelColor(x, y), background));
    }
  }
  return best;
}

// A dark theme's colours: light grey text on dark grey, dark edit boxes.
QPalette DarkDesktopPalette() {
  QPalette p(QColor(0x31, 0x36, 0x3b));
  const struct {
    QPalette::ColorRole role;
    QColor color;
  } roles[] = {
      {QPalette::WindowText, QColor(0xef, 0xf0, 0xf1)}, {QPalette::Text, QColor(0xef, 0xf0, 0xf1)},
      {QPalette::ButtonText, QColor(0xef, 0xf0, 0xf1)}, {QPalette::Base, QColor(0x23, 0x26, 0x29)},
      {QPalette::Midlight, QColor(0x2a, 0x2e, 0x32)},   {QPalette::Light, QColor(0x40, 0x46, 0x4c)},
      {QPalette::Highlight, QColor(0x3d, 0xae, 0xe9)},
  };
  for (const auto& r : roles) p.setColor(QPalette::All, r.role, r.color);
  return p;
}

enum class Desktop { AsItIs, DarkPalette };

void PrintTo(Desktop d, std::ostream* os) {
  *os << (d == Desktop::AsItIs ? "the desktop as it is" : "a dark application palette");
}

class LookTest : public MainWindowTest, public ::testing::WithParamInterface<Desktop> {
 protected:
  void SetUp() override {
    saved_ = QApplication::palette();
    if (GetParam() == Desktop::DarkPalette) QApplication::setPalette(DarkDesktopPalette());
    MainWindowTest::SetUp();
    // Two equal birth dates: every figure is 100.
    Type(ui().edBirthDateYour, "01/01/1990");
    Type(ui().edBirthDateTheir, "01/01/1990");
    ClickCalculate();
    ASSERT_TRUE(dialogs_.shown.empty());
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    QApplication::setPalette(saved_);
  }

  QImage Client() {
    return window_->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  std::vector<QLabel*> Percentages() {
    return {ui().laPhysical, ui().laIntellectual, ui().laEmotional, ui().laAverage};
  }
  std::vector<QRadioButton*> Radios() {
    return {ui().rbBiorhythmYour, ui().rbBiorhythmTheir, ui().rbPhysical, ui().rbIntellectual,
            ui().rbEmotional};
  }
  // Part of a radio button, in client-area coordinates.
  QRect RadioPart(QRadioButton* radio, QStyle::SubElement part) {
    QStyleOptionButton option;
    option.initFrom(radio);
    option.text = radio->text();
    const QRect r = radio->style()->subElementRect(part, &option, radio);
    return r.translated(radio->pos());
  }

  QPalette saved_;
};

// The set-up really gives the face and palette this run is meant to show.
TEST_P(LookTest, TheDesktopIsTheOneAskedFor) {
  if (const char* face = std::getenv("OSCIVANT_EXPECTED_UI_FACE")) {
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), face);
    EXPECT_EQ(QFontInfo(ui().Label1->font()).family(), face);
  }
  const bool dark =
      GetParam() == Desktop::DarkPalette || std::getenv("OSCIVANT_EXPECT_DARK_DESKTOP");
  if (dark) {
    // The desktop's own text colour would not be readable on silver.
    EXPECT_LT(Contrast(QApplication::palette().color(QPalette::WindowText), kSilver), 4.5);
    EXPECT_LT(Luminance(QApplication::palette().color(QPalette::Base)), 0.2);
  }
}

TEST_P(LookTest, AllFourPercentagesEndInsideTheClientArea) {
  const QImage client = Client();
  ASSERT_EQ(client.width(), 1145);
  for (QLabel* label : Percentages()) {
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_EQ(label->text(), "100%");
    EXPECT_TRUE(label->isVisible());
    EXPECT_GE(label->width(), label->sizeHint().width()) << "the label shows its whole text";
    EXPECT_GT(label->x(), 1089) << "never over the frames";
    EXPECT_LE(label->geometry().right(), 1142) << "at least 2 pixels inside";
    // The ink, right of the frames: whole, and clear of the edge.
    int first = client.width();
    int last = -1;
    for (int y = label->y(); y <= label->geometry().bottom(); ++y) {
      for (int x = 1090; x < client.width(); ++x) {
        if (client.pixelColor(x, y) == kSilver) continue;
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
    ASSERT_GE(last, 0) << "no text to be seen";
    EXPECT_GE(first, label->x());
    EXPECT_LE(last, 1142);
    // Smoothed edges may fade into the silver by a pixel on either side.
    const int inkWidth = QFontMetrics(label->font()).tightBoundingRect("100%").width();
    EXPECT_GE(last - first + 1, inkWidth - 2) << "the text is cut";
  }
}

TEST_P(LookTest, OnlyALabelThatWouldPassTheEdgeMoves) {
  // One day apart: 99, 100, 99, 99.
  Type(ui().edBirthDateTheir, "02/01/1990");
  ClickCalculate();
  for (QLabel* label : Percentages()) {
    SCOPED_TRACE(label->objectName().toStdString());
    if (label->text() == "100%") {
      EXPECT_EQ(label->geometry().right(), 1142) << "moved just enough";
    } else {
      EXPECT_EQ(label->text(), "99%");
      EXPECT_EQ(label->x(), 1104);
    }
  }
}

TEST_P(LookTest, TheLegendTextsStandAtTheirOffsetsWithAGap) {
  EXPECT_TRUE(LegendStandsApart(window_->chartImage(), ChartMode::YourCycles));
  Click(ui().rbPhysical);
  ClickCalculate();
  EXPECT_TRUE(LegendStandsApart(window_->chartImage(), ChartMode::OneCycle));
  // The window shows that chart.
  const QImage shown = ui().imCharts->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(shown == window_->chartImage().convertToFormat(QImage::Format_RGB32));
}

TEST_P(LookTest, CaptionsTitleAndRadioTextsAreDarkOnSilver) {
  const QImage client = Client();
  std::vector<std::pair<QString, QRect>> texts;
  for (QLabel* label : window_->centralWidget()->findChildren<QLabel*>()) {
    if (label != ui().imCharts) texts.emplace_back(label->objectName(), label->geometry());
  }
  for (QRadioButton* radio : Radios()) {
    texts.emplace_back(radio->objectName(), RadioPart(radio, QStyle::SE_RadioButtonContents));
  }
  ASSERT_EQ(texts.size(), 18u);
  for (const auto& [name, area] : texts) {
    SCOPED_TRACE(name.toStdString());
    const AreaColors colors = ColorsOf(client, area);
    EXPECT_EQ(colors.commonest.name(), kSilver.name()) << "on the window's background";
    EXPECT_GE(Contrast(colors.darkest, kSilver), 4.5)
        << "darkest " << colors.darkest.name().toStdString();
  }
}

TEST_P(LookTest, EditBoxesMemoAndButtonStayLight) {
  const QImage client = Client();
  for (QLineEdit* edit : {ui().edBirthDateYour, ui().edBirthDateTheir}) {
    SCOPED_TRACE(edit->objectName().toStdString());
    const QRect inside = edit->geometry().adjusted(3, 3, -3, -3);
    const AreaColors colors = ColorsOf(client, inside);
    EXPECT_EQ(colors.commonest.name(), "#ffffff");
    EXPECT_GE(Contrast(colors.darkest, Qt::white), 4.5) << "the date is readable";
  }
  // The memo: navy on a light background.
  const QRect memo = ui().Memo1->geometry().adjusted(3, 3, -3, -3);
  const AreaColors memoColors = ColorsOf(client, memo);
  EXPECT_EQ(memoColors.commonest.name(), ui().Memo1->palette().color(QPalette::Base).name());
  EXPECT_GT(Luminance(memoColors.commonest), 0.5) << memoColors.commonest.name().toStdString();
  EXPECT_GE(Contrast(QColor(0, 0, 128), memoColors.commonest), 4.5);
  EXPECT_GE(Contrast(memoColors.darkest, memoColors.commonest), 4.5);
  EXPECT_EQ(ui().Memo1->palette().color(QPalette::Text).name(), "#000080");
  // The button: readable on its face, which is light too.
  const AreaColors button = ColorsOf(client, ui().btCalculate->geometry().adjusted(3, 3, -3, -3));
  EXPECT_GT(Luminance(button.commonest), 0.3) << button.commonest.name().toStdString();
  EXPECT_GE(Contrast(button.darkest, button.commonest), 4.5);
}

TEST_P(LookTest, RadioIndicatorsAreLightAndTheCheckedOneShowsIt) {
  Click(ui().rbIntellectual);
  QCoreApplication::processEvents();
  const QImage client = Client();
  for (QRadioButton* radio : Radios()) {
    SCOPED_TRACE(radio->objectName().toStdString());
    const QRect indicator = RadioPart(radio, QStyle::SE_RadioButtonIndicator);
    ASSERT_TRUE(indicator.isValid());
    const QColor centre = client.pixelColor(indicator.center());
    // The ring's inside, just off the centre's mark.
    const QColor inside = client.pixelColor(indicator.center() + QPoint(0, indicator.height() / 3));
    EXPECT_GT(Luminance(inside), 0.8) << inside.name().toStdString();
    if (radio->isChecked()) {
      EXPECT_GE(Contrast(centre, Qt::white), 4.5) << centre.name().toStdString();
    } else {
      EXPECT_GT(Luminance(centre), 0.8) << centre.name().toStdString();
    }
  }
}

// The chart's menu and the critical-days dialog keep the desktop's own
// colours, light or dark: every item and every text is readable on them.
TEST_P(LookTest, TheChartMenuIsReadable) {
  // With a chart day chosen every item is enabled, Back to today too.
  window_->chartDays().laterAction()->trigger();
  ChartCommands& commands = window_->chartCommands();
  commands.ShowMenu(QPoint(20, 20));
  QMenu* menu = commands.menu();
  ASSERT_NE(menu, nullptr);
  QTRY_VERIFY(menu->isVisible());
  const QImage shot = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    SCOPED_TRACE(action->text().toStdString());
    EXPECT_TRUE(action->isEnabled());
    const QRect item = menu->actionGeometry(action) & shot.rect();
    ASSERT_FALSE(item.isEmpty());
    EXPECT_GE(InkContrast(shot, item), 4.5);
  }
  menu->close();
}

TEST_P(LookTest, TheCriticalDaysDialogIsReadable) {
  bool checked = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<CriticalDaysDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    checked = true;
    QCoreApplication::processEvents();
    const QImage shot = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto inDialog = [&](QWidget* w, QRect r) {
      return QRect(w->mapTo(dialog, r.topLeft()), r.size()) & shot.rect();
    };
    for (QTreeWidget* list : {dialog->daysList(), dialog->sharedList()}) {
      SCOPED_TRACE(list->objectName().toStdString());
      ASSERT_GT(list->topLevelItemCount(), 1);
      // A row that is not the current one, and the column headings.
      const QRect row = list->visualItemRect(list->topLevelItem(1));
      EXPECT_GE(InkContrast(shot, inDialog(list->viewport(), row)), 4.5);
      EXPECT_GE(InkContrast(shot, inDialog(list->header(), list->header()->rect())), 4.5);
    }
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      SCOPED_TRACE(label->text().toStdString());
      EXPECT_GE(InkContrast(shot, inDialog(label, label->rect())), 4.5);
    }
    for (QPushButton* button : {dialog->saveButton(), dialog->closeButton()}) {
      SCOPED_TRACE(button->text().toStdString());
      EXPECT_GE(InkContrast(shot, inDialog(button, button->rect().adjusted(4, 4, -4, -4))), 4.5);
    }
    dialog->reject();
  });
  window_->chartCommands().ShowCriticalDays();
  EXPECT_TRUE(checked);
}

// The disclaimer has the same background on a light and a dark desktop.
TEST_P(LookTest, TheDisclaimerLooksTheSameOnALightAndADarkDesktop) {
  const QColor here = ui().Memo1->palette().color(QPalette::Base);
  const QPalette other = IsLightPalette(QApplication::palette())
                             ? DarkDesktopPalette()
                             : QPalette(QColor(0xef, 0xef, 0xef));
  const QPalette current = QApplication::palette();
  QApplication::setPalette(other);
  const TfBiorhythm there(clock_, dialogs_, opener_, outputDialogs_);
  QApplication::setPalette(current);
  EXPECT_EQ(here.name(), there.controls().Memo1->palette().color(QPalette::Base).name());
  EXPECT_GT(Luminance(here), 0.5) << here.name().toStdString();
}

// Whether a mark runs along all four sides of `area`, within `band` pixels
// of its edge: pixels at least 3:1 against what they were without the focus
// and against the silver around the controls.
::testing::AssertionResult MarkedAllRound(const QImage& before, const QImage& after,
                                          const QRect& area, int band,
                                          const QColor& around = kSilver) {
  auto marked = [&](int x, int y) {
    const QColor now = after.pixelColor(x, y);
    return Contrast(now, before.pixelColor(x, y)) >= 3.0 && Contrast(now, around) >= 3.0;
  };
  for (int x = area.left() + area.width() / 4; x <= area.right() - area.width() / 4; ++x) {
    bool top = false;
    bool bottom = false;
    for (int d = 0; d < band; ++d) {
      top = top || marked(x, area.top() + d);
      bottom = bottom || marked(x, area.bottom() - d);
    }
    if (!top || !bottom) {
      return ::testing::AssertionFailure() << "no mark " << (top ? "below" : "above") << " x " << x;
    }
  }
  for (int y = area.top() + area.height() / 4; y <= area.bottom() - area.height() / 4; ++y) {
    bool left = false;
    bool right = false;
    for (int d = 0; d < band; ++d) {
      left = left || marked(area.left() + d, y);
      right = right || marked(area.right() - d, y);
    }
    if (!left || !right) {
      return ::testing::AssertionFailure()
             << "no mark " << (left ? "right" : "left") << " of y " << y;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_P(LookTest, KeyboardFocusMarksStandOutAllRound) {
  QApplication::focusWidget()->clearFocus();
  QCoreApplication::processEvents();
  const QImage before = Client();
  // Reached as a keyboard user does: Tab through the chain, arrows between
  // the radio buttons.
  const struct {
    QWidget* control;
    Qt::Key key;
  } steps[] = {
      {ui().edBirthDateYour, Qt::Key_Tab}, {ui().edBirthDateTheir, Qt::Key_Tab},
      {ui().rbBiorhythmYour, Qt::Key_Tab}, {ui().btCalculate, Qt::Key_Tab},
      {ui().edBirthDateYour, Qt::Key_Tab}, {ui().edBirthDateTheir, Qt::Key_Tab},
      {ui().rbBiorhythmYour, Qt::Key_Tab}, {ui().rbBiorhythmTheir, Qt::Key_Down},
  };
  window_->setFocus(Qt::OtherFocusReason);
  for (const auto& step : steps) {
    QTest::keyClick(QApplication::focusWidget(), step.key);
    ASSERT_EQ(QApplication::focusWidget(), step.control)
        << step.control->objectName().toStdString();
    QCoreApplication::processEvents();
    SCOPED_TRACE(step.control->objectName().toStdString());
    const QImage after = Client();
    QRect marked = step.control->geometry();
    if (auto* radio = qobject_cast<QRadioButton*>(step.control)) {
      // A radio button's mark runs right of its indicator, which stays whole:
      // none of its pixels takes the mark's colour.
      QStyleOptionButton option;
      option.initFrom(radio);
      const QRect indicator = radio->style()
                                  ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio)
                                  .translated(radio->pos());
      const QColor mark = radio->palette().color(QPalette::WindowText);
      for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
        for (int x = indicator.left(); x <= indicator.right(); ++x) {
          if (after.pixelColor(x, y) != before.pixelColor(x, y)) {
            ASSERT_NE(after.pixelColor(x, y), mark)
                << "the mark covers the indicator at " << x << ", " << y;
          }
        }
      }
      marked.setLeft(indicator.right() + 1);
    }
    EXPECT_TRUE(MarkedAllRound(before, after, marked, 5));
  }
}

// The critical-days list that has the keyboard is marked as the window's
// controls are: against the list without the focus and the dialog around it.
TEST_P(LookTest, TheCriticalDaysListThatHasTheKeyboardIsMarked) {
  bool checked = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<CriticalDaysDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    checked = true;
    const auto shot = [&] {
      QCoreApplication::processEvents();
      return dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    dialog->saveButton()->setFocus(Qt::TabFocusReason);
    const QImage before = shot();
    const QColor around = dialog->palette().color(QPalette::Window);
    for (QTreeWidget* list : {dialog->daysList(), dialog->sharedList()}) {
      SCOPED_TRACE(list->objectName().toStdString());
      list->setFocus(Qt::TabFocusReason);
      const QRect area(list->mapTo(dialog, QPoint(0, 0)), list->size());
      EXPECT_TRUE(MarkedAllRound(before, shot(), area, 2, around));
    }
    dialog->reject();
  });
  window_->chartCommands().ShowCriticalDays();
  EXPECT_TRUE(checked);
}

TEST_P(LookTest, TheMenuTitleThatHasTheKeyboardIsMarked) {
  const QImage before = ui().mMenu->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), ui().mMenu);
  for (QMenu* menu : {ui().mBiorhythm, ui().mHelp}) {
    SCOPED_TRACE(menu->objectName().toStdString());
    ASSERT_EQ(ui().mMenu->activeAction(), menu->menuAction());
    const QImage after = ui().mMenu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(MarkedAllRound(before, after, ui().mMenu->actionGeometry(menu->menuAction()), 3));
    QTest::keyClick(ui().mMenu, Qt::Key_Right);
  }
  QTest::keyClick(ui().mMenu, Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(Desktops, LookTest,
                         ::testing::Values(Desktop::AsItIs, Desktop::DarkPalette),
                         [](const ::testing::TestParamInfo<Desktop>& info) {
                           return info.param == Desktop::AsItIs ? "AsItIs" : "DarkPalette";
                         });

// A desktop that turns dark (or light again) while the window runs gets the
// window of a start on that desktop: the same palette on the window and on
// the disclaimer.
TEST_F(MainWindowTest, FollowsTheDesktopsPaletteWhileItRuns) {
  const QPalette original = QApplication::palette();
  const QPalette light = IsLightPalette(original) ? original : QPalette(QColor(0xef, 0xef, 0xef));
  const auto startedUnder = [this](const QPalette& desktop) {
    QApplication::setPalette(desktop);
    TfBiorhythm fresh(clock_, dialogs_, opener_, outputDialogs_);
    return std::make_pair(fresh.palette(), fresh.controls().Memo1->palette());
  };
  const auto darkStart = startedUnder(DarkDesktopPalette());
  const auto lightStart = startedUnder(light);
  const auto differ = [](const QPalette& a, const QPalette& b) {
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto role = static_cast<QPalette::ColorRole>(r);
      if (a.color(role) != b.color(role)) return true;
    }
    return false;
  };
  ASSERT_TRUE(differ(darkStart.first, lightStart.first))
      << "the two starts differ, or this test shows nothing";

  for (const auto& [desktop, start] :
       {std::make_pair(DarkDesktopPalette(), darkStart), std::make_pair(light, lightStart)}) {
    QApplication::setPalette(desktop);
    QCoreApplication::processEvents();
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto role = static_cast<QPalette::ColorRole>(r);
      EXPECT_EQ(window_->palette().color(role).name(), start.first.color(role).name()) << r;
      EXPECT_EQ(ui().Memo1->palette().color(role).name(), start.second.color(role).name()) << r;
    }
  }
  // A theme change alone, with the palette as it is, changes nothing.
  const QPalette before = window_->palette();
  QEvent theme(QEvent::ThemeChange);
  QApplication::sendEvent(window_.get(), &theme);
  EXPECT_EQ(window_->palette(), before);
  QApplication::setPalette(original);
}

}  // namespace
}  // namespace oscivant::tests
