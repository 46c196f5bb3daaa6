// The real window in one language, from the build tree's catalogues: every
// text fits its control and runs over no other, positions and fixed sizes
// are the layout's, the disclaimer is whole, the title is in the language
// and the legend is drawn inside the chart; the dialogs' texts are whole.
//
// oscivant_window_language_tests [--language=LANG] [--locale-folder=DIR]
// LANG ("en" or a folder of po/LINGUAS) also comes from OSCIVANT_TEST_LANGUAGE;
// DIR defaults to the build tree's catalogues. OSCIVANT_EXPECTED_UI_FACE
// names the face the run must get; OSCIVANT_I18N_SCREENSHOT, a PNG path,
// receives the window after Calculate. Each run prints every text with the
// width it needs and the room it has.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionMenuItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <QXmlStreamReader>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/biorhythm_u1.h"
#include "app/chart_commands.h"
#include "app/critical_days_dialog.h"
#include "app/message_dialogs.h"
#include "app/start_up.h"
#include "app/translator.h"
#include "app/window_layout.h"
#include "calc/clock.h"
#include "chart/qt_text.h"
#include "i18n/translation.h"
#include "output/date_words.h"
#include "tests/app/window_fixture.h"
#include "tests/support/legend_ink.h"
#include "tests/support/memo_ink.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/window_seams.h"
#include "ui_biorhythm_u1.h"

namespace oscivant::tests {
namespace {

std::string g_language;  // "" for English
std::string g_face;      // the face asked for, if any

std::string Utf8(const QString& s) { return s.toStdString(); }

// The positions and sizes the layout gives, by control name.
std::map<QString, QRect> LayoutGeometry() {
  std::map<QString, QRect> geometry;
  QFile file(QStringLiteral(OSCIVANT_UI_FILE));
  if (!file.open(QIODevice::ReadOnly)) return geometry;
  QXmlStreamReader xml(&file);
  std::vector<QString> names;
  QString inGeometryOf;
  int depth = 0;
  QRect rect;
  QString field;
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      ++depth;
      if (xml.name() == QLatin1String("widget")) {
        names.push_back(xml.attributes().value("name").toString());
      } else if (xml.name() == QLatin1String("property") &&
                 xml.attributes().value("name") == QLatin1String("geometry") && !names.empty()) {
        inGeometryOf = names.back();
      } else if (!inGeometryOf.isEmpty()) {
        field = xml.name().toString();
      }
    } else if (token == QXmlStreamReader::Characters && !inGeometryOf.isEmpty() &&
               !xml.isWhitespace()) {
      const int v = xml.text().toInt();
      if (field == "x") rect.moveLeft(v);
      if (field == "y") rect.moveTop(v);
      if (field == "width") rect.setWidth(v);
      if (field == "height") rect.setHeight(v);
    } else if (token == QXmlStreamReader::EndElement) {
      --depth;
      if (xml.name() == QLatin1String("widget")) names.pop_back();
      if (xml.name() == QLatin1String("property") && !inGeometryOf.isEmpty()) {
        geometry[inGeometryOf] = rect;
        inGeometryOf.clear();
        rect = QRect();
      }
    }
  }
  return geometry;
}

// One text on screen: what it needs and how much room it has, in pixels.
struct Fit {
  QString control;
  QString text;
  int needed = 0;
  int room = 0;
  QString roomEnd;  // what ends the room
  bool fits() const { return !text.isEmpty() && needed <= room; }
};

std::string Describe(const Fit& f) {
  return Utf8(f.control) + " \"" + Utf8(f.text) + "\": needs " + std::to_string(f.needed) +
         " px, room " + std::to_string(f.room) + " px (up to " + Utf8(f.roomEnd) + ")";
}

QString Plain(QString text) { return text.remove(QRegularExpression("&(?!&)")); }

// The real window on the fixed day, with its seams (tests/app/window_fixture.h).
class WindowLanguageTest : public MainWindowTest {
 protected:
  QWidget* client() { return window_->centralWidget(); }

  void Calculate() {
    ui().edBirthDateYour->setText("14/03/1990");
    ui().edBirthDateTheir->setText("02/11/1988");
    QTest::mouseClick(ui().btCalculate, Qt::LeftButton);
    QCoreApplication::processEvents();
  }

