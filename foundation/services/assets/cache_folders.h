#pragma once
#include <filesystem>
#include <string_view>

namespace brimble {

// `name` under the app's data folder, for the picture caches; empty when the system gives no
// data folder.
std::filesystem::path CacheFolder(std::string_view name);

}  // namespace brimble
