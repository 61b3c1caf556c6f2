#pragma once
#include <string_view>

namespace brimble {

// Logged when a crown is asked for and there is no image or table to show it with.
inline constexpr std::string_view kNoCrownObject = "Crown object reference is null";

}  // namespace brimble
