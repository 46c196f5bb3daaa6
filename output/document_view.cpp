/*
 * Feeds a calculation from fixed inputs and gathers what it shows: captions and bar widths are
 * stored as they arrive, while the curves and the look stay with the chart stages until the
 * results are asked for.
 */
#include "output/document_view.h"

#include "output/report_words.h"

namespace oscivant::output {

ChartInputs InputsOf(const CalculationRun& run) {
  // Outside OneCycle the cycle is set to 1, whatever the run holds; the look keeps its default.
  return {run.TextYour,
          run.TextTheir,
          run.Mode,
          run.Mode == ChartMode::OneCycle ? run.Cycle : 1,
          {run.TodayYear, run.TodayMonth, run.TodayDay}};
}

DocumentView::DocumentView(const ChartInputs& inputs, std::vector<ChartCanvas*> canvases,
                           LegendLayout legend)
    : you_(inputs.you),
      them_(inputs.them),
      mode_(inputs.mode),
      cycle_(inputs.cycle),
      stages_(std::move(canvases), std::move(legend), inputs.look) {}

std::string DocumentView::BirthDateText(Person person) const {
  return person == Person::You ? you_ : them_;
}

void DocumentView::ShowPercentLabel(CompatibilityItem item, std::int32_t percent) {
  results_.captions[SlotOf(item)] = ShownPercent(percent);
}

void DocumentView::ShowBar(CompatibilityItem item, std::int32_t width) {
  results_.barWidths[SlotOf(item)] = width;
}

ChartResults DocumentView::Results() const {
  // Works on a copy, so the curves and look are those of the moment of the call.
  ChartResults results = results_;
  results.curves = stages_.Curves();
  results.look = stages_.Look();
  return results;
}

}  // namespace oscivant::output
