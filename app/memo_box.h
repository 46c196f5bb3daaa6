// The disclaimer's read-only text box. Its font (pixel height and families in
// order of preference, any serif last) comes as properties of the layout, so
// it is in place before the text is set and the text is laid out once. The
// text starts kDisclaimerClearance pixels higher than Qt's margin would put
// it, so the last of its lines stands clear of the lower frame.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace oscivant {

// Blank pixel rows the disclaimer's last line keeps above the lower frame.
inline constexpr int kDisclaimerClearance = 2;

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
