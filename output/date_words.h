// The words of a written-out date in the program's language: the pattern,
// the months in the form a date takes, the weekdays, and how the documents'
// sentences write a day. Under English they are calc's own.
#pragma once

#include <string>

#include "calc/prose_date.h"

namespace oscivant::output {

DateWords ShownDateWords();

// The shortcuts of everything that shows a date to a person.
std::string ShownDate(CalendarDate date);
std::string ShownDateWithWeekday(CalendarDate date);
std::string ShownDocumentDate(CalendarDate date);

}  // namespace oscivant::output
