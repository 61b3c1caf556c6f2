#pragma once
#include <string_view>

namespace brimble {

// What a badge logs about a model it cannot draw in full, and the editor about a missing part.
inline constexpr std::string_view kBadgeIsNull = "Badge is null";
inline constexpr std::string_view kBadgeFrameIdInvalid = "Frame Id is invalid";
inline constexpr std::string_view kBadgeBodyIdInvalid = "Body Id is invalid";
inline constexpr std::string_view kBadgeColorMissing = "Color value is missing";
inline constexpr std::string_view kBadgeBodySpriteNotFound = "body sprite not found";
inline constexpr std::string_view kBadgeFrameSpriteNotFound = "frame sprite not found";
inline constexpr std::string_view kBadgeEditorPartMissing = "Something went wrong";

}  // namespace brimble
