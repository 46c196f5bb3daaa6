// The disclaimer's read-only text box. Its font (pixel height and families in
// order of preference, any serif last) comes as properties of the layout, so
// it is in place before the text is set and the text is laid out once.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace oscivant {

class MemoBox : public QPlainTextEdit {
  Q_OBJECT
  Q_PROPERTY(int pixelHeight READ pixelHeight WRITE setPixelHeight)
  Q_PROPERTY(QStringList fontFamilies READ fontFamilies WRITE setFontFamilies)

 public:
  explicit MemoBox(QWidget* parent = nullptr);

  int pixelHeight() const;
  void setPixelHeight(int pixels);
  // The families as the layout gives them; the font holds those installed.
  QStringList fontFamilies() const;
  void setFontFamilies(const QStringList& families);

 private:
  QStringList families_;
};

}  // namespace oscivant
