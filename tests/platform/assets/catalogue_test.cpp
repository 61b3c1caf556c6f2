/*
 * Checks how a picture catalogue is read from JSON and how the addresses in it are resolved
 * against the catalogue's own address. Only http and https results are kept; anything else becomes
 * an empty address.
 */
#include <gtest/gtest.h>

#include "platform/assets/asset_catalogue.h"

namespace platform::assets {
namespace {

TEST(Catalogue, ReferencesResolveOnlyToWebAddresses) {
  struct Case {
    const char* base;
    const char* reference;
    const char* expected;
  };
  // A relative reference replaces what follows the last slash of the base, after its query is cut
  // off: ".../assets/catalogue.json?v=3" with "avatar/1.png" gives ".../assets/avatar/1.png". One
  // that starts with "//" takes over the base's scheme. A scheme is recognised in either case and
  // kept as written, and an address without a host is refused.
  const Case cases[] = {
      {"http://127.0.0.1:8080/assets/catalogue.json", "/assets/avatar/1.png",
       "http://127.0.0.1:8080/assets/avatar/1.png"},
      {"http://127.0.0.1:8080/assets/catalogue.json?v=3", "avatar/1.png",
       "http://127.0.0.1:8080/assets/avatar/1.png"},
      {"https://x.ir", "a.png", "https://x.ir/a.png"},
      {"https://x.ir/c.json", "https://cdn.ir/a.png", "https://cdn.ir/a.png"},
      {"https://x.ir/c.json", "HTTP://cdn.ir/a.png", "HTTP://cdn.ir/a.png"},
      {"https://x.ir/c.json", "//cdn.ir/a.png", "https://cdn.ir/a.png"},
      {"https://x.ir/c.json", "file:///etc/passwd", ""},
      {"https://x.ir/c.json", "data:image/png;base64,AAAA", ""},
      {"https://x.ir/c.json", "ftp://x.ir/a.png", ""},
      {"https://x.ir/c.json", "http:///etc/passwd", ""},
      {"https://x.ir/c.json", "", ""},
      {"file:///tmp/c.json", "a.png", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.base) + " + " + c.reference);
    EXPECT_EQ(ResolveUrl(c.base, c.reference), c.expected);
  }
}

TEST(Catalogue, EntriesAreReadResolvedAndBadOnesBecomeEmptySlots) {
  // Field names match in either case, and an unknown field such as "extra" is ignored.
  const char* text = R"({"assets":[
      {"Group":"avatar","Id":3,"Url":"/a/3.png","Size":120,"Labels":["pictures"]},
      {"group":"shop","id":1,"url":"file:///etc/passwd","size":-5,"extra":true}]})";
  std::string error;
  auto catalogue = ParseCatalogue(text, "http://h:1/assets/catalogue.json", &error);
  ASSERT_TRUE(catalogue) << error;
  ASSERT_EQ(catalogue->Assets.size(), 2u);
  const AssetEntry& avatar = catalogue->Assets[0];
  EXPECT_EQ(avatar.Group, "avatar");
  EXPECT_EQ(avatar.Id, 3);
  EXPECT_EQ(avatar.Url, "http://h:1/a/3.png");
  EXPECT_EQ(avatar.Size, 120);
  EXPECT_TRUE(avatar.HasLabel("pictures"));
  // A refused address does not remove the entry, so later entries keep their positions. The
  // negative size is read as 0.
  EXPECT_EQ(catalogue->Assets[1].Url, "");
  EXPECT_EQ(catalogue->Assets[1].Size, 0);
  EXPECT_FALSE(catalogue->Assets[1].HasLabel("pictures"));

  // Unlike a bad address, a value of the wrong type, such as an Id given as text, fails the whole
  // catalogue.
  for (const char* bad : {"", "[]", "{\"Assets\":[{\"Id\":\"three\"}]}", "not json"}) {
    SCOPED_TRACE(bad);
    // Cleared so that a message left from the round before cannot satisfy the check below.
    error.clear();
    EXPECT_FALSE(ParseCatalogue(bad, "http://h:1/c.json", &error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace platform::assets
