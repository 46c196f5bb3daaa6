// A calendar date written out for a person to read, in a language's order
// and grammar: "15 August 1990", "1er août 1990", "15 августа 1990 г.",
// "1990年8月15日"; with the weekday where a text names it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calc/calendar.h"
#include "calc/chart_window.h"
#include "calc/one_based.h"

namespace oscivant {

inline constexpr std::array<const char*, 7> WeekdayNames{
    {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}};

// English unless the layer that formats gives another language's words.
struct DateWords {
  // %1 the day's number, %2 the month in the form a date takes, %3 the year.
  std::string date = "%1 %2 %3";
  // The day's number on the first of a month, where a language writes it
  // apart (French 1er).
  std::string firstDay = "1";
  OneBasedTable<std::string, 12> months = OwnedWords(MonthNames);
  // %1 the weekday, %2 the date.
  std::string withWeekday = "%1, %2";
  std::array<std::string, 7> weekdays{{WeekdayNames[0], WeekdayNames[1], WeekdayNames[2],
                                       WeekdayNames[3], WeekdayNames[4], WeekdayNames[5],
                                       WeekdayNames[6]}};
  // How the documents' sentences write a day: %1 the date written out, %2
  // the same day as YYYY-MM-DD (which the English documents keep).
  std::string inDocuments = "%2";
  friend bool operator==(const DateWords&, const DateWords&) = default;
};

// 0 for Monday to 6 for Sunday.
std::uint32_t WeekdayOf(CalendarDate date);

// "15 August 1990".
std::string ProseDate(CalendarDate date, const DateWords& words = {});
// "Friday, 15 August 2025".
std::string ProseDateWithWeekday(CalendarDate date, const DateWords& words = {});
// A day inside a document's sentence: "1990-08-15" in English, the written
// date in a language whose catalogue says so.
std::string DocumentDate(CalendarDate date, const DateWords& words = {});

}  // namespace oscivant
