// What the documents call the two persons: the names given for them, else
// the words You and Them.
#pragma once

#include <optional>
#include <string>

#include "calc/cycles.h"

namespace oscivant::output {

struct PersonLabels {
  // One line of UTF-8 each, as PersonNameProblem accepts.
  std::optional<std::string> you;
  std::optional<std::string> them;

  std::string Of(Person person) const {
    const std::optional<std::string>& name = person == Person::You ? you : them;
    return name ? *name : std::string(WordsOf(person).name);
  }
};

}  // namespace oscivant::output
