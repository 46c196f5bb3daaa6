// The window as it first shows: texts, states, places, fonts, tab order.
#include <QAccessible>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QRadioButton>
#include <QToolButton>

#include "app/accessibility.h"
#include "app/app_icon.h"
#include "app/shape_box.h"
#include "app/start_up.h"
#include "app/window_layout.h"
#include "calc/compatibility.h"
#include "chart/color.h"
#include "chart/qt_color.h"
#include "ui_biorhythm_u1.h"
#include "window_fixture.h"

namespace oscivant::tests {
namespace {

// Everything here is read before any input. A new control that starts checked or visible also
// needs an entry in these lists, since they are written out by hand.
TEST_F(MainWindowTest, StartsWithTheLayoutTextsAndStates) {
  EXPECT_EQ(window_->windowTitle(), "Biorhythm partner compatibility");
  EXPECT_EQ(ui().stTitle->text(), "Biorhythm charts.");
  EXPECT_EQ(ui().edBirthDateYour->text(), "dd/mm/yyyy");
  EXPECT_EQ(ui().edBirthDateTheir->text(), "dd/mm/yyyy");
  EXPECT_TRUE(ui().rbBiorhythmYour->isChecked());
  // With the check above, this pins down the whole group: one of the five chart buttons is checked
  // and the other four are not.
  for (QRadioButton* other :
       {ui().rbBiorhythmTheir, ui().rbPhysical, ui().rbIntellectual, ui().rbEmotional}) {
    EXPECT_FALSE(other->isChecked()) << other->objectName().toStdString();
  }
  // Read while the first chart button is checked. The arrow-key test further down reads 2 once the
  // intellectual button has been checked.
  EXPECT_EQ(window_->selectedCycle(), 0u);
  // The element type is spelled out because the list mixes labels and shape boxes, from which a
  // bare braced list could not deduce one pointer type.
  for (QWidget* hidden : std::initializer_list<QWidget*>{
           ui().laPhysical, ui().laIntellectual, ui().laEmotional, ui().laAverage, ui().shPhysical,
           ui().shIntellectual, ui().shEmotional, ui().shAverage}) {
    // isHidden() asks for the widget's own hidden state. A negated isVisible() would also pass for
    // a widget whose window had merely not been shown yet.
    EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
  }
  for (QWidget* frame :
       std::initializer_list<QWidget*>{ui().Shape1, ui().Shape2, ui().Shape3, ui().Shape4}) {
    // isVisible() needs the whole chain of parents to be shown, so this holds only once the window
    // itself is on show.
    EXPECT_TRUE(frame->isVisible()) << frame->objectName().toStdString();
  }
  // Only the opening and the closing words are compared, so a change in the middle of the
  // disclaimer does not fail this test.
  EXPECT_TRUE(ui().Memo1->toPlainText().startsWith("Neither God, nor the stars"));
  EXPECT_TRUE(ui().Memo1->toPlainText().endsWith("will look like in the future!"));
}

// text() returns a caption as it was set, including any mnemonic ampersand, so these comparisons
// also require that the captions carry none.
TEST_F(MainWindowTest, TheStaticCaptionsAreExact) {
  const struct {
    QLabel* label;
    const char* text;
  } rows[] = {
      {ui().Label1, "Your birth date"},
      {ui().Label2, "Their birthdate"},
      {ui().Label3, "Partner compatibility (in %):"},
      {ui().Label4, "Physical"},
      {ui().Label5, "Intellectual"},
      {ui().Label6, "Emotional"},
      {ui().Label7, "Average"},
      {ui().Label8, "Charts:"},
  };
  for (const auto& row : rows) EXPECT_EQ(row.label->text(), row.text);
  // Each radio caption begins with one blank.
  EXPECT_EQ(ui().rbBiorhythmYour->text(), " Your biorhythm");
  EXPECT_EQ(ui().rbBiorhythmTheir->text(), " Their biorhythm");
  EXPECT_EQ(ui().rbPhysical->text(), " Physical cycles");
  EXPECT_EQ(ui().rbIntellectual->text(), " Intellectual cycles");
  EXPECT_EQ(ui().rbEmotional->text(), " Emotional cycles");
  EXPECT_EQ(ui().btCalculate->text(), "Calculate");
}

TEST_F(MainWindowTest, ClientAreaAndWindowPlacement) {
  // The central widget is measured, not the window, because the window's height also includes the
  // menu bar.
  EXPECT_EQ(window_->centralWidget()->size(), QSize(1145, 564));
  // Both values are in the window's coordinates: the central widget begins just where the menu
  // bar, starting at 0, ends.
  EXPECT_EQ(window_->centralWidget()->y(), ui().mMenu->height());
  EXPECT_EQ(window_->pos(), QPoint(70, 73));
  EXPECT_FALSE(window_->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(window_->windowFlags() & Qt::WindowCloseButtonHint);
  // Sizeable: nothing pins the window to one size.
  EXPECT_LT(window_->minimumWidth(), 1145);
  // Taken with the minimum above, this rules out a fixed size, which would set both limits to 1145
  // and fail both strict comparisons.
  EXPECT_GT(window_->maximumWidth(), 1145);
  const QImage client = window_->centralWidget()->grab().toImage();
  // The sampled point lies right of the frames, which end at x 1089, and above the caption at y
  // 56, so it shows the bare background.
  EXPECT_EQ(client.pixelColor(1130, 20), QColor(192, 192, 192));
}

// Geometry is relative to the central widget, so it stays equal only if no layout or resize code
// moves or stretches the controls along with the window.
TEST_F(MainWindowTest, ControlsKeepTheirPlacesOnAResize) {
  QList<QRect> before;
  // Direct children only: inner parts such as the memo's viewport are placed by their own parent,
  // not by the window's layout.
  const auto controls =
      window_->centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  // Filled in the order of the controls list, so the same index finds the same widget in the
  // comparison at the end.
  for (QWidget* w : controls) before.push_back(w->geometry());
  window_->resize(1400, 800);
  // Lets the pending resize and layout events run at the large size before the window shrinks.
  // Without it, the two resizes could be handled as one.
  QCoreApplication::processEvents();
  window_->resize(600, 300);
  QCoreApplication::processEvents();
  for (int i = 0; i < controls.size(); ++i) {
    EXPECT_EQ(controls[i]->geometry(), before[i]) << controls[i]->objectName().toStdString();
  }
}

// Each rectangle is x, y, width, height. A bar shares its frame's corner: shPhysical and Shape1
// both start at 840, 128, with the bar 50 wide at start and the frame 250.
TEST_F(MainWindowTest, FixedSizeControlsSitWhereTheLayoutPutsThem) {
  const struct {
    QWidget* control;
    QRect geometry;
  } rows[] = {
      {ui().imCharts, {10, 40, 800, 350}},         {ui().edBirthDateYour, {10, 457, 120, 31}},
      {ui().edBirthDateTheir, {10, 524, 120, 31}}, {ui().btCalculate, {716, 524, 94, 31}},
      {ui().Shape1, {840, 128, 250, 24}},          {ui().Shape4, {840, 344, 250, 24}},
      {ui().shPhysical, {840, 128, 50, 24}},       {ui().shAverage, {840, 344, 50, 24}},
      {ui().Memo1, {840, 406, 250, 149}},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(row.control->geometry(), row.geometry) << row.control->objectName().toStdString();
  }
  // Labels and radio buttons size themselves to their text; their corner is fixed.
  const struct {
    QWidget* control;
    QPoint corner;
  } corners[] = {
      {ui().stTitle, {8, 10}},        {ui().Label3, {840, 56}},
      {ui().laAverage, {1104, 345}},  {ui().rbBiorhythmTheir, {248, 496}},
      {ui().rbEmotional, {440, 528}}, {ui().Label8, {248, 432}},
  };
  for (const auto& row : corners) {
    // Only the corner is compared, because the width and height of these controls vary with the
    // font in use.
    EXPECT_EQ(row.control->pos(), row.corner) << row.control->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, FontHeightsArePixels) {
  for (QWidget* w : std::initializer_list<QWidget*>{ui().Label1, ui().edBirthDateYour,
                                                    ui().btCalculate, ui().rbEmotional,
                                                    ui().laPhysical, ui().stTitle, ui().Label3}) {
    // pixelSize() is -1 for a font whose size was given in points, so this also proves that the
    // size was set in pixels and does not vary with the screen's resolution.
    EXPECT_EQ(w->font().pixelSize(), 17) << w->objectName().toStdString();
  }
  EXPECT_TRUE(ui().stTitle->font().bold());
  EXPECT_TRUE(ui().Label3->font().underline());
  EXPECT_TRUE(ui().Label8->font().underline());
  EXPECT_FALSE(ui().Label1->font().bold());
  EXPECT_EQ(ui().Memo1->font().pixelSize(), 18);
  // The layout asks for the blackletter face first; the font holds it where it is
  // installed (the memo tests check the face chosen is the same).
  EXPECT_EQ(ui().Memo1->fontFamilies().value(0), "Old English Text MT");
  EXPECT_EQ(ui().Memo1->palette().color(QPalette::Text), QColor(0, 0, 128));
  // The light 3-D edge colour of the silver face (not its highlight, Light),
  // the same on a light and a dark desktop.
  EXPECT_EQ(ui().Memo1->palette().color(QPalette::Base).name(), "#dfdfdf");
}

TEST_F(MainWindowTest, MemoIsReadOnlyWrappedAndOutOfTheTabOrder) {
  QPlainTextEdit* memo = ui().Memo1;
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // Only the Tab bit is tested. The memo may still take the focus in another way, such as by a
  // click.
  EXPECT_FALSE(memo->focusPolicy() & Qt::TabFocus);
  const QString before = memo->toPlainText();
  // The keys are sent straight to the memo, whatever has the focus, so it is the read-only state
  // that must reject them.
  QTest::keyClicks(memo, "typed");
  EXPECT_EQ(memo->toPlainText(), before);
}

TEST_F(MainWindowTest, TheChartStartsWhite) {
  const QImage& chart = window_->chartImage();
  // An assertion, since the loops below take their bounds from the image: an empty one would pass
  // them without a single pixel being checked.
  ASSERT_EQ(chart.size(), QSize(800, 350));
  for (int y = 0; y < chart.height(); ++y) {
    for (int x = 0; x < chart.width(); ++x) {
      // ASSERT ends the test at the first wrong pixel. EXPECT could report as many as 800 x 350 =
      // 280,000 failures.
      ASSERT_EQ(chart.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    }
  }
  // What the image control shows is that chart, unscaled, from its corner.
  const QImage shown = ui().imCharts->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // grab() renders at the device pixel ratio, so this size also requires a ratio of 1. At 2 the
  // image would be 1600 x 700.
  ASSERT_EQ(shown.size(), QSize(800, 350));
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      ASSERT_EQ(shown.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    }
  }
}

// The focus chain links widgets whatever their focus policy, which is why the memo is expected
// here although Tab passes over it.
TEST_F(MainWindowTest, FocusChainFollowsTheLayoutsTabOrder) {
  const std::vector<QWidget*> expected{
      ui().edBirthDateYour,  ui().edBirthDateTheir, ui().rbBiorhythmYour,
      ui().rbBiorhythmTheir, ui().rbPhysical,       ui().rbIntellectual,
      ui().rbEmotional,      ui().btCalculate,      ui().Memo1};
  std::vector<QWidget*> chain;
  QWidget* w = ui().edBirthDateYour;
  // The chain is a ring that also holds widgets not listed, which are skipped. The body must run
  // before the test because the walk starts on the very widget that ends it. The bound of 20 stops
  // a walk that keeps meeting listed controls without returning to the first.
  do {
    if (std::find(expected.begin(), expected.end(), w) != expected.end()) chain.push_back(w);
    w = w->nextInFocusChain();
  } while (w != ui().edBirthDateYour && chain.size() < 20);
  EXPECT_EQ(chain, expected);
}

// Tab enters the radio buttons at the checked one, whichever that is, and
// Shift+Tab comes back to it from Calculate.
TEST_F(MainWindowTest, TabWalksTheEditsTheCheckedChartButtonAndCalculate) {
  const struct {
    const char* name;
    QRadioButton* click;  // none: the button checked at start
    QRadioButton* entered;
    // Rows that leave this out press no arrow key after the click.
    Qt::Key arrow = Qt::Key_unknown;  // pressed on the clicked button
  } rows[] = {
      {"at start", nullptr, ui().rbBiorhythmYour},
      {"a single cycle", ui().rbIntellectual, ui().rbIntellectual},
      {"their biorhythm", ui().rbBiorhythmTheir, ui().rbBiorhythmTheir},
      {"another single cycle", ui().rbEmotional, ui().rbEmotional},
      {"a single cycle by the arrow keys", ui().rbIntellectual, ui().rbPhysical, Qt::Key_Up},
      {"back to yours", ui().rbBiorhythmYour, ui().rbBiorhythmYour},
  };
  // The rows share one window, so each starts from the button the row before left checked. "at
  // start" clicks nothing and therefore has to stay first.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.click) Click(row.click);
    // In the arrow row, the click checks Intellectual and Up moves the check to Physical, so the
    // button entered by Tab differs from the one clicked.
    if (row.arrow != Qt::Key_unknown) QTest::keyClick(row.click, row.arrow);
    ASSERT_TRUE(row.entered->isChecked());
    ui().edBirthDateYour->setFocus();
    std::vector<QWidget*> visited{QApplication::focusWidget()};
    // Four Tabs give five entries with the starting edit: your date, their date, the checked
    // button, Calculate, your date again. The radio group counts as one stop and the memo as none.
    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited.push_back(QApplication::focusWidget());
    }
    const std::vector<QWidget*> expected{ui().edBirthDateYour, ui().edBirthDateTheir, row.entered,
                                         ui().btCalculate, ui().edBirthDateYour};
    EXPECT_EQ(visited, expected);
    ui().btCalculate->setFocus();
    // Qt reports Shift+Tab as a key of its own, Key_Backtab.
    QTest::keyClick(ui().btCalculate, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), row.entered);
  }
}

// Down walks the chart buttons in the order a screen reader counts them
// ("Charts, 1 of 5" to "5 of 5"), Up back, each checking the one it reaches
// and stopping at either end; Left and Right stay Qt's, by position.
TEST_F(MainWindowTest, UpAndDownFollowTheChartButtonsAnnouncedOrder) {
  const struct {
    QRadioButton* from;
    Qt::Key key;
    QRadioButton* to;
  } steps[] = {
      {ui().rbBiorhythmYour, Qt::Key_Up, ui().rbBiorhythmYour},  // the first stays
      {ui().rbBiorhythmYour, Qt::Key_Down, ui().rbBiorhythmTheir},
      {ui().rbBiorhythmTheir, Qt::Key_Down, ui().rbPhysical},  // not Emotional below it
      {ui().rbPhysical, Qt::Key_Down, ui().rbIntellectual},
      {ui().rbIntellectual, Qt::Key_Down, ui().rbEmotional},
      {ui().rbEmotional, Qt::Key_Down, ui().rbEmotional},  // the last stays
      {ui().rbEmotional, Qt::Key_Up, ui().rbIntellectual},
      {ui().rbIntellectual, Qt::Key_Up, ui().rbPhysical},
      {ui().rbPhysical, Qt::Key_Up, ui().rbBiorhythmTheir},         // not Your beside it
      {ui().rbBiorhythmTheir, Qt::Key_Right, ui().rbIntellectual},  // by position
  };
  ui().rbBiorhythmYour->setFocus(Qt::TabFocusReason);
  // The steps form one walk: each starts where the last one ended. Inserting or reordering a step
  // breaks the focus assertion of the step that follows it.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.from->text().toStdString() + " " +
                 QKeySequence(step.key).toString().toStdString());
    ASSERT_EQ(QApplication::focusWidget(), step.from);
    QTest::keyClick(step.from, step.key);
    EXPECT_EQ(QApplication::focusWidget(), step.to);
    EXPECT_TRUE(step.to->isChecked());
  }
  // The last step, Right from the second button, ended on Intellectual. This shows that moving by
  // keys changes the window's selection as well as the button's mark.
  EXPECT_EQ(window_->selectedCycle(), 2u) << "the intellectual cycle";
}

