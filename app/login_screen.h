#pragma once
#include <string_view>

#include "app/theme.h"

namespace eng {
class Engine;
}

namespace brimble {

constexpr int kLoginScene = 96;
constexpr std::string_view kLoginSceneName = "login";

// Registers the developer scene that shows the sign-in screen with a sample guest account.
void RegisterLoginScene(eng::Engine& engine, const Theme& theme);

}  // namespace brimble
