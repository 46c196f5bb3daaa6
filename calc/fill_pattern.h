// Sentences with numbered places: the words of another language may come in
// another order, so texts are whole patterns, never glued from pieces.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace oscivant {

// pattern with %1 ... %9 replaced by the arguments, in any order and any
// number of times; a % before anything else stays as it is.
std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace oscivant