TEST_F(MainWindowTest, CalculateIsNotTheDefaultButton) {
  EXPECT_FALSE(ui().btCalculate->isDefault());
  // An auto-default button can become the default one while it has the focus in a dialog, so both
  // properties have to be off.
  EXPECT_FALSE(ui().btCalculate->autoDefault());
  // Both dates are valid, so if Return did reach Calculate the percentages would appear. With
  // empty edits the hidden label below would prove less.
  Type(ui().edBirthDateYour, "01/01/1990");
  Type(ui().edBirthDateTheir, "01/01/1990");
  QTest::keyClick(ui().edBirthDateTheir, Qt::Key_Return);
  EXPECT_EQ(ui().stTitle->text(), "Biorhythm charts.");
  EXPECT_TRUE(ui().laPhysical->isHidden());
}

TEST_F(MainWindowTest, MenuTreeHasTheExactCaptionsAndNoShortcuts) {
  const QList<QAction*> menus = ui().mMenu->actions();
  // An assertion, because the next two lines index both entries.
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), "Biorhythm");
  EXPECT_EQ(menus[1]->text(), "Help");
  QStringList items;
  // The captions of both menus go into one list in menu order, so the single comparison at the end
  // covers their number, order and wording.
  for (QMenu* menu : {ui().mBiorhythm, ui().mHelp}) {
    for (QAction* item : menu->actions()) {
      items << item->text();
      EXPECT_TRUE(item->shortcut().isEmpty()) << item->text().toStdString();
      EXPECT_FALSE(item->isSeparator());
      EXPECT_FALSE(item->isCheckable());
      EXPECT_TRUE(item->isEnabled());
      EXPECT_TRUE(item->icon().isNull());
    }
  }
  EXPECT_EQ(items,
            QStringList({"Exit", "Biorhythm help", "Application help", "Application about"}));
}

