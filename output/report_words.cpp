#include "output/report_words.h"

#include "i18n/translation.h"

namespace oscivant::output {

const char* CycleWord(std::uint32_t cycle) {
  switch (cycle) {
    case 1:
      return Tr("cycle name", "Physical");
    case 2:
      return Tr("cycle name", "Intellectual");
    case 3:
      return Tr("cycle name", "Emotional");
  }
  return "";
}

const char* FigureWord(CompatibilityItem item) {
  switch (item) {
    case CompatibilityItem::Physical:
      return Tr("compatibility figure", "Physical");
    case CompatibilityItem::Intellectual:
      return Tr("compatibility figure", "Intellectual");
    case CompatibilityItem::Emotional:
      return Tr("compatibility figure", "Emotional");
    case CompatibilityItem::Average:
      return Tr("compatibility figure", "Average");
  }
  return "";
}

const char* KindWord(CriticalKind kind) {
  switch (kind) {
    case CriticalKind::Single:
      // Translators: one cycle critical that day; lower case in the lists.
      return Tr("critical day kind", "single");
    case CriticalKind::Double:
      // Translators: two cycles critical on the same day.
      return Tr("critical day kind", "double");
    case CriticalKind::Triple:
      // Translators: all three cycles critical on the same day.
      return Tr("critical day kind", "triple");
  }
  return "";
}

const char* MonthWord(std::uint16_t month) {
  // Translators: a month's name alone (nominative), under the report's chart.
  switch (month) {
    case 1:
      return Tr("month alone", "January");
    case 2:
      return Tr("month alone", "February");
    case 3:
      return Tr("month alone", "March");
    case 4:
      return Tr("month alone", "April");
    case 5:
      // Translators: the fifth month; the English text has always read "Mai".
      return Tr("month alone", "Mai");
    case 6:
      return Tr("month alone", "June");
    case 7:
      return Tr("month alone", "July");
    case 8:
      return Tr("month alone", "August");
    case 9:
      return Tr("month alone", "September");
    case 10:
      return Tr("month alone", "October");
    case 11:
      return Tr("month alone", "November");
    case 12:
      return Tr("month alone", "December");
  }
  return "";
}

const char* PercentPattern() {
  // Translators: a percentage in every text a person reads or hears (reports,
  // the report page, the day readout, screen readers); %1 is the number,
  // with its sign where it has one (+52, −28). Write it as the language does:
  // "%1 %" with a no-break space (U+00A0) where a space comes before the sign.
  return Tr("percentage", "%1%");
}

std::string ShownPercent(std::int32_t percent) {
  return PercentLabelText(percent, PercentPattern());
}

std::string ShownName(const PersonLabels& labels, Person person) {
  const std::optional<std::string>& name = person == Person::You ? labels.you : labels.them;
  if (name) return *name;
  // Translators: what the documents call the two persons when no names are
  // given: the user, and the partner.
  return person == Person::You ? Tr("person", "You") : Tr("person", "Them");
}

namespace {

const char* CycleWordInText(std::uint32_t cycle) {
  switch (cycle) {
    case 1:
      // Translators: a cycle's name inside a calendar entry's title, after
      // the word for critical ("You: critical Physical", "Shared: critical
      // Physical, Emotional (...)"), joined by the cycle list's separator.
      // Give it the form running text needs there, not the capitalised one
      // of tables and legends.
      return Tr("cycle name in a sentence", "Physical");
    case 2:
      // Translators: as Physical above.
      return Tr("cycle name in a sentence", "Intellectual");
    case 3:
      // Translators: as Physical above.
      return Tr("cycle name in a sentence", "Emotional");
  }
  return "";
}

std::string JoinCycles(CycleSet cycles, const char* (*word)(std::uint32_t)) {
  std::string out;
  for (std::uint32_t k = 1; k <= CycleNames.size(); ++k) {
    if (!cycles.Has(k)) continue;
    // Translators: joins the names of cycles critical on one day:
    // %1 is the list so far, %2 the next name ("Physical, Emotional").
    out = out.empty() ? std::string(word(k))
                      : FillPattern(Tr("cycle list", "%1, %2"), {out, word(k)});
  }
  return out;
}

}  // namespace

std::string ShownCycleList(CycleSet cycles) { return JoinCycles(cycles, CycleWord); }

std::string ShownCycleListInText(CycleSet cycles) { return JoinCycles(cycles, CycleWordInText); }

RefusalWords ShownRefusalWords() {
  RefusalWords words;
  words.missingName = Tr("refused name or list line", "missing name");
  words.onlyBlanks = Tr("refused name or list line", "name holds only blanks");
  words.notUtf8 = Tr("refused name or list line", "name is not valid UTF-8");
  words.nulInName = Tr("refused name or list line", "NUL character in the name");
  // Translators: %1 is the character's code, as U+001B.
  words.controlInName = Tr("refused name or list line", "control character %1 in the name");
  words.unterminatedQuote = Tr("refused name or list line", "unterminated quoted name");
  // Translators: the list's format, name,dd/mm/yyyy, stays as it is.
  words.commaAfterQuote = Tr("refused name or list line", "expected ',' after the quoted name");
  words.noComma = Tr("refused name or list line", "expected name,dd/mm/yyyy");
  words.extraField = Tr("refused name or list line",
                        "extra field after the birth date; a line is name,dd/mm/yyyy");
  words.quotedDate = Tr("refused name or list line", "quoted birth date; remove the quotes");
  // Translators: LF and CR LF are the names of line ends; keep them.
  words.loneCarriageReturn =
      Tr("refused name or list line",
         "carriage return without a line feed; lines of a list end with LF or CR LF");
  words.blankBeforeDate = Tr("refused name or list line", "blank before the birth date");
  // The window's date error, as the window words it.
  words.badDate = Tr("date error dialog", "Birthdate specified is not valid!");
  // Translators: after "--you: " or "list.txt:2: " on the command line, in
  // lower case; keep dd/mm/yyyy, the form the command line reads.
  words.refusedDate =
      Tr("refused name or list line", "not a valid birth date (expected dd/mm/yyyy)");
  return words;
}

}  // namespace oscivant::output
