// Arbitrary bytes through the text-to-date path. Input: four bytes of
// today (year low, year high, month, day), then the text.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/birth_date.h"
#include "calc/calendar.h"
#include "fuzz/fuzz_input.h"
#include "tests/support/reference_rules.h"

namespace {

using namespace oscivant;

// Aborts instead of returning a failure, so the fuzzing engine keeps the input that broke the
// property; unlike assert, it still works when NDEBUG is defined.
void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::InputReader input(data, size);
  const CalendarDate today = input.Today();
  const std::string text(input.Rest());  // an owned copy, so ASan sees its end

  const auto number = TextToInteger(text);
  Check(number == tests::ConvertText(text), "TextToInteger agrees with reference");

  // Read before the verdict is known, so the field reader also runs on text that is then rejected.
  const BirthDateFields fields = ReadBirthDateFields(text);
  const bool accepted = IsValidBirthDate(text, FixedClock(today));
  Check(accepted == tests::AcceptedBirthDate(text, today.year, today.month).has_value(),
        "validation agrees with reference");
  if (!accepted) return 0;

  Check(text.size() == 10, "accepted text has ten bytes");
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Comparing both sides also rejects a slash anywhere else; the indexes count from 0, the
    // message from 1.
    Check((text[i] == '/') == (i == 2 || i == 5), "'/' exactly at positions 3 and 6");
  }
  // Both ends are included: with today in 2024, 1924 to 2024 pass. Adding 100 avoids going below
  // zero when today's year is under 100.
  Check(fields.year <= today.year && fields.year + 100 >= today.year, "year in range");
  Check(fields.month >= 1 && fields.month <= 12, "month in range");
  // In today's own year the month must be strictly earlier: in June 2024, May passes and June
  // fails.
  Check(fields.year < today.year || fields.month < today.month, "month before today's");
  Check(fields.day >= 1 && fields.day <= DaysOfMonth(fields.month, fields.year), "day in month");
  // Month and year are read alone, so they are plain decimal numbers.
  for (std::size_t i : {3u, 4u, 6u, 7u, 8u, 9u}) {
    Check(text[i] >= '0' && text[i] <= '9', "month and year are decimal digits");
  }
  const std::chrono::year_month_day date{std::chrono::year{fields.year},
                                         std::chrono::month{fields.month},
                                         std::chrono::day{fields.day}};
  // sys_days counts from 1970-01-01, so that date must give 0 and earlier ones negative numbers.
  Check(DayNumber(fields.year, fields.month, fields.day) ==
            std::chrono::sys_days{date}.time_since_epoch().count(),
        "day number agrees with the calendar");
  return 0;
}
