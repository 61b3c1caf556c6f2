/*
 * Checks the folder that keeps downloaded pictures, and the file names it derives from their
 * addresses. An address is untrusted text of any length, so the name has to escape or shorten it
 * without leaving the folder and without two addresses sharing a name. Writing, reading and
 * removing are then checked through the cache itself.
 */
#include "platform/assets/picture_cache.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/assets/cache_name.h"
#include "tests/platform/assets/temp_folder.h"

namespace platform::assets {
namespace {

TEST(CacheName, EscapesEverythingOutsideTheUnreservedSet) {
  EXPECT_EQ(EscapeDataString("Az09-_.~"), "Az09-_.~");
  EXPECT_EQ(EscapeDataString("a b/c?d=e&f"), "a%20b%2Fc%3Fd%3De%26f");
  EXPECT_EQ(EscapeDataString("\xC3\xBC%"), "%C3%BC%25");  // UTF-8 bytes each, and "%" itself
  // The ending is added even if the address already has one.
  EXPECT_EQ(CacheFileName("https://x.ir/a.png"), "https%3A%2F%2Fx.ir%2Fa.png.png");
}

TEST(CacheName, HostileAddressesStayOneFileInsideTheFolder) {
  testing::TempFolder temp;
  const std::filesystem::path folder = temp.path() / "cache";
  const PictureCache cache(folder);
  const std::string longUrl = "https://cdn.example/" + std::string(5000, 'a');
  // The text with a zero byte needs its length given, or it would end after "x". The two long
  // addresses show that the name depends on the whole address. In the last one the "=" is escaped
  // to "%3D", so it cannot pass for a hashed name.
  const std::string cases[] = {
      "../../etc/passwd",
      "/etc/passwd",
      "..",
      ".",
      "",
      "a/../../../b",
      std::string("x\0y", 3),
      "C:\\Windows\\win.ini",
      longUrl,
      longUrl + "b",  // differs only past the part kept in the name
      "https://سرور.ir/تصویر ۱.png",
      "=" + std::string(64, 'f'),  // shaped like a hashed name
  };
  std::set<std::string> names;
  for (const std::string& url : cases) {
    SCOPED_TRACE(url.substr(0, 60));
    const std::filesystem::path path = cache.PathFor(url);
    const std::string name = path.filename().string();
    EXPECT_EQ(path.parent_path(), folder);
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_EQ(name.find('\0'), std::string::npos);
    EXPECT_NE(name, ".");
    EXPECT_NE(name, "..");
    // Well below the 255 bytes that common file systems allow for a name.
    EXPECT_LE(name.size(), 160u);
    EXPECT_TRUE(name.ends_with(".png"));
    names.insert(name);

    ASSERT_TRUE(cache.Write(url, "bytes of " + url));
    EXPECT_EQ(cache.Read(url), "bytes of " + url);
    // Nothing was written anywhere but the cache folder, and nothing half-written stays.
    for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
      EXPECT_EQ(entry.path(), folder);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      EXPECT_FALSE(entry.path().string().ends_with(".part"));
  }
  // Had two addresses shared a name, the set would be smaller, and one picture would overwrite the
  // other.
  EXPECT_EQ(names.size(), std::size(cases));
}

TEST(PictureCache, MissingFilesReadAsNothingAndRemoveForgets) {
  testing::TempFolder temp;
  const PictureCache cache(temp.path() / "nested" / "cache");
  EXPECT_FALSE(cache.Has("u"));
  EXPECT_FALSE(cache.Read("u").has_value());
  // Also creates both levels of the folder. An empty file counts as present: it reads as "", not
  // as nothing.
  ASSERT_TRUE(cache.Write("u", ""));
  EXPECT_TRUE(cache.Has("u"));
  EXPECT_EQ(cache.Read("u"), "");
  cache.Remove("u");
  EXPECT_FALSE(cache.Has("u"));

  // A folder that cannot be made is an error, not a crash.
  ASSERT_TRUE(cache.Write("x", "file where a folder would be"));
  // The path of "x" is a plain file by now, so no folder can be made below it.
  const PictureCache underFile(cache.PathFor("x") / "sub");
  std::string error;
  EXPECT_FALSE(underFile.Write("y", "z", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace platform::assets
