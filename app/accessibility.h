// What screen readers get from the window beyond Qt's own accessible
// interfaces: line edits that answer every text request, headings, and the
// compatibility bars as values.
#pragma once

#include <QAccessible>
#include <QWidget>

namespace oscivant {

// A label with this dynamic property set to true is reported as a heading.
inline constexpr char kHeadingProperty[] = "accessibleHeading";
// A label with this one set to true is an image, with or without its picture
// yet.
inline constexpr char kImageProperty[] = "accessibleImage";

// Installs the interfaces below, once per process; call before any
// accessible interface of a widget has been asked for.
// - QLineEdit: Qt 6.4's own interface loops for ever when asked for the word
//   (or sentence) at the end of the text, as a screen reader does when the
//   caret reaches the end; this one answers every offset itself.
// - QLabel with kHeadingProperty: the role Heading, the name its text.
// - QLabel with kImageProperty: the role Graphic from the start (Qt gives a
//   label without a picture the role of a text), its description as the
//   image's.
// - ShapeBox marked as a meter: a progress bar whose value is its figure.
void InstallAccessibleInterfaces();

// Speaks a message through a screen reader, and shows nothing: an empty,
// transparent 1 x 1 pixel widget with the role Notification that is shown
// with the message as its name. Qt 6.4 hands a changed name or description
// to AT-SPI as the object instead of the text, and the screen reader then
// says nothing; a notification that appears is spoken whatever has the focus.
class Announcer final : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);
  void Announce(const QString& message);
};

// One item of a single-line text around an offset, as a screen reader asks
// for it: the item that holds the offset, the one before or the one after.
// Characters are graphemes; words and sentences follow Unicode's boundaries
// (runs of blanks or punctuation are items of their own); lines, paragraphs
// and no boundary are the whole text. At the end of the text the word,
// sentence or line that ends there is the one "at" it; there is no character
// there. An offset outside 0..length gives -1, -1; no item gives an empty
// text at the offset.
enum class TextItemPlace { Before, At, After };
QString TextItem(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                 TextItemPlace place, int* startOffset, int* endOffset);

}  // namespace oscivant
