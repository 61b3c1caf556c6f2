#pragma once
#include <string_view>

namespace brimble {

// What the layout helpers log; checks read these lines.
inline constexpr std::string_view kNoScrollRectGiven =
    "GetNormalizedPosOfObject: argument missing: scrollRect";
inline constexpr std::string_view kNoObjectGiven =
    "GetNormalizedPosOfObject: argument missing: obj";
inline constexpr std::string_view kApiVersionLine = "Running on api version ";  // and the level

}  // namespace brimble
