#pragma once
#include <string_view>

namespace brimble {

// Logged, with the step that failed, when the avatar pictures cannot be loaded.
inline constexpr std::string_view kCantLoadAvatars = "cant load avatars. method name: ";

}  // namespace brimble
