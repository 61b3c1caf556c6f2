/*
 * Builds cache paths under the data folder, passing an empty root on as an empty path.
 */
#include "foundation/services/assets/cache_folders.h"

#include "engine/storage/data_folder.h"

namespace brimble {

std::filesystem::path CacheFolder(std::string_view name) {
  std::filesystem::path root = eng::DefaultDataFolder("brimble");
  if (root.empty()) return {};
  return root / name;
}

}  // namespace brimble
