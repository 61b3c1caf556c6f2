/*
 * Checks which base directory DataFolder picks, passing both candidates as arguments instead of
 * setting environment variables.
 */
#include "engine/storage/data_folder.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(DataFolder, FollowsXdgDataHomeThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // A relative path counts as unset: "relative/data" falls back to home, while "not/absolute"
  // leaves no base and gives an empty path.
  const Case cases[] = {
      {"/x/data", "/home/u", "/x/data/brimble"},
      {"", "/home/u", "/home/u/.local/share/brimble"},
      {"relative/data", "/home/u", "/home/u/.local/share/brimble"},
      {"/x/data", "", "/x/data/brimble"},
      {"", "", ""},
      {"", "not/absolute", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataFolder("brimble", c.xdg, c.home), std::filesystem::path(c.expected))
        << "XDG_DATA_HOME=" << c.xdg << " HOME=" << c.home;
  }
}

}  // namespace
}  // namespace eng