  // The client area's controls with their rectangle as drawn; those sized to
  // their text at least as wide as the text needs.
  std::vector<std::pair<QWidget*, QRect>> Placed() {
    std::vector<std::pair<QWidget*, QRect>> placed;
    for (QWidget* w : client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (!w->isVisible() || w->objectName().isEmpty()) continue;
      QRect r = w->geometry();
      if (qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w)) {
        r.setSize(r.size().expandedTo(w->sizeHint()));
      }
      placed.emplace_back(w, r);
    }
    return placed;
  }

  // The room right of `self`: up to the nearest control beside it, or the
  // client area's edge (2 pixels inside for the percentages).
  std::pair<int, QString> RoomRightOf(QWidget* self, const QRect& r) {
    int end = kClientWidth;
    QString by = QStringLiteral("the window's edge");
    if (isPercentage(self)) end = kClientWidth - 2;
    for (const auto& [w, other] : Placed()) {
      if (w == self || other.left() <= r.left()) continue;
      if (other.bottom() < r.top() || other.top() > r.bottom()) continue;
      if (other.left() < end) {
        end = other.left();
        by = w->objectName();
      }
    }
    return {end - r.left(), by};
  }
  bool isPercentage(QWidget* w) {
    return w == ui().laPhysical || w == ui().laIntellectual || w == ui().laEmotional ||
           w == ui().laAverage;
  }

  // Every text of the client area and the menu bar against its room.
  std::vector<Fit> Fits() {
    std::vector<Fit> fits;
    for (const auto& [w, r] : Placed()) {
      if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label == ui().imCharts) continue;
        auto [room, by] = RoomRightOf(label, r);
        // A percentage may move left as far as the frames' end.
        if (isPercentage(label)) room = kClientWidth - 2 - (kFramesRight + 1);
        fits.push_back({label->objectName(), label->text(),
                        QFontMetrics(label->font()).horizontalAdvance(label->text()), room, by});
      } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        // The style's size for the text, with the indicator and its spacing.
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        const QSize text = radio->fontMetrics().size(Qt::TextShowMnemonic, radio->text());
        const int needed =
            radio->style()->sizeFromContents(QStyle::CT_RadioButton, &option, text, radio).width();
        const auto [room, by] = RoomRightOf(radio, r);
        fits.push_back({radio->objectName(), radio->text(), needed, room, by});
      } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        const int needed =
            button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button).width();
        fits.push_back({button->objectName(), button->text(), needed, button->width(),
                        QStringLiteral("its own edge")});
      } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        for (const QString& text : {edit->text(), edit->placeholderText()}) {
          if (text.isEmpty()) continue;
          // The frame and QLineEdit's own margin of 2 on each side.
          QStyleOptionFrame option;
          option.initFrom(edit);
          option.lineWidth = edit->hasFrame() ? 1 : 0;
          const QMargins margins = edit->textMargins();
          const QSize inner(
              edit->fontMetrics().horizontalAdvance(text) + 4 + margins.left() + margins.right(),
              edit->fontMetrics().height());
          const int needed =
              edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, inner, edit).width();
          fits.push_back(
              {edit->objectName(), text, needed, edit->width(), QStringLiteral("its own edge")});
        }
      }
    }
    // The menu bar's titles side by side, none pushed into its extension.
    QMenuBar* bar = ui().mMenu;
    for (QAction* action : bar->actions()) {
      const QRect item = bar->actionGeometry(action);
      QStyleOptionMenuItem option;
      option.initFrom(bar);
      option.menuItemType = QStyleOptionMenuItem::Normal;
      option.text = action->text();
      const QSize text = bar->fontMetrics().size(Qt::TextShowMnemonic, Plain(action->text()));
      const int needed =
          bar->style()->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, bar).width();
      fits.push_back(
          {QStringLiteral("menu bar ") + action->menu()->objectName(), action->text(), needed,
           // A title that does not fit is moved into the bar's extension: no room.
           item.isValid() && item.right() < bar->width() ? bar->width() - item.left() : 0,
           QStringLiteral("the bar's end")});
    }
    return fits;
  }

  // The items of a menu: whole, and the menu no wider than the window.
  void AddMenuFits(QMenu* menu, const QString& name, std::vector<Fit>& fits) {
    menu->ensurePolished();
    menu->adjustSize();
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      const QString text = Plain(action->text()).split('\t').value(0);
      fits.push_back({name + " item", action->text(), menu->fontMetrics().horizontalAdvance(text),
                      menu->actionGeometry(action).width(), QStringLiteral("the menu's edge")});
    }
    fits.push_back({name, menu->title().isEmpty() ? name : menu->title(), menu->sizeHint().width(),
                    kClientWidth, QStringLiteral("the window's width")});
  }

  void PrintFits(const std::vector<Fit>& fits, const char* when) {
    std::printf("[%s, face %s] %s\n", g_language.empty() ? "en" : g_language.c_str(),
                QFontInfo(QApplication::font()).family().toUtf8().constData(), when);
    for (const Fit& f : fits) {
      std::printf("  %-4s %s\n", f.fits() ? "ok" : "LONG", Describe(f).c_str());
    }
    std::fflush(stdout);
  }

  void ExpectAllFit(const char* when) {
    std::vector<Fit> fits = Fits();
    PrintFits(fits, when);
    for (const Fit& f : fits) EXPECT_TRUE(f.fits()) << when << ": " << Describe(f);
  }

  // Each control sized to its text, at least as wide as the text needs,
  // stays inside the window and clear of every other control.
  void ExpectNoOverlap(const char* when) {
    const auto placed = Placed();
    for (const auto& [w, r] : placed) {
      if (!qobject_cast<QLabel*>(w) && !qobject_cast<QRadioButton*>(w)) continue;
      if (w == ui().imCharts) continue;
      EXPECT_LE(r.right(), kClientWidth - 1) << when << ": " << Utf8(w->objectName());
      for (const auto& [other, o] : placed) {
        if (other == w) continue;
        // Two controls sized to their text: told once, by the one on the left (or on top).
        const bool sizedToText = qobject_cast<QLabel*>(other) || qobject_cast<QRadioButton*>(other);
        if (sizedToText && std::pair(o.left(), o.top()) < std::pair(r.left(), r.top())) continue;
        EXPECT_FALSE(r.intersects(o))
            << when << ": " << Utf8(w->objectName()) << " \""
            << Utf8(w->property("text").toString()) << "\" over " << Utf8(other->objectName());
      }
    }
  }
};

