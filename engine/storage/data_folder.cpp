/*
 * Picks the data folder from two candidate roots, the XDG one first.
 */
#include "engine/storage/data_folder.h"

#include <cstdlib>

namespace eng {

std::filesystem::path DataFolder(std::string_view app, std::string_view xdgDataHome,
                                 std::string_view home) {
  std::filesystem::path xdg(xdgDataHome);
  if (!xdgDataHome.empty() && xdg.is_absolute()) return xdg / app;
  std::filesystem::path homePath(home);
  if (!home.empty() && homePath.is_absolute()) return homePath / ".local" / "share" / app;
  return {};
}

std::filesystem::path DefaultDataFolder(std::string_view app) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // getenv gives null for an unset variable, and a string_view cannot be built from null, so unset
  // is passed on as empty.
  return DataFolder(app, xdg ? xdg : "", home ? home : "");
}

}  // namespace eng
