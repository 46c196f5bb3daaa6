/*
 * Answers assistive technology's questions about the window's widgets. InstallAccessibleInterfaces
 * registers one factory with Qt; when an interface is wanted, the factory picks a wrapper by class
 * name, object name, label property or meter mark, and returns null to leave the widget to others.
 * The wrappers keep no state and read their widget at each call. For a line edit, requests for the
 * text before, at or after an offset go through Item to TextItem, which cuts the string at the
 * offsets ItemBounds finds. Spoken messages go another way: Announcer puts the message in its own
 * accessible name and reappears.
 */
#include "app/accessibility.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QTextBoundaryFinder>
#include <QValidator>

#include "app/shape_box.h"
#include "chart/qt_text.h"
#include "output/report_words.h"

namespace oscivant {
namespace {

// The offsets that separate items of one kind, from 0 to the length.
QList<int> ItemBounds(const QString& text, QAccessible::TextBoundaryType boundary) {
  // Neighbouring entries enclose one item, so n entries mean n - 1 items. An empty text leaves
  // just the 0 and therefore has no items.
  QList<int> bounds{0};
  QTextBoundaryFinder::BoundaryType kind = QTextBoundaryFinder::Grapheme;
  switch (boundary) {
    case QAccessible::CharBoundary:
      break;
    case QAccessible::WordBoundary:
      kind = QTextBoundaryFinder::Word;
      break;
    case QAccessible::SentenceBoundary:
      kind = QTextBoundaryFinder::Sentence;
      break;
    default:
      // A single line: one item.
      if (!text.isEmpty()) bounds.push_back(static_cast<int>(text.size()));
      return bounds;
  }
  QTextBoundaryFinder finder(kind, text);
  // toNextBoundary() gives -1 past the end; stopping at the end itself is
  // what Qt's own walk misses.
  for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size();
       at = finder.toNextBoundary()) {
    // The finder also stops between two blanks or punctuation marks, where no word starts or ends.
    // Skipping those stops keeps such runs whole: "a, b" gives 0, 1, 3, 4, so ", " is one item.
    const bool itemEdge = finder.boundaryReasons() &
                          (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
    if (kind == QTextBoundaryFinder::Grapheme || itemEdge) bounds.push_back(static_cast<int>(at));
  }
  // The loop stops short of the length, so it is added once, here: "abc" by characters gives 0, 1,
  // 2, 3.
  if (!text.isEmpty()) bounds.push_back(static_cast<int>(text.size()));
  return bounds;
}

// Builds on the plain widget interface and supplies both text interfaces itself. Offsets count
// QString's 16-bit units, the same unit QLineEdit uses for its cursor and selection, so they pass
// through unconverted.
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
 public:
  explicit LineEditAccessible(QLineEdit* edit)
      : QAccessibleWidget(edit, QAccessible::EditableText) {
    // Objects connected to these signals are reported as controlled by the edit.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
  }

