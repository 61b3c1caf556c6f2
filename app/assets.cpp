/*
 * Resolves asset paths against BRIMBLE_ASSETS, or against the build's BRIMBLE_ASSET_DIR if that is
 * unset or empty.
 */
#include "app/assets.h"

#include <cstdlib>
#include <filesystem>

namespace brimble {

std::string AssetPath(const std::string& relative) {
  const char* env = std::getenv("BRIMBLE_ASSETS");
  std::filesystem::path root = env && *env ? env : BRIMBLE_ASSET_DIR;
  // An absolute argument replaces the root instead of being appended.
  return (root / relative).string();
}

}  // namespace brimble
