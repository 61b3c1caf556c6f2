#pragma once
#include <string>

namespace brimble {

// The path of a file we ship (under assets/): BRIMBLE_ASSETS overrides the folder found at
// build time.
std::string AssetPath(const std::string& relative);

}  // namespace brimble