TEST_F(WindowLanguageTest, TheRunHasTheLanguageAndFaceAskedFor) {
  EXPECT_EQ(CurrentLanguage(), g_language);
  if (!g_face.empty()) {
    EXPECT_EQ(Utf8(QFontInfo(QApplication::font()).family()), g_face);
  }
}

TEST_F(WindowLanguageTest, EveryTextFitsItsControlAtStartAndAfterCalculate) {
  ExpectAllFit("at start");
  ExpectNoOverlap("at start");
  Calculate();
  ASSERT_TRUE(dialogs_.shown.empty()) << Utf8(dialogs_.shown[0].text);
  for (QLabel* percent : {ui().laPhysical, ui().laIntellectual, ui().laEmotional, ui().laAverage})
    EXPECT_TRUE(percent->isVisible());
  ExpectAllFit("after Calculate");
  ExpectNoOverlap("after Calculate");
}

TEST_F(WindowLanguageTest, PositionsAndFixedSizesAreTheLayouts) {
  Calculate();
  const std::map<QString, QRect> layout = LayoutGeometry();
  ASSERT_GT(layout.size(), 30u) << OSCIVANT_UI_FILE;
  EXPECT_EQ(client()->size(), QSize(kClientWidth, kClientHeight));
  for (QWidget* w : client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    const auto it = layout.find(w->objectName());
    if (it == layout.end()) continue;
    SCOPED_TRACE(Utf8(w->objectName()));
    QRect expected = it->second;
    if (w == ui().imCharts) expected.moveTop(40);  // the chart's place is set at creation
    const bool sizedToText = qobject_cast<QLabel*>(w) && w != ui().imCharts;
    if (isPercentage(w)) {
      // Moved left only as far as the text needs, never onto the frames.
      EXPECT_EQ(w->y(), expected.y());
      EXPECT_LE(w->x(), expected.x());
      EXPECT_GT(w->x(), kFramesRight);
    } else if (sizedToText || qobject_cast<QRadioButton*>(w)) {
      EXPECT_EQ(w->pos(), expected.topLeft());
    } else if (w->objectName().startsWith("sh")) {
      EXPECT_EQ(w->pos(), expected.topLeft());  // bars: their width is the figure
    } else {
      EXPECT_EQ(w->geometry(), expected);
    }
  }
}