TEST_F(MainWindowTest, WindowCarriesTheApplicationIconInEverySize) {
  const QIcon icon = MainIcon();
  for (int size : {16, 32, 48, 64, 128, 256}) {
    // QIcon scales down but not up, so the 256 request needs a real 256 pixel image. The smaller
    // requests could be met by shrinking it, which is why the next line looks for each file by
    // itself.
    EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << size;
    EXPECT_FALSE(QImage(QStringLiteral(":/icons/oscivant-%1.png").arg(size)).isNull()) << size;
  }
  // The icon is the application's, set once at start-up; the window has no
  // copy of its own and shows the application's.
  InitialiseApplication();
  EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), 6);
  // Qt sets this attribute when a widget is given its own icon. While it is clear, windowIcon()
  // falls back to the application's, whose six sizes are expected below.
  EXPECT_FALSE(window_->testAttribute(Qt::WA_SetWindowIcon));
  EXPECT_EQ(window_->windowIcon().availableSizes().size(), 6);
  EXPECT_EQ(QGuiApplication::desktopFileName(), "org.oscivant.Oscivant");
}

// The start-up style gives the menu bar's extension button its icon only when
// it is first drawn; it must be the desktop style's own.
TEST_F(MainWindowTest, MenuBarExtensionShowsTheStylesIcon) {
  // Has to come before the window below is built, so that its menu bar is created under the
  // start-up style. The fixture's own window already exists by now.
  InitialiseApplication();
  auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  TfBiorhythm window(clock_, dialogs_, opener_);
  // This is the object name Qt itself gives the button. findChild() also finds it while it is
  // hidden, as when all menu titles fit.
  auto* extension = window.controls().mMenu->findChild<QToolButton*>("qt_menubar_ext_button");
  ASSERT_NE(extension, nullptr);
  const QIcon expected =
      style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  const QIcon got = extension->icon();
  // Two null icons would agree in every comparison below, so the icon must first be shown to
  // exist.
  ASSERT_FALSE(got.isNull());
  EXPECT_EQ(got.availableSizes(), expected.availableSizes());
  for (const int size : {8, 16, 32}) {
    SCOPED_TRACE(size);
    EXPECT_EQ(got.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size)));
    // Compared as QImage, whose equality goes by the pixels.
    EXPECT_TRUE(got.pixmap(size, size).toImage() == expected.pixmap(size, size).toImage());
  }
  QImage disabledGot = got.pixmap(16, 16, QIcon::Disabled).toImage();
  EXPECT_TRUE(disabledGot == expected.pixmap(16, 16, QIcon::Disabled).toImage());
}

