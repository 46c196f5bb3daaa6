// A stand-in window for the Calculate command that draws on a real QImage
// canvas: two fixed birth-date texts and a chart mode, nothing on screen.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "calc/calculate.h"
#include "chart/chart_drawing.h"
#include "chart/qimage_canvas.h"

namespace oscivant::tests {

class PictureView final : public CalculateView {
 public:
  // cycle is read only in OneCycle mode, as the window's SelectedCycle.
  PictureView(std::string you, std::string them, ChartMode mode, std::uint32_t cycle)
      : you_(std::move(you)), them_(std::move(them)), mode_(mode), cycle_(cycle) {}

  std::string BirthDateText(Person person) const override {
    return person == Person::You ? you_ : them_;
  }
  void FocusBirthDate(Person) override {}
  void ShowErrorDialog(std::string_view, std::string_view) override { ++refusals; }
  bool BiorhythmYourChecked() const override { return mode_ == ChartMode::YourCycles; }
  bool BiorhythmTheirChecked() const override { return mode_ == ChartMode::TheirCycles; }
  std::uint32_t SelectedCycle() const override { return cycle_; }
  std::int32_t ChartWidth() const override { return kChartSize.width; }
  std::int32_t ChartHeight() const override { return kChartSize.height; }
  void SetTitle(std::string_view text) override { title = text; }
  ChartStages& Chart() override { return stages_; }
  void ShowPercentLabel(CompatibilityItem, std::int32_t) override {}
  void ShowBar(CompatibilityItem, std::int32_t) override {}

  const QImage& Image() const { return canvas_.Image(); }

  int refusals = 0;
  std::string title;

 private:
  std::string you_;
  std::string them_;
  ChartMode mode_;
  std::uint32_t cycle_;
  QImageCanvas canvas_{kChartSize.width, kChartSize.height};
  CanvasChartStages stages_{canvas_};
};

}  // namespace oscivant::tests
