// Planted faults for filled_words_check.py --self-test: each fill whose
// pattern says "planted" slots a translated word into a sentence; the
// others fill values that no catalogue translates.
#include <string>

namespace fixture {

// Only command 0 gives translated words; other values give a literal option. Planted passes 0, so
// the fault is reached through a return value.
std::string_view CommandName(int command) {
  if (command == 0) return Tr("m", "the chart");
  return "--critical";
}

std::string ShownName(bool you) { return you ? Tr("person", "You") : Tr("person", "Them"); }

// Each planted fill gets its translated word by another route: directly, from a function, from a
// filled local, from a field of the words, or through a conditional.
std::string Planted(const Row& row, const Words& words, bool yours) {
  std::string out =
      FillPattern(Tr("m", "planted %1 goes with %2"), {row.name, Tr("m", "the chart")});
  out += FillPattern(Tr("m", "planted %1 goes with %2, not with %3"),
                     {row.name, "--batch", CommandName(0)});
  // This fill is itself no fault, as its values are a name and an option. Its result is a
  // translated phrase, which makes the next fill one.
  const std::string both = FillPattern(Tr("m", "%1 and %2"), {row.name, "--svg"});
  out += FillPattern(Tr("m", "planted %1 name the same file"), {both});
  out += FillPattern(words.plantedDay, {words.cycles[1]});
  // A function handed the language's words gives them back.
  if (const auto why = PersonNameProblem(row.name, output::ShownRefusalWords()))
    out += FillPattern(Tr("m", "planted %1: %2"), {row.name, *why});
  const std::string you = ShownName(true);
  const std::string them = ShownName(false);
  const std::string name = yours ? you : them;
  out += FillPattern(Tr("calendar entry", "planted %1: critical"), {name});
  return out;
}

QString PlantedInTheWindow(const QString& caption) {
  return QtTr("bar", "planted %1 compatibility %2").arg(QtTr("bar, figure", "Physical"), caption);
}

// The fills here take an argument, a name and a number. In the last one the call supplies the
// pattern, not a value.
std::string Clean(const Row& row, const std::string& arg, int days) {
  std::string out = FillPattern(Tr("m", "unknown option '%1'"), {ValueForMessage(arg)});
  out += FillPattern(Tr("m", "%1 needs a value"), {row.name});
  out += FillPattern(Tr("m", "list %1 days"), {std::to_string(days)});
  out += FillPattern(WrongCommand(row.commands, 1), {row.name});
  return out;
}

QString CleanInTheWindow(int size) {
  const QString file = AskForFile(QtTr("dialog", "Save as"));
  // The second pattern is untranslated; its number is written in base 16, at least two wide, so 10
  // gives " a px".
  return QtTr("error", "could not write %1").arg(file) + QStringLiteral("%1 px").arg(size, 2, 16);
}

}  // namespace fixture
