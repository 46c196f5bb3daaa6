// Where the disclaimer's text ends in the memo, read off the memo's pixels
// as drawn: the blank rows between its lowest ink and the lower frame.
#pragma once

#include <QImage>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace oscivant::tests {

// Rows of the memo's own background colour between the lowest pixel of
// another colour inside the frame and the frame's lower edge; -1 when
// nothing is drawn there.
inline int BlankRowsBelowText(QPlainTextEdit& memo) {
  const QImage shot = memo.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb base = memo.palette().color(QPalette::Base).rgb();
  const int frame = memo.frameWidth();
  const int bottom = shot.height() - frame;  // the first row of the lower frame
  for (int y = bottom - 1; y >= frame; --y) {
    for (int x = frame; x < shot.width() - frame; ++x) {
      if (shot.pixel(x, y) != base) return bottom - 1 - y;
    }
  }
  return -1;
}

}  // namespace oscivant::tests
