#pragma once
#include <filesystem>

namespace eng::testing {

// A file or folder of the source tree (the build gives the tree's path), so that the test
// binaries find the shipped settings and assets wherever they are run from.
inline std::filesystem::path SourcePath(const std::filesystem::path& relative) {
  return std::filesystem::path(BRIMBLE_SOURCE_DIR) / relative;
}

}  // namespace eng::testing
