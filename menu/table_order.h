#pragma once
#include <cstddef>

namespace ot {

// A table read by position: row i must be the row whose id is i.
template <class Row, size_t N, class Id>
constexpr bool rowsInIdOrder(const Row (&rows)[N], Id Row::*id) {
  for (size_t i = 0; i < N; ++i)
    if (static_cast<size_t>(rows[i].*id) != i) return false;
  return true;
}

}  // namespace ot
