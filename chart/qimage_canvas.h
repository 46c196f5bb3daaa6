// ChartCanvas on a QImage: aliased, solid pen and brush, the default UI font.
#pragma once

#include <QImage>

#include "chart/chart_canvas.h"

namespace oscivant {

class QImageCanvas final : public ChartCanvas {
 public:
  // A new surface: pen width 1, black pen, white fill, pixels white.
  QImageCanvas(std::int32_t width, std::int32_t height);

  const QImage& Image() const { return image_; }

  void SetPenWidth(std::int32_t width) override { penWidth_ = width; }
  void SetPenColor(Color color) override { penColor_ = color; }
  void SetFillColor(Color color) override { fillColor_ = color; }
  void SetFontColor(Color color) override { fontColor_ = color; }
  void DrawRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void MovePenTo(std::int32_t x, std::int32_t y) override;
  void DrawLineTo(std::int32_t x, std::int32_t y) override;
  void DrawTextAt(std::int32_t x, std::int32_t y, std::string_view text) override;

 private:
  QImage image_;
  std::int32_t penWidth_ = 1;
  Color penColor_ = kBlack;
  Color fillColor_ = kWhite;
  Color fontColor_ = kBlack;
  std::int32_t penX_ = 0;
  std::int32_t penY_ = 0;
};

}  // namespace oscivant
