// What a screen reader gets from the real window, in process: the date
// boxes answer every text request (Qt 6.4's own interface loops for ever on
// the word at the end of the text), names say what is seen, and a completed
// run is announced through the events a screen reader listens to.
#include "app/accessibility.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <utility>
#include <vector>

#include "app/shape_box.h"
#include "window_fixture.h"

namespace oscivant::tests {
namespace {

constexpr QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

struct Item {
  QString text;
  int start;
  int end;
  friend bool operator==(const Item&, const Item&) = default;
};

void PrintTo(const Item& item, std::ostream* os) {
  *os << '"' << item.text.toStdString() << "\" " << item.start << ".." << item.end;
}

Item ItemOf(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
            TextItemPlace place) {
  Item item{QString(), 0, 0};
  item.text = TextItem(text, offset, boundary, place, &item.start, &item.end);
  return item;
}

TEST(TextItem, HandCheckedItemsOfADateBox) {
  const QString date = "dd/mm/yyyy";
  const struct {
    const char* name;
    int offset;
    QAccessible::TextBoundaryType boundary;
    TextItemPlace place;
    Item expected;
  } rows[] = {
      {"the word at the end: the one that ends there",
       10,
       QAccessible::WordBoundary,
       TextItemPlace::At,
       {"yyyy", 6, 10}},
      {"the end given as -1", -1, QAccessible::WordBoundary, TextItemPlace::At, {"yyyy", 6, 10}},
      {"the word before the end",
       10,
       QAccessible::WordBoundary,
       TextItemPlace::Before,
       {"/", 5, 6}},
      {"no word after the end", 10, QAccessible::WordBoundary, TextItemPlace::After, {"", 10, 10}},
      {"the sentence at the end",
       10,
       QAccessible::SentenceBoundary,
       TextItemPlace::At,
       {date, 0, 10}},
      {"the line at the end", 10, QAccessible::LineBoundary, TextItemPlace::At, {date, 0, 10}},
      {"no character at the end", 10, QAccessible::CharBoundary, TextItemPlace::At, {"", 10, 10}},
      {"the character before the end",
       10,
       QAccessible::CharBoundary,
       TextItemPlace::Before,
       {"y", 9, 10}},
      {"the first word", 0, QAccessible::WordBoundary, TextItemPlace::At, {"dd", 0, 2}},
      {"a slash is an item", 2, QAccessible::WordBoundary, TextItemPlace::At, {"/", 2, 3}},
      {"inside a word", 4, QAccessible::WordBoundary, TextItemPlace::At, {"mm", 3, 5}},
      {"the word after the first", 1, QAccessible::WordBoundary, TextItemPlace::After, {"/", 2, 3}},
      {"nothing before the start", 0, QAccessible::WordBoundary, TextItemPlace::Before, {"", 0, 0}},
      {"past the end", 11, QAccessible::WordBoundary, TextItemPlace::At, {"", -1, -1}},
      {"before the start", -3, QAccessible::CharBoundary, TextItemPlace::At, {"", -1, -1}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ItemOf(date, row.offset, row.boundary, row.place), row.expected);
  }
}

// Every offset of every boundary kind, on texts a date box may hold: the
// items lie inside the text, the one "at" an offset holds it, and the items
// before and after are its neighbours.
TEST(TextItem, EveryOffsetOfEveryBoundaryGetsItsNeighbouringItems) {
  const QString texts[] = {
      "",
      "7",
      "01/01/1990",
      "  01 / 01 / 1990  ",
      "No. Date? Yes!",
      QString::fromUtf8("\xF0\x9F\x98\x80/01/e\xCC\x81t\xC3\xA9"),  // emoji, combining accent
      QString(1000, QLatin1Char('9')),
  };
  for (const QString& text : texts) {
    const int length = static_cast<int>(text.size());
    for (const QAccessible::TextBoundaryType boundary : kBoundaries) {
      for (int offset = 0; offset <= length; ++offset) {
        SCOPED_TRACE(testing::Message() << '"' << text.left(20).toStdString() << "\" boundary "
                                        << boundary << " offset " << offset);
        const Item at = ItemOf(text, offset, boundary, TextItemPlace::At);
        ASSERT_EQ(at.text, text.mid(at.start, at.end - at.start));
        if (at.text.isEmpty()) {
          // Only where nothing follows: an empty text, or a character at the end.
          EXPECT_TRUE(length == 0 || (boundary == QAccessible::CharBoundary && offset == length));
          EXPECT_EQ(at.start, offset);
          continue;
        }
        EXPECT_LE(at.start, offset);
        EXPECT_TRUE(offset < at.end || at.end == length);
        const Item before = ItemOf(text, offset, boundary, TextItemPlace::Before);
        const Item after = ItemOf(text, offset, boundary, TextItemPlace::After);
        if (!before.text.isEmpty()) {
          EXPECT_EQ(before.end, at.start);
        }
        if (!after.text.isEmpty()) {
          EXPECT_EQ(after.start, at.end);
        }
        EXPECT_EQ(before.text.isEmpty(), at.start == 0);
        EXPECT_EQ(after.text.isEmpty(), at.end == length);
      }
    }
  }
}

TEST_F(MainWindowTest, TheDateBoxesAnswerAtTheEndOfTheirText) {
  for (QLineEdit* edit : {ui().edBirthDateYour, ui().edBirthDateTheir}) {
    SCOPED_TRACE(edit->objectName().toStdString());
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(edit)->textInterface();
    ASSERT_NE(text, nullptr);
    edit->setText("14/03/1990");
    int start = 0;
    int end = 0;
    // -2 is the caret, which setText leaves at the end.
    EXPECT_EQ(text->textAtOffset(-2, QAccessible::WordBoundary, &start, &end), "1990");
    EXPECT_EQ(std::pair(start, end), std::pair(6, 10));
    EXPECT_EQ(text->textAtOffset(10, QAccessible::SentenceBoundary, &start, &end), "14/03/1990");
    EXPECT_EQ(text->characterCount(), 10);
    // The whole text is one run of the same (no) attributes.
    EXPECT_EQ(text->attributes(4, &start, &end), "");
    EXPECT_EQ(std::pair(start, end), std::pair(0, 10));
    // A character's place is inside the box on screen.
    const QRect first = text->characterRect(0);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_TRUE(QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(first));
    EXPECT_EQ(text->offsetAtPoint(first.center()), 0);
    // Text put in by a screen reader keeps the length limit.
    QAccessible::queryAccessibleInterface(edit)->editableTextInterface()->insertText(
        5, QString(2000, QLatin1Char('0')));
    EXPECT_EQ(edit->text().size(), 1000);
  }
}

// Names say what is seen; the role says what kind of thing it is.
TEST_F(MainWindowTest, AccessibleNamesAreTheVisibleTextsAndRolesCarryTheRest) {
  const struct {
    QWidget* widget;
    const char* name;
    QAccessible::Role role;
    const char* description;
  } rows[] = {
      {ui().stTitle, "Biorhythm charts.", QAccessible::Heading, ""},
      {ui().imCharts, "Biorhythm chart", QAccessible::Graphic, ""},
      {ui().Label1, "Your birth date", QAccessible::StaticText, ""},
      {ui().edBirthDateYour, "Your birth date", QAccessible::EditableText, ""},
      {ui().Label2, "Their birthdate", QAccessible::StaticText, ""},
      {ui().edBirthDateTheir, "Their birthdate", QAccessible::EditableText, ""},
      {ui().Label8, "Charts:", QAccessible::Heading, ""},
      {ui().rbBiorhythmYour, "Your biorhythm", QAccessible::RadioButton, "Charts, 1 of 5"},
      {ui().rbBiorhythmTheir, "Their biorhythm", QAccessible::RadioButton, "Charts, 2 of 5"},
      {ui().rbPhysical, "Physical cycles", QAccessible::RadioButton, "Charts, 3 of 5"},
      {ui().rbIntellectual, "Intellectual cycles", QAccessible::RadioButton, "Charts, 4 of 5"},
      {ui().rbEmotional, "Emotional cycles", QAccessible::RadioButton, "Charts, 5 of 5"},
      {ui().btCalculate, "Calculate", QAccessible::Button, ""},
      {ui().Label3, "Partner compatibility (in %):", QAccessible::Heading, ""},
      {ui().Label4, "Physical", QAccessible::StaticText, ""},
      {ui().Label5, "Intellectual", QAccessible::StaticText, ""},
      {ui().Label6, "Emotional", QAccessible::StaticText, ""},
      {ui().Label7, "Average", QAccessible::StaticText, ""},
      {ui().shAverage, "Average compatibility bar", QAccessible::ProgressBar, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.widget->objectName().toStdString());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(row.widget);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), row.name);
    EXPECT_EQ(iface->role(), row.role);
    EXPECT_EQ(iface->text(QAccessible::Description), row.description);
  }
  // Each box is labelled by the caption above it.
  const auto labels =
      QAccessible::queryAccessibleInterface(ui().edBirthDateTheir)->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels[0].first->object(), ui().Label2);
}