TEST_F(WindowLanguageTest, TheDisclaimerIsWholeInsideTheMemo) {
  QPlainTextEdit* memo = ui().Memo1;
  QCoreApplication::processEvents();
  const QTextBlock block = memo->document()->begin();
  ASSERT_TRUE(block.isValid());
  ASSERT_FALSE(block.text().isEmpty());
  const QTextLayout* layout = block.layout();
  ASSERT_GT(layout->lineCount(), 0);
  const QTextLine last = layout->lineAt(layout->lineCount() - 1);
  const QFontMetrics metrics(memo->font());
  const QString lastText = block.text().mid(last.textStart(), last.textLength()).trimmed();
  const qreal baseline = memo->document()->documentMargin() + last.y() + last.ascent();
  const int inkBottom = qCeil(baseline) + metrics.tightBoundingRect(lastText).bottom();
  EXPECT_LE(inkBottom, memo->viewport()->height())
      << "Memo1: the disclaimer's last line \"" << Utf8(lastText) << "\" ends at " << inkBottom
      << " px, the memo shows " << memo->viewport()->height() << " px";
  for (int i = 0; i < layout->lineCount(); ++i) {
    EXPECT_LE(layout->lineAt(i).naturalTextWidth(), memo->viewport()->width()) << i;
  }
  // As drawn: the glyphs of the last line stand clear of the lower frame.
  EXPECT_GE(BlankRowsBelowText(*memo), kDisclaimerClearance)
      << "Memo1: the disclaimer's last line \"" << Utf8(lastText) << "\" touches the frame";
}

// Every translation the catalogue holds for an English word, in each context
// the template gives it (read from the language's .po, asked through Tr).
std::vector<QString> TranslationsOf(const char* english) {
  std::vector<QString> found;
  QFile po(QStringLiteral(OSCIVANT_PO_FOLDER "/") + QString::fromStdString(g_language) + ".po");
  if (!po.open(QIODevice::ReadOnly | QIODevice::Text)) return found;
  QByteArray context;
  const QByteArray wanted = QByteArray("msgid \"") + english + "\"";
  while (!po.atEnd()) {
    const QByteArray line = po.readLine().trimmed();
    if (line.startsWith("msgctxt \"")) context = line.mid(9, line.size() - 10);
    if (line == wanted) {
      const char* t = Tr(context.constData(), english);
      if (t != english) found.push_back(QString::fromUtf8(t));  // english itself: untranslated
    }
  }
  return found;
}

TEST_F(WindowLanguageTest, TheTitleIsInTheLanguageAndTheLegendIsInsideTheChart) {
  Calculate();
  const QString title = ui().stTitle->text();
  const QString english = "Biorhythm chart from August to October 2025: Your cycles.";
  if (g_language.empty()) {
    EXPECT_EQ(Utf8(title), Utf8(english));
    EXPECT_TRUE(LegendStandsApart(window_->chartImage(), ChartMode::YourCycles));
  } else {
    EXPECT_NE(Utf8(title), Utf8(english)) << "stTitle is still English";
    for (const char* month : {"August", "October"}) {
      const std::vector<QString> words = TranslationsOf(month);
      EXPECT_FALSE(words.empty()) << "the " << g_language << " catalogue translates no \"" << month
                                  << "\"";
      bool contained = false;
      for (const QString& w : words) contained = contained || title.contains(w);
      EXPECT_TRUE(words.empty() || contained)
          << "stTitle \"" << Utf8(title) << "\" holds no translation of " << month;
    }
  }
  // Each legend word has ink, left to right with a gap, the last one ending
  // at least 3 pixels inside the chart.
  for (ChartMode mode : {ChartMode::YourCycles, ChartMode::OneCycle}) {
    if (mode == ChartMode::OneCycle) {
      QTest::mouseClick(ui().rbPhysical, Qt::LeftButton, {},
                        QPoint(8, ui().rbPhysical->height() / 2));
      Calculate();
    }
    const QImage chart = window_->chartImage().convertToFormat(QImage::Format_RGB32);
    int previousEnd = -1;
    for (const LegendText& word : ExpectedLegend(mode)) {
      int first = chart.width();
      int last = -1;
      for (int y = 320; y < chart.height(); ++y) {
        for (int x = 0; x < chart.width(); ++x) {
          if ((chart.pixel(x, y) & 0xffffff) != (word.color & 0xffffff)) continue;
          first = std::min(first, x);
          last = std::max(last, x);
        }
      }
      SCOPED_TRACE(word.text);
      ASSERT_GE(last, 0) << "the legend word in this colour has no ink";
      EXPECT_GT(first, previousEnd + 3) << "runs into the word before";
      previousEnd = last;
    }
    EXPECT_LE(previousEnd, chart.width() - 1 - 3) << "the legend is cut at the chart's edge";
  }
}

