#include "output/chart_words.h"

#include "i18n/translation.h"
#include "output/date_words.h"

namespace oscivant::output {

TitleWords ChartTitleWords() {
  TitleWords words;
  // Translators: the chart's title, e.g. "Biorhythm chart from August to
  // October 2025"; %1 and %2 are months (the forms after "from" and "to"),
  // %3 the year. One line above the chart, about 90 characters at most.
  words.withinYear = Tr("chart title", "Biorhythm chart from %1 to %2 %3");
  // Translators: the same across a new year, e.g. "from November 2025 to
  // January 2026": %1 month, %2 its year, %3 month, %4 its year.
  words.acrossYears = Tr("chart title", "Biorhythm chart from %1 %2 to %3 %4");
  // Translators: %1 is the range above ("Biorhythm chart from ... 2025").
  words.yourCycles = Tr("chart title", "%1: Your cycles.");
  // Translators: %1 is the range above; "their" is the partner's.
  words.theirCycles = Tr("chart title", "%1: Their cycles.");
  // Translators: %1 is the range above; one cycle of both persons.
  words.oneCycle = {{Tr("chart title", "%1: Physical cycle."),
                     Tr("chart title", "%1: Intellectual cycle."),
                     Tr("chart title", "%1: Emotional cycle.")}};
  // Translators: a month in the chart's title after "from" (the title's %1);
  // "Mai" is the fifth month, May.
  words.monthsAfterFrom = {{
      Tr("month after from", "January"),
      Tr("month after from", "February"),
      Tr("month after from", "March"),
      Tr("month after from", "April"),
      Tr("month after from", "Mai"),
      Tr("month after from", "June"),
      Tr("month after from", "July"),
      Tr("month after from", "August"),
      Tr("month after from", "September"),
      Tr("month after from", "October"),
      Tr("month after from", "November"),
      Tr("month after from", "December"),
  }};
  // Translators: a month in the chart's title after "to" (the title's %2).
  words.monthsAfterTo = {{
      Tr("month after to", "January"),
      Tr("month after to", "February"),
      Tr("month after to", "March"),
      Tr("month after to", "April"),
      Tr("month after to", "Mai"),
      Tr("month after to", "June"),
      Tr("month after to", "July"),
      Tr("month after to", "August"),
      Tr("month after to", "September"),
      Tr("month after to", "October"),
      Tr("month after to", "November"),
      Tr("month after to", "December"),
  }};
  return words;
}

LegendWords ChartLegendWords() {
  LegendWords words;
  // Translators: the legend under the chart, before the three cycles' names
  // in their colours. Legend texts shrink to fit the chart's width; short is
  // better.
  words.cyclesCaption = Tr("legend", "Cycles: ");
  // Translators: the legend of a one-cycle chart, before "You" and "Them".
  words.cycleCaption = Tr("legend", "Cycle: ");
  words.cycles = {
      {Tr("legend", "Physical"), Tr("legend", "Intellectual"), Tr("legend", "Emotional")}};
  // Translators: the persons whose curves a one-cycle chart shows: the user
  // and the partner.
  words.persons = {{Tr("legend", "You"), Tr("legend", "Them")}};
  return words;
}

DescriptionWords ChartDescriptionWords() {
  DescriptionWords words;
  // Translators: what the chart shows, read by screen readers. %1 is the
  // three months ("August, September and October 2025"), %2 today's date
  // ("15 August 2025").
  words.yourCycles = Tr("chart description",
                        "Your physical, intellectual and emotional cycles in %1; today, %2, is "
                        "marked by a vertical line.");
  // Translators: as above, for the partner's chart.
  words.theirCycles = Tr("chart description",
                         "Their physical, intellectual and emotional cycles in %1; today, %2, is "
                         "marked by a vertical line.");
  // Translators: as above, one cycle of both persons.
  words.oneCycle = {{
      Tr("chart description",
         "Your and their physical cycles in %1; today, %2, is marked by a vertical line."),
      Tr("chart description",
         "Your and their intellectual cycles in %1; today, %2, is marked by a vertical line."),
      Tr("chart description",
         "Your and their emotional cycles in %1; today, %2, is marked by a vertical line."),
  }};
  // Translators: as above, when the day marked is one the user chose
  // instead of today (the chart's menu, Chart day…).
  words.chosenYourCycles = Tr("chart description",
                              "Your physical, intellectual and emotional cycles in %1; the chosen "
                              "day, %2, is marked by a vertical line.");
  words.chosenTheirCycles = Tr("chart description",
                               "Their physical, intellectual and emotional cycles in %1; the "
                               "chosen day, %2, is marked by a vertical line.");
  words.chosenOneCycle = {{
      Tr("chart description",
         "Your and their physical cycles in %1; the chosen day, %2, is marked by a vertical line."),
      Tr("chart description",
         "Your and their intellectual cycles in %1; the chosen day, %2, is marked by a vertical "
         "line."),
      Tr("chart description",
         "Your and their emotional cycles in %1; the chosen day, %2, is marked by a vertical "
         "line."),
  }};
  // Translators: the chart's three months %1, %2, %3 of the year %4.
  words.monthsWithinYear = Tr("chart description", "%1, %2 and %3 %4");
  // Translators: the three months when the year changes after the first:
  // "December 2025, January and February 2026" (%1 %2, %3 and %4 %5).
  words.monthsAfterFirst = Tr("chart description", "%1 %2, %3 and %4 %5");
  // Translators: when it changes after the second: "November, December 2025
  // and January 2026" (%1, %2 %3 and %4 %5).
  words.monthsAfterSecond = Tr("chart description", "%1, %2 %3 and %4 %5");
  // Translators: a month in the chart description's list of months;
  // "Mai" is the fifth month, May.
  words.listMonths = {{
      Tr("month in the chart description", "January"),
      Tr("month in the chart description", "February"),
      Tr("month in the chart description", "March"),
      Tr("month in the chart description", "April"),
      Tr("month in the chart description", "Mai"),
      Tr("month in the chart description", "June"),
      Tr("month in the chart description", "July"),
      Tr("month in the chart description", "August"),
      Tr("month in the chart description", "September"),
      Tr("month in the chart description", "October"),
      Tr("month in the chart description", "November"),
      Tr("month in the chart description", "December"),
  }};
  words.dates = ShownDateWords();
  // Translators: the result read by screen readers: %1 the chart's title,
  // %2 the four figures ("Physical 99%, Intellectual 100%, ...").
  words.summary = Tr("result summary", "%1 Partner compatibility: %2.");
  // Translators: one figure of the result: %1 its name, %2 its percentage.
  words.figure = Tr("result summary", "%1 %2");
  // Translators: between two figures of the result.
  words.figureSeparator = Tr("result summary", ", ");
  words.figureNames = {Tr("result summary", "Physical"), Tr("result summary", "Intellectual"),
                       Tr("result summary", "Emotional"), Tr("result summary", "Average")};
  return words;
}

DayReadingWords ChartDayWords() {
  DayReadingWords words;
  // Translators: one day of the chart, as the tooltip shows it and a screen
  // reader says it. %1 is the date in the language's long form ("Friday,
  // 15 August 2025"), %2 the values of the curves joined by the separator.
  words.day = Tr("chart day", "%1. %2.");
  // Translators: one curve's value on that day: %1 the person (You or
  // Them), %2 the cycle, %3 the percentage, as +52%.
  words.curve = Tr("chart day", "%1, %2: %3");
  // Translators: as above, on a critical day of that cycle.
  words.criticalCurve = Tr("chart day", "%1, %2: %3, critical day");
  // Translators: between two curves' values.
  words.separator = Tr("chart day", "; ");
  // Translators: a percentage; %1 the number with its sign, as +52 or −28.
  words.percent = Tr("chart day", "%1%");
  const LegendWords legend = ChartLegendWords();
  words.persons = legend.persons;
  words.cycles = legend.cycles;
  return words;
}

}  // namespace oscivant::output