// The events that announce these reach a screen reader only through a
// platform bridge; the test over AT-SPI listens for them.
QString Text(QWidget* widget, QAccessible::Text which) {
  return QAccessible::queryAccessibleInterface(widget)->text(which);
}

TEST_F(MainWindowTest, ACompletedRunIsReadable) {
  Type(ui().edBirthDateYour, "01/01/1990");
  Type(ui().edBirthDateTheir, "02/01/1990");
  QTest::keyClick(ui().edBirthDateTheir, Qt::Key_Tab);
  QTest::keyClick(ui().rbBiorhythmYour, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), ui().btCalculate);
  QTest::keyClick(ui().btCalculate, Qt::Key_Space);
  ASSERT_TRUE(dialogs_.shown.empty());
  // The focus stays on the button, which carries the result; a notification
  // that appears with it makes a screen reader speak it.
  EXPECT_EQ(QApplication::focusWidget(), ui().btCalculate);
  const QString summary =
      "Biorhythm chart from August to October 2025: Your cycles. Partner compatibility: "
      "Physical 99%, Intellectual 100%, Emotional 99%, Average 99%.";
  EXPECT_EQ(Text(ui().btCalculate, QAccessible::Description), summary);
  const auto notifications = window_->findChildren<Announcer*>();
  ASSERT_EQ(notifications.size(), 1);
  QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(notifications[0]);
  EXPECT_EQ(notification->role(), QAccessible::Notification);
  EXPECT_EQ(notification->text(QAccessible::Name), summary);
  EXPECT_TRUE(notifications[0]->isVisible());
  // Nothing of it is seen: it paints nothing on one pixel and takes no input.
  EXPECT_EQ(notifications[0]->size(), QSize(1, 1));
  EXPECT_TRUE(notifications[0]->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_EQ(notifications[0]->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(Text(ui().stTitle, QAccessible::Name),
            "Biorhythm chart from August to October 2025: Your cycles.");
  const QString chart =
      "Your physical, intellectual and emotional cycles in August, September and October 2025; "
      "today, 15 August 2025, is marked by a vertical line.";
  EXPECT_EQ(Text(ui().imCharts, QAccessible::Description), chart);
  QAccessibleInterface* image = QAccessible::queryAccessibleInterface(ui().imCharts);
  ASSERT_NE(image->imageInterface(), nullptr);
  EXPECT_EQ(image->imageInterface()->imageDescription(), chart);
  EXPECT_EQ(image->imageInterface()->imageSize(), QSize(800, 350));
  const std::pair<oscivant::ShapeBox*, int> bars[] = {{ui().shPhysical, 99},
                                                      {ui().shIntellectual, 100},
                                                      {ui().shEmotional, 99},
                                                      {ui().shAverage, 99}};
  for (const auto& [bar, value] : bars) {
    SCOPED_TRACE(bar->objectName().toStdString());
    QAccessibleValueInterface* meter = QAccessible::queryAccessibleInterface(bar)->valueInterface();
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->currentValue().toInt(), value);
    EXPECT_EQ(meter->minimumValue().toInt(), 0);
    EXPECT_EQ(meter->maximumValue().toInt(), 100);
  }
  // The frames behind the bars carry no figure.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(ui().Shape1)->valueInterface(), nullptr);
}

