#pragma once
#include <string_view>

namespace eng {

// Logged, with the object's name, when a component of an inactive object is asked to run a task.
inline constexpr std::string_view kTaskOnInactiveObject =
    "a task cannot start on the inactive object \"";

}  // namespace eng