// The window after Calculate as a picture, for docs/languages/.
TEST_F(WindowLanguageTest, SavesTheWindowAfterCalculate) {
  const char* path = std::getenv("OSCIVANT_I18N_SCREENSHOT");
  if (!path || !*path) GTEST_SKIP() << "OSCIVANT_I18N_SCREENSHOT names no file";
  Calculate();
  EXPECT_TRUE(window_->grab().save(QString::fromLocal8Bit(path))) << path;
}

TEST_F(WindowLanguageTest, MenusAndTheChartMenuShowWholeTexts) {
  Calculate();
  std::vector<Fit> fits;
  AddMenuFits(ui().mBiorhythm, "menu mBiorhythm", fits);
  AddMenuFits(ui().mHelp, "menu mHelp", fits);
  ChartCommands& commands = window_->chartCommands();
  commands.ShowMenu(QPoint(20, 20));
  ASSERT_NE(commands.menu(), nullptr);
  QTRY_VERIFY(commands.menu()->isVisible());
  AddMenuFits(commands.menu(), "chart menu", fits);
  commands.menu()->close();
  EXPECT_FALSE(ui().imCharts->toolTip().trimmed().isEmpty()) << "the chart's tooltip";
  PrintFits(fits, "menus");
  for (const Fit& f : fits) EXPECT_TRUE(f.fits()) << Describe(f);
}

// The figures as the language writes a percentage in the bars' spoken values
// and the spoken result. The labels keep the layout's "100%": with a space
// before the sign it would not fit beside the frames in every face.
TEST_F(WindowLanguageTest, TheFiguresAreShownAndSpokenAsTheLanguageWritesAPercentage) {
  ui().edBirthDateYour->setText("14/03/1990");
  ui().edBirthDateTheir->setText("14/03/1990");  // the same day: every figure 100
  QTest::mouseClick(ui().btCalculate, Qt::LeftButton);
  QCoreApplication::processEvents();
  const QString hundred = QtTr("percentage", "%1%").arg(100);
  const std::string language = g_language.substr(0, g_language.find('_'));
  if (language == "fr" || language == "de" || language == "ru")
    EXPECT_EQ(hundred, QStringLiteral("100\u00a0%"));
  const QString summary = ui().btCalculate->accessibleDescription();
  EXPECT_EQ(summary.count(hundred), 4) << Utf8(summary);
  for (QLabel* percent : {ui().laPhysical, ui().laIntellectual, ui().laEmotional, ui().laAverage}) {
    SCOPED_TRACE(Utf8(percent->objectName()));
    EXPECT_EQ(percent->text(), QStringLiteral("100%"));
    EXPECT_GT(percent->x(), kFramesRight);
    EXPECT_LE(percent->x() + QFontMetrics(percent->font()).horizontalAdvance(percent->text()),
              kClientWidth - 2);
    EXPECT_TRUE(percent->accessibleDescription().endsWith(hundred))
        << Utf8(percent->accessibleDescription());
  }
  for (QWidget* bar :
       {static_cast<QWidget*>(ui().shPhysical), static_cast<QWidget*>(ui().shAverage)}) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->text(QAccessible::Value), hundred);
  }
}

