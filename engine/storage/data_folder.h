#pragma once
#include <filesystem>
#include <string_view>

namespace eng {

// The folder where `app` keeps its data: $XDG_DATA_HOME/<app>, or ~/.local/share/<app> when
// XDG_DATA_HOME is unset, empty or relative (such values are ignored). Empty when neither
// gives an absolute folder. The two values are passed in so that tests need no environment.
std::filesystem::path DataFolder(std::string_view app, std::string_view xdgDataHome,
                                 std::string_view home);

// The same, reading XDG_DATA_HOME and HOME from the environment.
std::filesystem::path DefaultDataFolder(std::string_view app);

}  // namespace eng
