// The words the documents a person reads give the cycles, the figures, the
// kinds of critical day, the months and the two persons, in the user's
// language. The machine documents (CSV, JSON) keep calc's English names and
// keys, whatever the language.
#pragma once

#include <cstdint>
#include <string>

#include "calc/compatibility.h"
#include "calc/critical_days.h"
#include "calc/cycles.h"
#include "calc/person_name.h"
#include "output/person_labels.h"

namespace oscivant::output {

// cycle is 1 (physical) to 3 (emotional).
const char* CycleWord(std::uint32_t cycle);
const char* FigureWord(CompatibilityItem item);
// single, double, triple.
const char* KindWord(CriticalKind kind);
// A month alone, as under the chart; month is 1 to 12.
const char* MonthWord(std::uint16_t month);
// A percentage as the language writes one ("85%", "85 %"); the machine
// documents keep bare numbers.
std::string ShownPercent(std::int32_t percent);
// The pattern of ShownPercent, %1 the number, with or without a sign.
const char* PercentPattern();
// The persons' names, else the words You and Them.
std::string ShownName(const PersonLabels& labels, Person person);
// The cycles' names joined by the language's list separator, as a table
// cell or a list shows them.
std::string ShownCycleList(CycleSet cycles);
// The same inside a sentence, in the form running text needs (lower case in
// most languages): the calendar entries' titles.
std::string ShownCycleListInText(CycleSet cycles);
// Why a name or a line of a list is refused, in the user's language.
RefusalWords ShownRefusalWords();

}  // namespace oscivant::output