// A day of the chart in the language: its long date form, the readout's own
// words for the cycles and persons, a percentage in the catalogue's form.
TEST_F(WindowLanguageTest, TheDayUnderThePointerIsReadInTheLanguage) {
  Calculate();
  const QPoint at(35 + 8 * 15, 100);  // the tick of 15 August 2025
  QHelpEvent help(QEvent::ToolTip, at, ui().imCharts->mapToGlobal(at));
  QApplication::sendEvent(ui().imCharts, &help);
  ASSERT_TRUE(QToolTip::isVisible());
  const QString text = QToolTip::text();
  // The date first, in the language's words: Friday, August and the figures.
  const QLocale language(g_language.empty() ? QStringLiteral("en")
                                            : QString::fromStdString(g_language));
  const QString date = text.left(text.indexOf(QtTr("chart day person", "You")));
  EXPECT_TRUE(date.contains(language.dayName(5)))
      << Utf8(date) << ": no " << Utf8(language.dayName(5));
  if (language.language() != QLocale::Chinese) {  // 8月, not the month's name
    EXPECT_TRUE(date.contains(language.monthName(8))) << Utf8(date);
  }
  EXPECT_TRUE(date.contains(QLatin1String("15")) && date.contains(QLatin1String("2025")))
      << Utf8(date);
  if (!g_language.empty()) {
    // One form of the day for the tooltip and the chart's description.
    const CalendarDate day{2025, 8, 15};
    EXPECT_TRUE(text.startsWith(ToQString(output::ShownDateWithWeekday(day)))) << Utf8(text);
    EXPECT_TRUE(ui().imCharts->accessibleDescription().contains(ToQString(output::ShownDate(day))))
        << Utf8(ui().imCharts->accessibleDescription());
  }
  for (const char* cycle : {"Physical", "Intellectual", "Emotional"})
    EXPECT_TRUE(text.contains(QtTr("chart day cycle", cycle))) << Utf8(text) << " " << cycle;
  EXPECT_TRUE(text.contains(QtTr("chart day person", "You"))) << Utf8(text);
  // A percentage, as the catalogue writes one, follows each cycle.
  const QString percent = QtTr("percentage", "%1%").arg(QStringLiteral("[0-9]+"));
  const QRegularExpression value(QStringLiteral("[+\u2212]?") + percent);
  int values = 0;
  for (auto it = value.globalMatch(text); it.hasNext(); it.next()) ++values;
  EXPECT_EQ(values, 3) << Utf8(text);
  QToolTip::hideText();
}

// The critical days dialog's heading names the chart's first and last day
// as the language writes a date (the first of a month among them), whole
// inside the dialog; English keeps its ISO days.
TEST_F(WindowLanguageTest, TheCriticalDaysHeadingWritesItsDaysInTheLanguage) {
  const QString nbsp(QChar(0x00a0));
  const std::map<std::string, std::pair<QString, QString>> written{
      {"", {"2025-08-01", "2025-10-31"}},
      {"de", {"1. August 2025", "31. Oktober 2025"}},
      {"es", {"1 de agosto de 2025", "31 de octubre de 2025"}},
      {"fr", {"1er août 2025", "31 octobre 2025"}},
      {"it", {"1º agosto 2025", "31 ottobre 2025"}},
      {"nl", {"1 augustus 2025", "31 oktober 2025"}},
      {"pl", {"1 sierpnia 2025", "31 października 2025"}},
      {"pt_BR", {"1º de agosto de 2025", "31 de outubro de 2025"}},
      {"ru", {"1 августа 2025" + nbsp + "г.", "31 октября 2025" + nbsp + "г."}},
      {"zh_CN", {"2025年8月1日", "2025年10月31日"}},
  };
  const auto expected = written.find(g_language);
  ASSERT_NE(expected, written.end()) << "no dates for " << g_language;
  Calculate();
  QString heading;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<CriticalDaysDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    QCoreApplication::processEvents();
    if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("criticalDaysHeading"))) {
      heading = label->text();
      EXPECT_GE(label->width(), label->sizeHint().width()) << "the heading is cut";
      EXPECT_LE(label->mapTo(dialog, label->rect().topRight()).x(), dialog->width());
    }
    dialog->reject();
  });
  window_->chartCommands().ShowCriticalDays();
  ASSERT_FALSE(heading.isEmpty()) << "no critical days dialog with its heading";
  const auto& [first, last] = expected->second;
  EXPECT_EQ(heading.count(first), 1) << Utf8(heading) << ": no " << Utf8(first);
  EXPECT_EQ(heading.count(last), 1) << Utf8(heading) << ": no " << Utf8(last);
  if (g_language.empty()) {
    EXPECT_EQ(heading, "Critical days from 2025-08-01 to 2025-10-31");
  } else {
    EXPECT_FALSE(heading.contains(QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\d"))))
        << Utf8(heading);
  }
}

// Help > Biorhythm help from a folder without a biorhythms.pdf opens the
// guide the build made in the window's language, found where the program
// looks for it from its own folder.
TEST_F(WindowLanguageTest, BiorhythmHelpOpensTheBuiltGuideInTheLanguage) {
  QTemporaryDir working;
  ASSERT_TRUE(working.isValid());
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(working.path()));
  window_->setGuideFolder(OSCIVANT_BUILD_GUIDE_FOLDER);
  ui().mHelpBiorhythm->trigger();
  QDir::setCurrent(previous);
  const QString name =
      g_language.empty()
          ? QStringLiteral("biorhythms.pdf")
          : QStringLiteral("biorhythms.%1.pdf").arg(QString::fromStdString(g_language));
  const QString guide = QStringLiteral(OSCIVANT_BUILD_GUIDE_FOLDER "/") + name;
  ASSERT_EQ(opener_.opened.size(), 1);
  EXPECT_EQ(opener_.opened[0], QUrl::fromLocalFile(guide));
  EXPECT_TRUE(QFileInfo(guide).size() > 0) << Utf8(guide);
  EXPECT_TRUE(dialogs_.shown.empty());
}

