// Which addresses the app accepts as its game server.
#include <gtest/gtest.h>

#include "foundation/net/server_address.h"

namespace brimble {
namespace {

TEST(ServerAddressTest, HttpsAnywhereAndPlainHttpOnlyOnThisDevice) {
  struct Case {
    const char* url;
    bool accepted;
  };
  const Case cases[] = {
      {"https://server.example.org/", true},
      {"HTTPS://server.example.org", true},
      {"https://10.0.0.5:8443/api/", true},
      {"http://127.0.0.1:5000/", true},
      {"http://localhost/", true},
      {"http://LOCALHOST:80", true},
      {"http://[::1]:5000/", true},
      {"http://server.example.org/", false},
      {"http://10.0.0.5/", false},
      {"http://127.0.0.1.evil.example/", false},  // the host is not the loopback address
      {"http://localhost@evil.example/", false},  // user info does not name the host
      {"http://evil.example/?127.0.0.1", false},
      {"https://", false},
      {"ftp://server.example.org/", false},
      {"server.example.org", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(IsAcceptedServerAddress(c.url), c.accepted);
  }
}

TEST(ServerAddressTest, ARefusalNamesItsReason) {
  using R = ServerAddressRefusal;
  struct Case {
    const char* url;
    R why;
  };
  const Case cases[] = {
      {"https://game.example.org/api/?x=1#top", R::None},
      {"game.example.org", R::NotHttp},
      {"see http docs", R::NotHttp},
      {"https:///api/", R::NoHost},
      {"https://:443/", R::NoHost},
      {"https://game example.org/", R::Whitespace},
      {"https://game.example.org/ api", R::Whitespace},
      {"https://game.example.org/\n", R::Whitespace},
      {"https://game_example!.org/", R::BadHost},
      {"https://[::1/", R::BadHost},
      {"https://game.example.org:0/", R::BadPort},
      {"https://game.example.org:65536/", R::BadPort},
      {"https://game.example.org:80a/", R::BadPort},
      {"https://game.example.org:/", R::BadPort},
      {"https://me:secret@game.example.org/", R::UserInfo},
      {"http://10.0.0.5/", R::PlainHttp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(CheckServerAddress(c.url), c.why);
  }
}

TEST(ServerAddressTest, ABaseEndsWithASlash) {
  EXPECT_EQ(AsServerBase("https://game.example.org"), "https://game.example.org/");
  EXPECT_EQ(AsServerBase("https://game.example.org/v2/"), "https://game.example.org/v2/");
}

}  // namespace
}  // namespace brimble
