/*
 * Keeps what the Calculate command shows, one caption and one bar width per compatibility item,
 * and hands it back later; birth dates come from the options.
 */
#include "cli/cli_view.h"

namespace oscivant::cli {

CliView::CliView(const Options& options, std::vector<ChartCanvas*> canvases)
    : you_(options.you), them_(options.them), chart_(options.chart), stages_(std::move(canvases)) {}

std::string CliView::BirthDateText(Person person) const {
  return person == Person::You ? you_ : them_;
}

void CliView::ShowPercentLabel(CompatibilityItem item, std::string_view caption) {
  // Copied into a string, so the caller's text need not outlive the call.
  captions_[SlotOf(item)] = caption;
}

void CliView::ShowBar(CompatibilityItem item, std::int32_t width) { widths_[SlotOf(item)] = width; }

const std::string& CliView::Caption(CompatibilityItem item) const {
  return captions_[SlotOf(item)];
}

std::int32_t CliView::BarWidth(CompatibilityItem item) const { return widths_[SlotOf(item)]; }

}  // namespace oscivant::cli