  // The caller gets a bare void*, so each cast must name the exact base: with several bases, their
  // parts of the object lie at different addresses.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) {
      if (Readable()) return Edit()->text();
      // A masked edit gives its mask characters, as on screen. With NoEcho even the number of
      // characters stays hidden here, so the value is empty.
      if (Edit()->echoMode() != QLineEdit::NoEcho) return Edit()->displayText();
      return QString();
    }
    return QAccessibleWidget::text(t);
  }
  // Only the value goes into the edit; names and descriptions are left to the base class.
  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, text);
      return;
    }
    QString newText = text;
    int position = 0;
    // The validator may change the text it is given, so it works on a copy and its version is the
    // one set. Anything short of Acceptable, Intermediate included, leaves the edit as it was.
    if (Edit()->validator() &&
        Edit()->validator()->validate(newText, position) != QValidator::Acceptable) {
      return;
    }
    Edit()->setText(newText);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (Edit()->isReadOnly()) {
      state.readOnly = true;
    } else {
      state.editable = true;
    }
    if (Edit()->echoMode() != QLineEdit::Normal) state.passwordEdit = true;
    state.selectableText = true;
    return state;
  }

  // Text interface.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    // The caller keeps the 0, 0 just written when nothing is selected or the index is not 0; a
    // line edit has at most one selection.
    if (selectionIndex != 0 || !Edit()->hasSelectedText()) return;
    *startOffset = Edit()->selectionStart();
    *endOffset = *startOffset + Edit()->selectionLength();
  }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  // With room for one selection only, adding one replaces the one there is.
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) Edit()->deselect();
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    // QLineEdit wants a start and a length: offsets 2 to 5 become start 2, length 3.
    if (selectionIndex == 0) Edit()->setSelection(startOffset, endOffset - startOffset);
  }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
  QString text(int startOffset, int endOffset) const override {
    // Reversed offsets are stopped here because mid() takes a negative length as "up to the end of
    // the text".
    if (!Readable() || startOffset > endOffset) return QString();
    return Edit()->text().mid(startOffset, endOffset - startOffset);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                           int* endOffset) const override {
    return Item(offset, boundary, TextItemPlace::Before, startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                          int* endOffset) const override {
    return Item(offset, boundary, TextItemPlace::After, startOffset, endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                       int* endOffset) const override {
    return Item(offset, boundary, TextItemPlace::At, startOffset, endOffset);
  }
  int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
  QRect characterRect(int offset) const override {
    const QString all = Edit()->text();
    if (!Readable() || offset < 0 || offset >= all.size()) return QRect();
    // From the caret, which knows the scrolling and the alignment.
    const QFontMetrics metrics(Edit()->font());
    const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The caret's x less the width of the text before it is where the text begins; the width
    // before the offset is then added. With the caret at x 50 after 30 pixels of text, a character
    // 10 pixels in starts at 50 - 30 + 10 = 20 + 10 = 30.
    const int left = caret.x() - metrics.horizontalAdvance(all.left(Edit()->cursorPosition())) +
                     metrics.horizontalAdvance(all.left(offset));
    QRect r(left, caret.y(), metrics.horizontalAdvance(all.mid(offset, 1)), caret.height());
    r.moveTo(Edit()->mapToGlobal(r.topLeft()));
    return r;
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    // The end is brought into view first and the start last, so the start is in view if both do
    // not fit. The caret stays at startIndex.
    Edit()->setCursorPosition(endIndex);
    Edit()->setCursorPosition(startIndex);
  }
  // One run without attributes: the whole text. (An empty run at each offset,
  // as Qt reports it, makes a screen reader drop the last character.)
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
  }

  // Editable text interface; setText keeps the box's length limit.
  void deleteText(int startOffset, int endOffset) override {
    // Changes a copy and sets the whole text again, as the next two methods do. QLineEdit then
    // drops the selection and undo history and puts the caret at the end.
    Edit()->setText(Edit()->text().remove(startOffset, endOffset - startOffset));
  }
  void insertText(int offset, const QString& text) override {
    Edit()->setText(Edit()->text().insert(offset, text));
  }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
  }

 private:
  // The constructor accepts nothing but a QLineEdit, which is what makes this cast valid.
  QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
  // A password's characters are not handed out.
  bool Readable() const { return Edit()->echoMode() == QLineEdit::Normal; }

  QString Item(int offset, QAccessible::TextBoundaryType boundary, TextItemPlace place,
               int* startOffset, int* endOffset) const {
    if (!Readable()) {
      *startOffset = *endOffset = -1;
      return QString();
    }
    // -2 means the caret, which only the widget knows, so it is resolved here; -1, the end of the
    // text, is left to TextItem.
    if (offset == -2) offset = cursorPosition();
    return TextItem(Edit()->text(), offset, boundary, place, startOffset, endOffset);
  }
};

// A label that heads a part of the window.
class HeadingAccessible final : public QAccessibleWidget {
 public:
  explicit HeadingAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Heading) {}

  QString text(QAccessible::Text t) const override {
    // An accessible name set on the label takes precedence over its text.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return static_cast<QLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(t);
  }
};

// A picture, described in words.
class ImageAccessible final : public QAccessibleWidget, public QAccessibleImageInterface {
 public:
  explicit ImageAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Graphic) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ImageInterface) return static_cast<QAccessibleImageInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString imageDescription() const override { return widget()->accessibleDescription(); }
  QSize imageSize() const override { return widget()->size(); }
  QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }
};