// What a person sees on a control and says to reach it by voice: the words
// without the mnemonic mark, the blanks around them and a closing colon.
QString Shown(const QString& text) {
  QString shown = Plain(text).split(QLatin1Char('\t')).value(0).simplified();
  if (shown.endsWith(QLatin1Char(':'))) shown.chop(1);
  return shown.trimmed();
}

QString SpokenName(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Every control's name for a screen reader and for speech input begins
// with the words it shows, so "click Partner-Rhythmus" finds it; a shortened
// text may go on to the full wording in the name.
TEST_F(WindowLanguageTest, AccessibleNamesBeginWithTheVisibleText) {
  Calculate();
  struct Named {
    QString control;
    QString shown;
    QString name;
  };
  std::vector<Named> named;
  for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || button->text().isEmpty()) continue;
    named.push_back({button->objectName(), Shown(button->text()), SpokenName(button)});
  }
  for (QLabel* label : window_->findChildren<QLabel*>()) {
    if (!label->buddy()) continue;
    named.push_back({label->objectName() + QStringLiteral(" for ") + label->buddy()->objectName(),
                     Shown(label->text()), SpokenName(label->buddy())});
  }
  // The menu bar's titles and the items of its menus and of the chart menu,
  // as the accessible menus hand them out.
  ChartCommands& commands = window_->chartCommands();
  commands.ShowMenu(QPoint(20, 20));
  ASSERT_NE(commands.menu(), nullptr);
  QTRY_VERIFY(commands.menu()->isVisible());
  for (QWidget* menu :
       std::initializer_list<QWidget*>{ui().mMenu, ui().mBiorhythm, ui().mHelp, commands.menu()}) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(accessible, nullptr) << Utf8(menu->objectName());
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(accessible->childCount(), actions.size()) << Utf8(menu->objectName());
    for (int i = 0; i < accessible->childCount(); ++i) {
      if (actions[i]->isSeparator()) continue;
      named.push_back({menu->objectName() + QStringLiteral(" item"), Shown(actions[i]->text()),
                       accessible->child(i)->text(QAccessible::Name)});
    }
  }
  commands.menu()->close();
  ASSERT_GE(named.size(), 20u);
  std::printf("[%s] accessible names\n", g_language.empty() ? "en" : g_language.c_str());
  for (const Named& n : named) {
    const bool begins =
        !n.shown.isEmpty() && n.name.simplified().startsWith(n.shown, Qt::CaseInsensitive);
    std::printf("  %-4s %s \"%s\" named \"%s\"\n", begins ? "ok" : "BAD", Utf8(n.control).c_str(),
                Utf8(n.shown).c_str(), Utf8(n.name).c_str());
    EXPECT_TRUE(begins) << Utf8(n.control) << " shows \"" << Utf8(n.shown) << "\" but is named \""
                        << Utf8(n.name) << "\"";
  }
  std::fflush(stdout);
}

