// The three biorhythm cycles and the two persons whose cycles are charted.
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/one_based.h"

namespace oscivant {

inline constexpr OneBasedTable<std::string_view, 3> CycleNames{
    {"Physical", "Intellectual", "Emotional"}};
// The names in lower case, as keys of the documents and words of options.
inline constexpr OneBasedTable<std::string_view, 3> CycleKeys{
    {"physical", "intellectual", "emotional"}};
inline constexpr OneBasedTable<std::int32_t, 3> CyclePeriods{{23, 33, 28}};

// Whether key is name with its ASCII capitals in lower case.
constexpr bool IsLowerCaseOf(std::string_view key, std::string_view name) {
  if (key.size() != name.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const char c =
        name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
    if (key[i] != c) return false;
  }
  return true;
}
static_assert([] {
  for (std::size_t k = 1; k <= CycleNames.size(); ++k)
    if (!IsLowerCaseOf(CycleKeys[k], CycleNames[k])) return false;
  return true;
}());

enum class Person { You = 1, Them = 2 };

// The words of a person: as shown (legend, text, CSV, report, calendar),
// as a key of the JSON documents, the batch header and the calendar's UIDs,
// and the option that gives the birth date.
struct PersonWord {
  std::string_view name;
  std::string_view key;
  std::string_view option;
};
inline constexpr OneBasedTable<PersonWord, 2> PersonWords{
    {{{"You", "you", "--you"}, {"Them", "them", "--them"}}}};
static_assert(IsLowerCaseOf(PersonWords[1].key, PersonWords[1].name) &&
              IsLowerCaseOf(PersonWords[2].key, PersonWords[2].name));
constexpr const PersonWord& WordsOf(Person person) {
  return PersonWords[static_cast<std::size_t>(person)];
}

// The full turn is this decimal, slightly less than 2 pi, and the curves
// are drawn with it.
inline constexpr double kCycleTurn = 6.2831853;
inline constexpr double kHalfTurn = 3.141592653589793;

// Nearest whole number, a half going to the even neighbour; value must be
// finite and round to a 32-bit number.
std::int32_t RoundHalfEven(double value);

// sin(days * turn / period) for "Physical", "Intellectual" or "Emotional"
// (exact, case-sensitive); 0 for any other name.
double CycleValue(std::string_view name, std::int32_t days);

}  // namespace oscivant