// A bar whose length shows a figure from 0 to 100.
class MeterAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit MeterAccessible(ShapeBox* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    // The value in words, with the percentage worded by ShownPercent; currentValue gives the bare
    // number on the scale of 0 to 100.
    if (t == QAccessible::Value) return ToQString(output::ShownPercent(Bar()->value()));
    return QAccessibleWidget::text(t);
  }
  QVariant currentValue() const override { return Bar()->value(); }
  void setCurrentValue(const QVariant&) override {}  // shown, not set
  QVariant maximumValue() const override { return 100; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  ShapeBox* Bar() const { return static_cast<ShapeBox*>(widget()); }
};

// Adds nothing but the role; the words to speak are the widget's accessible name, which Announce
// sets.
class NotificationAccessible final : public QAccessibleWidget {
 public:
  explicit NotificationAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::Notification) {}
};

// Qt calls this with the object's class name and then those of its base classes until an interface
// is returned, so className may name a base. Qt keeps and later deletes the interface it gets.
QAccessibleInterface* WindowInterfaces(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  if (className == QLatin1String("QLineEdit")) {
    // A spin box's own line edit has no interface of its own (as in Qt).
    if (object->objectName() == QLatin1String("qt_spinbox_lineedit")) return nullptr;
    return new LineEditAccessible(static_cast<QLineEdit*>(object));
  }
  // An unset property reads as false, so an unmarked label falls through to null. A label with
  // both marks becomes a heading, since that test comes first.
  if (className == QLatin1String("QLabel") && object->property(kHeadingProperty).toBool()) {
    return new HeadingAccessible(static_cast<QLabel*>(object));
  }
  if (className == QLatin1String("QLabel") && object->property(kImageProperty).toBool()) {
    return new ImageAccessible(static_cast<QLabel*>(object));
  }
  if (className == QLatin1String("oscivant::Announcer")) {
    return new NotificationAccessible(static_cast<QWidget*>(object));
  }
  // Qt remembers an object's interface, so a box must be marked as a meter before its interface is
  // first asked for.
  if (className == QLatin1String("oscivant::ShapeBox") && static_cast<ShapeBox*>(object)->meter()) {
    return new MeterAccessible(static_cast<ShapeBox*>(object));
  }
  return nullptr;
}

}  // namespace

// In "one two" the word bounds are 0, 3, 4, 7. Offset 3 belongs to the blank (3 to 4), with "one"
// before it and "two" after it.
QString TextItem(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                 TextItemPlace place, int* startOffset, int* endOffset) {
  const int length = static_cast<int>(text.size());
  if (offset == -1) offset = length;
  if (offset < 0 || offset > length) {
    *startOffset = *endOffset = -1;
    return QString();
  }
  const QList<int> bounds = ItemBounds(text, boundary);
  const int items = static_cast<int>(bounds.size()) - 1;
  // The item that holds the offset; at the end, the last one, except that
  // no character follows the end.
  int at = 0;
  while (at < items && bounds[at + 1] <= offset) ++at;
  // At offset 7 of "one two" the loop ends past the last item, so this steps back to "two".
  // Characters take no step back: there At gives nothing and Before gives the last character.
  if (at == items && boundary != QAccessible::CharBoundary && items > 0) at = items - 1;
  const int wanted = place == TextItemPlace::Before  ? at - 1
                     : place == TextItemPlace::After ? at + 1
                                                     : at;
  // Reached before the first item, after the last one and for an empty text.
  if (wanted < 0 || wanted >= items) {
    *startOffset = *endOffset = offset;
    return QString();
  }
  *startOffset = bounds[wanted];
  *endOffset = bounds[wanted + 1];
  return text.mid(*startOffset, *endOffset - *startOffset);
}

// Starts hidden, so that the first message is already an appearance. Clicks pass through the pixel
// and Tab skips it.
Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  hide();
}

// Hiding first makes each message a new appearance, even the same one twice. The name must be set
// before show(), because it is what gets spoken when the widget appears.
void Announcer::Announce(const QString& message) {
  hide();
  setAccessibleName(message);
  show();
}

void InstallAccessibleInterfaces() {
  // A static local is initialised once, so further calls, as from a second window, do not register
  // the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(&WindowInterfaces);
    return true;
  }();
  (void)installed;
}

}  // namespace oscivant
