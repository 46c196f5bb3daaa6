// Constant tables indexed from 1 (month 1..12, cycle 1..3, person 1..2).
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace oscivant {

template <class T, std::size_t N>
struct OneBasedTable {
  std::array<T, N> items;

  constexpr const T& operator[](std::size_t index) const {
    // Index 0 would wrap to the largest std::size_t in the subtraction below; in a constant
    // expression a failed assert stops compilation.
    assert(index >= 1 && index <= N);
    return items[index - 1];
  }
  static constexpr std::size_t size() { return N; }
  friend constexpr bool operator==(const OneBasedTable&, const OneBasedTable&) = default;
};

}  // namespace oscivant