// The save dialogs, as the chart menu and the critical days dialog open
// them: each suggests a name in the language with the chart's day in ISO
// form, fit for a folder, and is captioned without the menu's "…"; the help
// caption has no English full stop. English keeps its names and captions.
TEST_F(WindowLanguageTest, SaveDialogsSuggestNamesAndCaptionsInTheLanguage) {
  Calculate();
  ChartCommands& commands = window_->chartCommands();
  commands.saveAction()->trigger();  // answered by nothing: cancelled
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<CriticalDaysDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no critical days dialog";
      return;
    }
    dialog->saveButton()->click();
    dialog->reject();
  });
  commands.criticalDaysAction()->trigger();
  ui().mHelpHelp->trigger();
  const auto& asked = outputDialogs_.saveQuestions;
  ASSERT_EQ(asked.size(), 2u);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  ASSERT_EQ(asked[0].filters.size(), 3u);
  ASSERT_EQ(asked[1].filters.size(), 1u);
  const QString day = QStringLiteral("2025-08-15");  // the fixed today
  const auto name = [](const SaveFilter& f) { return QFileInfo(f.suggestedPath).fileName(); };
  const QString chart = name(asked[0].filters[0]);
  const QString calendar = name(asked[1].filters[0]);
  if (g_language.empty()) {
    EXPECT_EQ(Utf8(chart), "biorhythm-2025-08-15.png");
    EXPECT_EQ(Utf8(name(asked[0].filters[2])), "biorhythm-2025-08-15.pdf");
    EXPECT_EQ(Utf8(calendar), "critical-days-2025-08-15.ics");
    EXPECT_EQ(Utf8(asked[0].title), "Save chart as…");
    EXPECT_EQ(Utf8(asked[1].title), "Save to calendar…");
    EXPECT_EQ(Utf8(dialogs_.shown[0].title), "\"Oscivant\" Help.");
    return;
  }
  for (const auto& [suggested, english, extension] :
       {std::tuple{chart, "biorhythm-", ".png"}, std::tuple{calendar, "critical-days-", ".ics"}}) {
    SCOPED_TRACE(Utf8(suggested));
    EXPECT_TRUE(suggested.endsWith(day + QLatin1String(extension)));
    EXPECT_FALSE(suggested.startsWith(QLatin1String(english))) << "still English";
    EXPECT_FALSE(suggested.startsWith(QLatin1Char('.')) || suggested.startsWith(QLatin1Char(' ')));
    for (const QChar c : suggested) {
      EXPECT_FALSE(c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
          << static_cast<int>(c.unicode());
    }
  }
  EXPECT_EQ(name(asked[0].filters[2]), chart.chopped(4) + QLatin1String(".pdf"));
  for (const QString& caption : {asked[0].title, asked[1].title, dialogs_.shown[0].title}) {
    SCOPED_TRACE(Utf8(caption));
    EXPECT_FALSE(caption.trimmed().isEmpty());
    EXPECT_FALSE(caption.endsWith(QChar(0x2026)) || caption.endsWith(QLatin1String("...")));
    EXPECT_FALSE(caption.endsWith(QLatin1Char('.')));
  }
}

// The error, help and about dialogs as the window shows them: a title and a
// text, all of it on the message box's label (it grows with its text).
TEST_F(WindowLanguageTest, TheDialogsShowTheirWholeTexts) {
  QTest::mouseClick(ui().btCalculate, Qt::LeftButton);  // "dd/mm/yyyy" is refused
  ui().mHelpHelp->trigger();
  ui().mHelpAbout->trigger();
  ASSERT_EQ(dialogs_.shown.size(), 3u);
  QMessageBoxDialogs real;
  for (const ShownDialog& shown : dialogs_.shown) {
    SCOPED_TRACE(Utf8(shown.title));
    EXPECT_FALSE(shown.title.trimmed().isEmpty());
    EXPECT_FALSE(shown.text.trimmed().isEmpty());
    bool checked = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) {
        // Whatever is open is closed, so the run goes on.
        ADD_FAILURE() << "no message box is shown";
        for (QWidget* top : QApplication::topLevelWidgets()) {
          if (auto* open = qobject_cast<QMessageBox*>(top)) open->done(0);
        }
        return;
      }
      QCoreApplication::processEvents();
      for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text() != shown.text) continue;
        checked = true;
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "the text is cut";
        EXPECT_LE(label->geometry().right(), box->width());
      }
      box->accept();
    });
    if (shown.error) {
      real.ShowError(window_.get(), shown.title, shown.text);
    } else {
      real.ShowInformation(window_.get(), shown.title, shown.text);
    }
    EXPECT_TRUE(checked) << "no label holds the text";
  }
}

}  // namespace
}  // namespace oscivant::tests

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::string language;
  if (const char* env = std::getenv("OSCIVANT_TEST_LANGUAGE")) language = env;
  std::string folder = OSCIVANT_BUILD_LOCALE_FOLDER;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--language=", 11) == 0) language = argv[i] + 11;
    if (std::strncmp(argv[i], "--locale-folder=", 16) == 0) folder = argv[i] + 16;
  }
  if (language == "en") language.clear();
  if (const char* face = std::getenv("OSCIVANT_EXPECTED_UI_FACE")) oscivant::tests::g_face = face;
  oscivant::tests::g_language = language;
  // As the program starts: the catalogue before Qt, its translators after.
  oscivant::StartTranslation(language, folder);
  oscivant::tests::UseOffscreenDesktopScreen();
  QApplication app(argc, argv);
  oscivant::InstallTranslators();
  oscivant::InitialiseApplication();
  return RUN_ALL_TESTS();
}
