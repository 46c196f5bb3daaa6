#include "output/date_words.h"

#include "i18n/translation.h"

namespace oscivant::output {

DateWords ShownDateWords() {
  DateWords words;
  // Translators: a date written out, as a person reads it in a sentence:
  // %1 the day's number (the entry below on the first of a month), %2 the
  // month in the form a date takes (the "month in a date" entries: the
  // genitive in Polish and Russian, 8月 in Chinese), %3 the year, e.g.
  // "15. August 1990", "15 de agosto de 1990", "1990年8月15日". Add the
  // language's own marks around them ("г." in Russian).
  words.date = Tr("date", "%1 %2 %3");
  // Translators: the day's number %1 of a date on the first of a month,
  // where the language writes it apart (French "1er", Italian and
  // Brazilian Portuguese "1º"); else "1".
  words.firstDay = Tr("date", "1");
  // Translators: a month in a written-out date (%2 of the date above), in
  // the case the day's number takes before it; "Mai" is the fifth month, May.
  words.months = {{
      Tr("month in a date", "January"),
      Tr("month in a date", "February"),
      Tr("month in a date", "March"),
      Tr("month in a date", "April"),
      Tr("month in a date", "Mai"),
      Tr("month in a date", "June"),
      Tr("month in a date", "July"),
      Tr("month in a date", "August"),
      Tr("month in a date", "September"),
      Tr("month in a date", "October"),
      Tr("month in a date", "November"),
      Tr("month in a date", "December"),
  }};
  // Translators: a date with its weekday, as the chart's tooltip shows a
  // day and a screen reader says it: %1 the weekday (below), %2 the date
  // above ("Friday, 15 August 2025"; French writes no comma, Chinese puts
  // the weekday after the date).
  words.withWeekday = Tr("date", "%1, %2");
  // Translators: a weekday before a date (%1 of the pattern above), in the
  // case and letter case it takes there.
  words.weekdays = {{
      Tr("weekday in a date", "Monday"),
      Tr("weekday in a date", "Tuesday"),
      Tr("weekday in a date", "Wednesday"),
      Tr("weekday in a date", "Thursday"),
      Tr("weekday in a date", "Friday"),
      Tr("weekday in a date", "Saturday"),
      Tr("weekday in a date", "Sunday"),
  }};
  // Translators: how the documents' sentences write a day (the report
  // page's dates line, the calendar entries' texts, the critical days'
  // headings): %1 the date written out by the pattern above, %2 the same
  // day as YYYY-MM-DD. The English documents keep %2; write %1 for your
  // language's readers. Only %1 or %2, nothing else.
  // xgettext:no-qt-format
  words.inDocuments = Tr("date in documents", "%2");
  return words;
}

std::string ShownDate(CalendarDate date) { return ProseDate(date, ShownDateWords()); }

std::string ShownDateWithWeekday(CalendarDate date) {
  return ProseDateWithWeekday(date, ShownDateWords());
}

std::string ShownDocumentDate(CalendarDate date) { return DocumentDate(date, ShownDateWords()); }

}  // namespace oscivant::output