TEST_F(MainWindowTest, ARefusedRunDescribesNoResult) {
  ClickCalculate();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(Text(ui().btCalculate, QAccessible::Description), "");
  EXPECT_EQ(Text(ui().imCharts, QAccessible::Description), "");
}

TEST_F(MainWindowTest, F10EntersTheMenuBarAndEscapeGoesBack) {
  ui().edBirthDateTheir->setFocus();
  QTest::keyClick(ui().edBirthDateTheir, Qt::Key_F10);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), ui().mMenu);
  EXPECT_EQ(ui().mMenu->activeAction(), ui().mBiorhythm->menuAction());
  // Only the title is marked; no menu opens yet, and the box keeps its text.
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(ui().edBirthDateTheir->text(), "dd/mm/yyyy");
  QTest::keyClick(ui().mMenu, Qt::Key_Right);
  EXPECT_EQ(ui().mMenu->activeAction(), ui().mHelp->menuAction());
  QTest::keyClick(ui().mMenu, Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), ui().edBirthDateTheir);
  EXPECT_EQ(ui().mMenu->activeAction(), nullptr);
  // Down opens the marked menu, as with Alt.
  QTest::keyClick(ui().edBirthDateTheir, Qt::Key_F10);
  QCoreApplication::processEvents();
  QTest::keyClick(ui().mMenu, Qt::Key_Down);
  EXPECT_EQ(QApplication::activePopupWidget(), ui().mBiorhythm);
  ui().mBiorhythm->close();
}

}  // namespace
}  // namespace oscivant::tests
