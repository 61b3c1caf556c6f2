#pragma once
#include <string_view>

namespace eng {

// What the tween manager and sequences log when a call is ignored.
inline constexpr std::string_view kTweenNeedsGetterAndSetter =
    "tween: a getter and a setter are needed";
inline constexpr std::string_view kSequenceFixed =
    " ignored, the sequence has started, is dead or is held by another";

}  // namespace eng
