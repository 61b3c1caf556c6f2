#pragma once
#include <cstddef>
#include <vector>

namespace brimble {

// Checks on lists that may be missing.
class ListExtensions {
 public:
  ListExtensions() = delete;

  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
  }
  template <class T>
  static bool IsValidIndex(const std::vector<T>& list, long long index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
  }
};

}  // namespace brimble
