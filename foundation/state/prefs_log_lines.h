#pragma once
#include <string_view>

namespace brimble {

// The start of the line for a stored or given badge that does not read; the error follows.
inline constexpr std::string_view kBadgeFormatInvalid = "Badge format is invalid:\n";

}  // namespace brimble
