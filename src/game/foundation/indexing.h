#pragma once

#include <iterator>

/// Whether a number from a save, a peer or a table is a position in the list.
template <class List>
bool HasIndex(const List& list, int index) {
  return index >= 0 && index < std::ssize(list);
}