TEST_F(MainWindowTest, EveryControlHasAnAccessibleName) {
  for (QWidget* w :
       window_->centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Not a control: it is named by what it announces.
    if (qobject_cast<Announcer*>(w)) continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    // Stops here on null, because the next line dereferences it. Qt's accessibility cache owns the
    // interface, so the test does not delete it.
    ASSERT_NE(iface, nullptr) << w->objectName().toStdString();
    EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, GlobalReferenceIsTheWindow) { EXPECT_EQ(fBiorhythm, window_.get()); }

// The .ui repeats the bars' colours and the frames' and percentages' places
// that the code and the report page take from one source; read straight
// from the .ui, before the window moves anything.
TEST(WindowLayout, TheUiAgreesWithTheConstants) {
  // A plain main window filled by setupUi() alone, so none of the application window's own code
  // can have moved or coloured anything before the values are read.
  QMainWindow host;
  Ui::TfBiorhythm layout;
  layout.setupUi(&host);
  EXPECT_EQ(host.width(), kClientWidth);
  const struct {
    CompatibilityItem item;
    ShapeBox* frame;
    ShapeBox* bar;
    QLabel* percent;
  } rows[] = {
      {CompatibilityItem::Physical, layout.Shape1, layout.shPhysical, layout.laPhysical},
      {CompatibilityItem::Intellectual, layout.Shape2, layout.shIntellectual,
       layout.laIntellectual},
      {CompatibilityItem::Emotional, layout.Shape3, layout.shEmotional, layout.laEmotional},
      {CompatibilityItem::Average, layout.Shape4, layout.shAverage, layout.laAverage},
  };
  // Adding a compatibility item without a row here, or without a colour in FigureColors, stops the
  // build instead of leaving the item unchecked.
  static_assert(std::size(rows) == CompatibilityItems.size());
  static_assert(FigureColors.size() == CompatibilityItems.size());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.bar->objectName().toStdString());
    EXPECT_EQ(row.bar->fillColor(), ToQColor(FigureColors[SlotOf(row.item)]));
    EXPECT_EQ(row.frame->fillColor(), QColor(Qt::white));
    EXPECT_EQ(row.frame->x(), kFramesLeft);
    EXPECT_EQ(row.frame->width(), kFullBarWidth);
    // QRect::right() is x + width - 1. With the frames at 840 and 250 wide, as the placement test
    // has them, the right edge is 1089, not 1090.
    EXPECT_EQ(row.frame->geometry().right(), kFramesRight);
    // Frame and bar must start at the same x, so that the bar fills its frame from the left edge.
    EXPECT_EQ(row.bar->x(), kFramesLeft);
    EXPECT_EQ(row.percent->x(), kPercentLeft);
  }
}

}  // namespace
}  // namespace oscivant::tests
