#pragma once
#include <string>
#include <string_view>

namespace brimble {

// Logged when a manager is asked for before the scene made one; the start scene loads next.
inline std::string MissingInstanceLine(std::string_view typeName) {
  return std::string("an instance of ").append(typeName).append(" should be created in editor");
}

}  // namespace brimble
